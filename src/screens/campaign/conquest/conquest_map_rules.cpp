/*
 * Holds the conquest map's fixed geometry and entry limits, and decides which state a touch hits
 * and whether the player may enter it. A touch goes through cityIndexAt to a city index, which
 * selects the same position in the site and region tables; refusalToEnter then checks that site's
 * limits against the facts passed in. City indexes and state ids are different numberings, and the
 * server's dictionary is keyed by state id. Nothing here keeps state between calls.
 */
#include "screens/campaign/conquest/conquest_map_rules.h"

#include <array>
#include <vector>

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "screens/campaign/conquest/ask_tripod_model.h"
#include "screens/common/kit/format_text.h"

namespace tolvar::conquest {
namespace {

using engine::Dictionary;
using engine::Point;

constexpr char kSection[] = "AskTripodMapLayer";
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
// Below this id a state's level limit is shown but does not refuse.
constexpr int kFirstStateBarredByLevel = 5;
constexpr int kFewestFreeHeroes = 2;

// Ordered by city index, not by state id: index 3 is state 5 and index 4 is state 9. State 9 is
// the only one with a grade limit (23) and a number of states to hold first (3).
constexpr std::array<StateSite, kStateCount> kSites{{{1, {168, 400}, 30, 0, 0},
                                                     {2, {364, 425}, 40, 0, 0},
                                                     {3, {557, 384}, 50, 0, 0},
                                                     {5, {305, 206}, 70, 0, 0},
                                                     {9, {487, 223}, 100, 23, 3},
                                                     {4, {680, 265}, 60, 0, 0},
                                                     {6, {205, 82}, 80, 0, 0},
                                                     {7, {487, 65}, 90, 0, 0},
                                                     {8, {709, 97}, 100, 0, 0}}};

// Outlines in the same order as kSites, so reordering one table means reordering the other. The
// last corner is joined to the first by regionContains and need not be repeated.
const std::array<std::vector<Point>, kStateCount> kRegions{{
    {{0, 478}, {183, 476}, {181, 424}, {217, 438}, {253, 432}, {276, 382}, {262, 330}, {185, 294}, {99, 347}, {5, 424}},
    {{187, 478},
     {735, 477},
     {590, 466},
     {482, 437},
     {448, 382},
     {415, 317},
     {273, 328},
     {261, 425},
     {209, 434},
     {191, 444}},
    {{387, 322},
     {448, 332},
     {482, 442},
     {600, 465},
     {788, 478},
     {770, 465},
     {671, 376},
     {548, 311},
     {473, 294},
     {433, 291}},
    {{158, 208},
     {150, 231},
     {175, 252},
     {245, 265},
     {267, 247},
     {354, 254},
     {380, 234},
     {407, 240},
     {425, 189},
     {409, 152},
     {369, 164},
     {316, 134},
     {263, 145},
     {238, 180},
     {181, 188}},
    {{190, 254}, {206, 271}, {199, 304}, {261, 330}, {345, 319}, {398, 304}, {467, 286},
     {532, 306}, {569, 300}, {590, 202}, {633, 173}, {619, 139}, {562, 136}, {436, 126},
     {419, 155}, {413, 224}, {402, 239}, {351, 253}, {261, 248}, {237, 267}, {217, 259}},
    {{576, 305},
     {603, 321},
     {698, 388},
     {740, 361},
     {794, 393},
     {796, 351},
     {759, 338},
     {741, 300},
     {796, 270},
     {794, 198},
     {723, 196},
     {703, 176},
     {661, 191},
     {624, 180},
     {585, 232},
     {580, 286}},
    {{10, 9},
     {35, 75},
     {81, 70},
     {101, 116},
     {169, 154},
     {161, 185},
     {242, 182},
     {269, 146},
     {319, 136},
     {378, 162},
     {427, 144},
     {409, 105},
     {324, 4}},
    {{335, 10}, {430, 127}, {553, 123}, {571, 139}, {592, 131}, {626, 41}, {608, 7}},
    {{615, 8},
     {628, 42},
     {601, 105},
     {593, 140},
     {625, 147},
     {636, 180},
     {669, 189},
     {712, 179},
     {754, 199},
     {795, 195},
     {795, 6}},
}};

std::string text(const std::string& key) { return languageText(kSection, key); }

// Gives an empty string both for a state nobody holds and for a missing entry, so callers that
// must tell them apart check the entry first.
std::string nicknameOf(const Dictionary* states, int stateId) {
  const auto* entry = states ? states->get<Dictionary>(stateId) : nullptr;
  return AskTripodModel3Object::GetStringValue(entry, "nick_name").value_or("");
}

}  // namespace

// The index is checked by at(): kNoState turns into a huge unsigned value and throws
// std::out_of_range, so callers must rule it out first.
const StateSite& siteOf(int cityIndex) { return kSites.at(static_cast<std::size_t>(cityIndex)); }

int cityIndexOfState(int stateId) {
  for (int index = 0; index < kStateCount; ++index) {
    if (kSites[index].stateId == stateId) return index;
  }
  return kNoState;
}

std::string regionFrame(int cityIndex) { return "z_01_0" + std::to_string(cityIndex + 1) + ".png"; }

// Pads the number to two digits after the 3: index 0 gives u_02_303.png, index 6 gives
// u_02_309.png and index 7 gives u_02_310.png.
std::string iconFrame(int cityIndex) {
  return std::string("u_02_3") + (cityIndex <= 6 ? "0" : "") + std::to_string(3 + cityIndex) + ".png";
}

std::span<const Point> regionOf(int cityIndex) { return kRegions.at(static_cast<std::size_t>(cityIndex)); }

bool regionContains(std::span<const Point> region, Point point) {
  bool inside = false;
  // previous starts at the last corner, so the closing edge is tested too. For an empty region the
  // subtraction wraps around, but the loop body never runs and the result is false.
  for (std::size_t index = 0, previous = region.size() - 1; index < region.size(); previous = index++) {
    const Point from = region[previous];
    const Point to = region[index];
    // Skips edges that do not cross the point's row. This also rules out flat edges, so the
    // division below never has a zero divisor.
    if ((from.y > point.y) == (to.y > point.y)) continue;
    const float x = from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y);
    // For the point (100, 450) in the first region, two edges cross the row, at x of about 2.6 and
    // at 182. Only the second is at or right of 100, so inside flips once and ends true.
    if (x >= point.x) inside = !inside;
  }
  return inside;
}

