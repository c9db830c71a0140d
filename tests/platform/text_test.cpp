/*
 * Checks number parsing, UTF-8 measuring and conversion, email rules and display strings against
 * literal expectations. The tests do not depend on each other, and the larger ones walk small
 * tables of cases. Only the time test touches shared state: it replaces the local time source and
 * clears it at its end.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/base/clock.h"
#include "platform/number_text.h"
#include "platform/text_checks.h"
#include "platform/ui_utilities.h"
#include "platform/utf8.h"

namespace kvo {
namespace {

TEST(NumberText, ReadsTheLeadingNumberAndClampsIt) {
  const std::pair<const char*, int> kCases[] = {
      {" 42abc", 42},          {"abc", 0}, {"", 0}, {nullptr, 0}, {"3.75", 3}, {"+7", 7}, {"4294967296", INT_MAX},
      {"-4294967296", INT_MIN}};
  // A number out of range stops at the nearest bound: 4294967296 is 2^32, which would become 0 if
  // it were merely narrowed to int.
  for (const auto& [text, expected] : kCases) EXPECT_EQ(from_cstring<int>(text), expected);
  EXPECT_EQ(from_string<long long>(to_string(LLONG_MIN)), LLONG_MIN);
  EXPECT_EQ(from_string<float>(".5e1"), 5);
  EXPECT_EQ(from_string<float>("1,5"), 1);
  EXPECT_EQ(to_string(100.0f / 3), "33.3333");
}

TEST(Utf8, MeasuresAndCutsWholeCharactersOnly) {
  // One character each of one, two, three and four bytes, so counting bytes would give 10 instead
  // of 4.
  const std::string text = "aé中🏰";
  EXPECT_TRUE(is_utf8(text));
  EXPECT_EQ(utf8_length(text), 4u);
  EXPECT_EQ(utf8_display_width(text), 7);
  EXPECT_EQ(utf8_substr(text, 1, 2), "é中");
  EXPECT_EQ(utf8_substr(text, 3, std::string::npos), "🏰");
  EXPECT_EQ(utf8_substr(text, 5, 1), "");
  for (const char* broken : {"a\xE4\xB8", "a\x80"}) {
    EXPECT_FALSE(is_utf8(broken));
    EXPECT_EQ(utf8_length(broken), 0u);
    EXPECT_EQ(utf8_substr(broken, 0, 2), "");
  }
  EXPECT_FALSE(is_utf8("\xE4zz"));

  // The lead byte \xE4 has no continuation after it: it alone becomes U+FFFD, and the z survives.
  EXPECT_EQ(utf8_to_utf16(text + "\xE4z"), u"aé中🏰\uFFFDz");
  EXPECT_EQ(utf16_to_utf8(std::u16string(u"aé中🏰") + char16_t{0xD800}), text + "\uFFFD");
}

TEST(TextChecks, TheTwoEmailRulesDiffer) {
  const struct {
    const char* text;
    bool valid;
    bool legal;
  } kCases[] = {
      {"a.b-c_d@e.fg", true, true}, {"a@b.c1", false, true},   {"a@b_c.de", false, true},  {"a__b@c.de", false, true},
      {"a@b.c.d.e.f", true, false}, {"a.b@cd", false, false},  {"a@b@c.de", false, false}, {"a.@b.cd", false, false},
      {"_a@b.cd", false, false},    {"a@b.cd-", false, false}, {"é@b.cd", false, false},   {"", false, false},
  };
  for (const auto& [text, valid, legal] : kCases) {
    EXPECT_EQ(is_valid_email(text), valid) << text;
    EXPECT_EQ(UIUtilities::isLegalEmail(text), legal) << text;
  }
  EXPECT_TRUE(is_ascii_numeric("") && is_ascii_numeric("12x", 2));
  EXPECT_FALSE(is_ascii("é") || is_ascii_printable('\x7F'));
}

TEST(DisplayText, SplitsVariantsAndCutsNames) {
  EXPECT_EQ(UIUtilities::getSplitLanguage(R"("Ann","安")"), "Ann");
  for (const char* text : {"Ann", R"("a")", R"("a""b""c")"}) EXPECT_EQ(UIUtilities::getSplitLanguage(text), "Error");
  // The limit counts double columns: 2 allows four, so "abc中" at five loses the whole wide
  // character, while "ab中" at four stays unchanged.
  EXPECT_EQ(UIUtilities::getProperString("abcdef", 2), "abcd..");
  EXPECT_EQ(UIUtilities::getProperString("中文字", 2), "中文..");
  EXPECT_EQ(UIUtilities::getProperString("abc中", 2), "abc..");
  EXPECT_EQ(UIUtilities::getProperString("ab中", 2), "ab中");
  EXPECT_EQ(UIUtilities::changeStringLength("中文字ab"), "中文字a..");
  EXPECT_EQ(UIUtilities::changeStringLength("abc中"), "abc中");
}

TEST(DisplayText, NoonIsStillMorning) {
  // Reading the seconds as UTC keeps the expected strings the same in every time zone: 13 * 3600 +
  // 300 = 47100 is then 13:05.
  engine::setLocalTimeSource([](std::time_t seconds) { return *std::gmtime(&seconds); });
  const auto fivePast = [](int hour) { return hour * 3600 + 300; };
  EXPECT_EQ(UIUtilities::localTimeStringFromTimeStamp(fivePast(0)), "1970-1-1 AM 0:5:0");
  EXPECT_EQ(UIUtilities::localTimeStringFromTimeStamp(fivePast(12)), "1970-1-1 AM 12:5:0");
  EXPECT_EQ(UIUtilities::localTimeStringFromTimeStamp(fivePast(13)), "1970-1-1 PM 1:5:0");
  EXPECT_EQ(UIUtilities::localTimeStringFromTimeStampWith24HourSystem(fivePast(13)), "1970-1-1 13:5:0");
  engine::setLocalTimeSource({});
}

}  // namespace
}  // namespace kvo
