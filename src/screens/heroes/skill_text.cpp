/*
 * Turns a skill's record and a hero's attributes into the text that the screens show.
 * skillIntroduction joins the parts: its labels come from the language tables, and
 * GetTranslateString puts numbers in place of the markers in the description. The attribute line
 * is worked out separately, by searching the skill's formulas, not its description, for attribute
 * names.
 */
#include "screens/heroes/skill_text.h"

#include <algorithm>
#include <cmath>

#include "data/hero_state.h"
#include "data/language_mgr.h"
#include "data/skill_info.h"
#include "platform/number_text.h"

namespace tolvar {
namespace {

constexpr const char* kModelSection = "HeroModel3Object";
constexpr const char* kNoAttribute = "SkillAttributeNone";
// In UTF-8 a character of several bytes starts with a byte of at least 0xC0, while digits and the
// decimal point lie below it.
constexpr unsigned char kFirstLeadByte = 0xC0;
constexpr float kLargestWhole = 2e9f;

std::string numberText(float value, NumberStyle style) {
  if (style == NumberStyle::Decimal) return kvo::to_string(static_cast<double>(value));
  // Casting NaN or a value beyond int's range is undefined, so NaN becomes 0 and the rest is
  // clamped first; 37.9 gives 37.
  return kvo::to_string(std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLargestWhole, kLargestWhole)));
}

void fillMarker(std::string& text, std::string_view marker, int attribute, NumberStyle style) {
  for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
    const std::size_t first = at + marker.size();
    std::size_t end = first;
    while (end < text.size() && static_cast<unsigned char>(text[end]) < kFirstLeadByte) ++end;
    // With an attribute of 200, "strAtk*1.5" becomes 300.
    const float factor = kvo::from_string<float>(text.substr(first, end - first));
    const std::string number = numberText(static_cast<float>(attribute) * factor, style);
    text.replace(at, end - at, number);
    // The search goes on behind the inserted number, so replaced text is not scanned again.
    at += number.size();
  }
}

}  // namespace

std::string GetTranslateString(std::string description, int strength, int intelligence, NumberStyle style) {
  fillMarker(description, "strAtk*", strength, style);
  fillMarker(description, "intAtk*", intelligence, style);
  fillMarker(description, "int*", intelligence, style);
  return description;
}

std::string skillAttributeKey(const std::string& formulas) {
  const auto holds = [&](const char* token) { return formulas.find(token) != std::string::npos; };
  // The first match wins: formulas that hold both "int*1" and "strAtk*2" count as intelligence.
  // "int" also matches "intAtk".
  if (holds("int")) return "SkillAttributeInt";
  if (holds("strAtk")) return "SkillAttributeStr";
  return holds("lead") ? "SkillAttributeLead" : kNoAttribute;
}

std::string skillAttributeText(const SkillInfo& skill) {
  if (skill.getSkillCategory() == SkillCategory::Passive) return languageText(kModelSection, kNoAttribute);
  return languageText(kModelSection,
                      skillAttributeKey(skill.getDamage() + skill.getAeDamage() + skill.getSoldierCount()));
}

std::string skillRankText(int rank) {
  const bool named = rank >= 1 && rank <= kHighestRarity;
  return languageText(kModelSection, "SkillRank" + (named ? std::to_string(rank) : "Default"));
}

std::string skillIntroduction(const SkillInfo& skill, const HeroState& hero, const std::string& gap,
                              NumberStyle style) {
  const auto line = [](const char* key, const std::string& value) {
    return languageText("LearnOrReplaceSkillLayer", key) + value + "\n";
  };
  return line("SkillType", skill.getEffectDescribe()) + line("SkillRank", skillRankText(skill.getSkillRank())) +
         line("SkillDamageWhat", skillAttributeText(skill)) + gap + "    " +
         GetTranslateString(skill.getDescribe(), hero.getTotalStr(), hero.getTotalInt(), style);
}

}  // namespace tolvar