int cityIndexAt(Point point) {
  for (int index = 0; index < kStateCount; ++index) {
    if (regionContains(regionOf(index), point)) return index;
  }
  return kNoState;
}

// Shows the largest unit that applies and the smaller ones under it, except that days stand alone:
// 90000 seconds reads as 1 day, without the remaining hour, and 3725 as 1 hour, 2 minutes and 5
// seconds. Zero or less gives the "TimeLimit" text.
std::string closedStateText(int seconds) {
  const int days = seconds / kSecondsPerDay;
  if (days >= 1) return formatText(text("DayLimit"), {days});
  const int hours = seconds % kSecondsPerDay / kSecondsPerHour;
  const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
  const int rest = seconds % kSecondsPerMinute;
  if (hours >= 1) return formatText(text("HoursLimit"), {hours, minutes, rest});
  if (minutes >= 1) return formatText(text("MinutesLimit"), {minutes, rest});
  if (rest >= 1) return formatText(text("SecondsLimit"), {rest});
  return text("TimeLimit");
}

// The checks run in a fixed order and the first that fails supplies the text, so a player who
// fails several sees only one reason.
std::string refusalToEnter(int cityIndex, const EntryFacts& facts) {
  const StateSite& site = siteOf(cityIndex);
  const auto* entry = facts.states ? facts.states->get<Dictionary>(site.stateId) : nullptr;
  const std::optional<std::string> owner = AskTripodModel3Object::GetStringValue(entry, "nick_name");
  // A missing nick_name is a data error, whereas one that is present but empty means that nobody
  // holds the state.
  if (!facts.player || !owner) return text("StateInfoError");
  const std::string& nickname = facts.player->getNickname();
  // A state the player already holds is open to them whatever its lock, level or other limits say.
  if (*owner == nickname) return {};

  // Every state with a lower id must be held by someone, not necessarily by this player. Missing
  // entries are passed over. The message needs the city index: if state 4 is unheld, its name
  // comes from "City5".
  for (int earlier = 1; earlier < site.stateId && earlier <= facts.states->count(); ++earlier) {
    if (facts.states->get<Dictionary>(earlier) && nicknameOf(facts.states, earlier).empty()) {
      return text("City" + std::to_string(cityIndexOfState(earlier))) + text("CityNotOccupyLimit");
    }
  }

  const std::optional<int> locked = AskTripodModel3Object::GetIntValue(entry, "is_lock");
  if (!locked) return text("StateInfoError");
  // A locked state without an opening time counts as 0 seconds, which gives the general
  // "TimeLimit" text.
  if (*locked != 0) return closedStateText(AskTripodModel3Object::GetIntValue(entry, "open_time_remain").value_or(0));

  // A level 50 player gets past this check for state 4, whose limit is 60, but is refused at state
  // 5, whose limit is 70.
  if (facts.player->getLv() < site.level && site.stateId >= kFirstStateBarredByLevel) {
    return formatText(text("LevelLimit"), {site.level});
  }
  if (facts.player->getIntRank() < site.grade) {
    const PrestigeGrowUpInfo* grade = GameInfo::sharedInfo()->getPrestigeGrowUpInfo(facts.player->getIntRank());
    return formatText(text("PrestigeLimit"), {grade ? grade->getName() : ""});
  }
  if (site.owned > 0) {
    int held = 0;
    // Counts the states under the player's own nickname and stops once enough are found. Ids are
    // taken to run from 1 to the dictionary's count.
    for (int state = 1; state <= facts.states->count() && held < site.owned; ++state) {
      if (facts.states->get<Dictionary>(state) && nicknameOf(facts.states, state) == nickname) ++held;
    }
    if (held < site.owned) return formatText(text("CityNumberLimit"), {site.owned});
  }
  if (facts.freeHeroes < kFewestFreeHeroes) return text("AvailableHeroNumberLimit");
  return {};
}

}  // namespace tolvar::conquest
