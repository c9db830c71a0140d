/*
 * Composes a nickname from a first part and two further parts, each looked up in a randomly drawn
 * section of an ini table. The section names are read once, in the constructor, and the draws
 * index into them. A pair of keys, drawn from the list for the gender, tells which entries the
 * second and third parts come from, and both are redrawn while they equal the first.
 */
#include "screens/entry/nickname_table.h"

#include <span>

#include "engine/base/clock.h"

namespace tolvar {
namespace {

using KeyPair = std::pair<const char*, const char*>;

// A male name takes its two further parts from different keys, in either order; a female name may
// also use the same key twice.
constexpr KeyPair kMaleOrders[] = {{"MaleName1", "MaleName2"}, {"MaleName2", "MaleName1"}};
constexpr KeyPair kFemaleOrders[] = {{"FemaleName1", "FemaleName2"},
                                     {"FemaleName2", "FemaleName1"},
                                     {"FemaleName1", "FemaleName1"},
                                     {"FemaleName2", "FemaleName2"}};
constexpr std::size_t kSectionsUsed = 224;
constexpr int kMostRedraws = 1000;
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

}  // namespace

NicknameTable::NicknameTable(const std::string& file) {
  table_.initWithFileName(file);
  sections_ = table_.getSectionList();
  if (sections_.size() > kSectionsUsed) sections_.resize(kSectionsUsed);
}

unsigned NicknameTable::_randomUnsignedInt(unsigned low, unsigned high) {
  // Counted in 64 bits, so that the full unsigned range gives 2^32 choices instead of wrapping to
  // a division by zero. At 1,234,567 microseconds a draw from 0 to 223 takes 234,567 % 224 and
  // returns 39. Since the fraction stays below a million, no draw lies more than 999,999 above
  // `low`.
  const std::int64_t choices = std::int64_t{high - low} + 1;
  return low + static_cast<unsigned>(engine::nowMicroseconds() % kMicrosecondsPerSecond % choices);
}

unsigned NicknameTable::_randNoRepeatUnsignedInt(unsigned low, unsigned high, int avoid) {
  const unsigned drawn = _randomUnsignedInt(low, high);
  if (static_cast<int>(drawn) != avoid) return drawn;
  // Steps to the next value and wraps at the top: in 0 to 3 with 3 avoided, a drawn 3 becomes 0.
  // When `low` equals `high`, the avoided value comes back.
  return drawn == high ? low : drawn + 1;
}

unsigned NicknameTable::drawSection() const {
  // Needs at least one section, as the size less one would wrap at zero; _radomNickName returns
  // early for an empty table.
  return _randomUnsignedInt(0, static_cast<unsigned>(sections_.size()) - 1);
}

std::string NicknameTable::_getDifferentFrom(unsigned section, const char* key, const std::string& firstName) const {
  std::string part = table_.getString(sections_[section], key);
  // The cap ends the search in a table that has no other part to offer; the repeated part is then
  // used as it is. Only the section changes between redraws, never the key.
  for (int redraws = 0; part == firstName && redraws < kMostRedraws; ++redraws) {
    part = table_.getString(sections_[drawSection()], key);
  }
  return part;
}

std::string NicknameTable::_radomNickName(Gender gender) const {
  if (sections_.empty()) return {};
  const unsigned drawn[] = {drawSection(), drawSection(), drawSection()};
  const std::string firstName = table_.getString(sections_[drawn[0]], "FirstName");
  const auto orders = gender == Gender::Male ? std::span<const KeyPair>(kMaleOrders) : kFemaleOrders;
  const auto& [secondKey, thirdKey] = orders[_randomUnsignedInt(0, static_cast<unsigned>(orders.size()) - 1)];
  // Both parts are compared with the first name but not with each other, so the second and third
  // may be equal.
  const std::string second = _getDifferentFrom(drawn[1], secondKey, firstName);
  return firstName + second + _getDifferentFrom(drawn[2], thirdKey, firstName);
}

}  // namespace tolvar
