/*
 * Shortens, checks and formats text for display. Both cutting methods let a UTF-8 helper choose
 * the part to keep and leave the dots to markCut, and both time methods share timeText, differing
 * only in how they present the hour.
 */
#include <algorithm>

#include "engine/base/clock.h"
#include "platform/number_text.h"
#include "platform/quoted_text.h"
#include "platform/text_checks.h"
#include "platform/ui_utilities.h"
#include "platform/utf8.h"

namespace kvo {
namespace {

constexpr const char* kEllipsis = "..";

/// What was kept of the text, with two dots if that is not all of it.
std::string markCut(std::string_view text, std::string_view kept) {
  // Comparing lengths is enough because the kept part is the beginning of the text. The dots come
  // on top of the width or character limit.
  return std::string(kept) + (kept.size() < text.size() ? kEllipsis : "");
}

// No part of the date or the time is padded.
std::string timeText(const std::tm& time, const char* half, int hour) {
  // std::tm counts years from 1900 and months from 0. The half brings its own trailing space, so
  // five past seven on 5 March 2024 reads "2024-3-5 AM 7:5:0".
  return to_string(time.tm_year + 1900) + "-" + to_string(time.tm_mon + 1) + "-" + to_string(time.tm_mday) + " " +
         half + to_string(hour) + ":" + to_string(time.tm_min) + ":" + to_string(time.tm_sec);
}

}  // namespace

std::string UIUtilities::getSplitLanguage(std::string_view text) {
  const std::vector<std::string> variants = quotedTexts(text);
  return variants.size() == 2 ? variants.front() : "Error";
}

std::string UIUtilities::getProperString(std::string_view text, int n) {
  return markCut(text, utf8_cut_to_width(text, 2 * n));
}

std::string UIUtilities::changeStringLength(std::string_view text) {
  constexpr int kKeptCharacters = 4;
  return markCut(text, utf8_cut_to_characters(text, kKeptCharacters));
}

bool UIUtilities::isLegalEmail(std::string_view text) {
  constexpr std::string_view kPunctuation = "_.-@";
  const auto isAllowed = [&](char c) { return is_ascii_alphanumeric(c) || kPunctuation.find(c) != text.npos; };
  // Requiring exactly one "@" also turns away empty text, which front() and back() below could not
  // handle.
  if (std::ranges::count(text, '@') != 1 || !std::ranges::all_of(text, isAllowed)) return false;
  if (!is_ascii_alphanumeric(text.front()) || text.back() == '-' || text.back() == '.') return false;
  for (const char* pair : {"@.", ".@", "@-", "-@", "..", "--"}) {
    if (text.find(pair) != text.npos) return false;
  }
  const auto domainDots = std::ranges::count(text.substr(text.find('@')), '.');
  return domainDots >= 1 && domainDots <= 3;
}

std::string UIUtilities::localTimeStringFromTimeStamp(std::int64_t seconds) {
  constexpr int kNoon = 12;
  const std::tm time = engine::localTime(seconds);
  const int hour = time.tm_hour;
  // Noon itself is still "AM 12": only the hours after it move to the afternoon's count.
  return timeText(time, hour > kNoon ? "PM " : "AM ", hour > kNoon ? hour - kNoon : hour);
}

std::string UIUtilities::localTimeStringFromTimeStampWith24HourSystem(std::int64_t seconds) {
  const std::tm time = engine::localTime(seconds);
  return timeText(time, "", time.tm_hour);
}

}  // namespace kvo
