// What the hero screens say about a skill.
#pragma once

#include <string>
#include <utility>

namespace tolvar {

class HeroState;
class SkillInfo;

/// How a worked-out number is written: cut towards zero, or with up to six significant digits.
enum class NumberStyle { Whole, Decimal };

/// Works out the markers "strAtk*", "intAtk*" and "int*" of a description. A marker's factor runs to the next
/// multi-byte character, so whatever plain text follows the number before that is dropped with it.
std::string GetTranslateString(std::string description, int strength, int intelligence, NumberStyle style);
/// The hero screen's second copy of the same working-out, which it keeps beside the first.
inline std::string GetTranslateString2(std::string description, int strength, int intelligence, NumberStyle style) {
  return GetTranslateString(std::move(description), strength, intelligence, style);
}

/// The language key of the attribute that these formulas follow.
std::string skillAttributeKey(const std::string& formulas);
std::string skillAttributeText(const SkillInfo& skill);
std::string skillRankText(int rank);

/// Kind, rank and attribute on a line each, then `gap` and the description with this hero's numbers.
std::string skillIntroduction(const SkillInfo& skill, const HeroState& hero, const std::string& gap, NumberStyle style);

}  // namespace tolvar
