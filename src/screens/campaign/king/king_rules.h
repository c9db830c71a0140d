#pragma once

#include <string>

namespace tolvar::king_rules {

/// How far the player has come towards his next step, as the hall writes it: "reached/needed" and a bar.
struct Progress {
  int reached = 0;
  int needed = 0;
  int percent = 0;

  std::string text() const { return std::to_string(reached) + "/" + std::to_string(needed); }
  bool operator==(const Progress&) const = default;
};

/// The highest level and grade whose requirement the hall compares against.
inline constexpr int kLastLevel = 99;
inline constexpr int kLastGrade = 16;

/// The cash bought within the current VIP level against the span of that level; 0/0 beyond the known levels.
constexpr Progress vipProgress(int vipLevel, int bought) {
  struct Step {
    int start;
    int span;
  };
  constexpr Step kSteps[] = {{0, 50}, {50, 100}, {150, 150}, {300, 300}, {600, 900}, {1500, 1500}, {3000, 3000}};
  constexpr int kTopLevel = 6;
  if (vipLevel < 0 || vipLevel > kTopLevel) return {};
  const Step step = kSteps[vipLevel];
  // The top level shows a full span once twice its start has been bought.
  const int reached = vipLevel == kTopLevel && bought > 2 * step.start ? step.span : bought - step.start;
  const int percent = static_cast<int>(static_cast<float>(reached) * 100 / static_cast<float>(step.span));
  return {reached, step.span, percent};
}

/// Experience within the level; at the top the requirement of the last level stands on both sides.
constexpr Progress experienceProgress(int level, int exp, int needed) {
  if (level > kLastLevel) return {needed, needed, 100};
  const int percent = needed > 0 ? exp * 100 / needed : 0;
  return {exp, needed, percent < 0 ? 0 : percent};
}

/// Prestige towards the next grade, with `needed` the requirement of grade + 1, or of the last grade at the top.
constexpr Progress prestigeProgress(int grade, int prestige, int needed) {
  if (grade >= kLastGrade) return {needed, needed, 100};
  return {prestige, needed, needed > 0 ? prestige * 100 / needed : 0};
}

/// The grade whose requirement the prestige bar compares against.
constexpr int nextGrade(int grade) { return grade >= kLastGrade ? kLastGrade : grade + 1; }

/// One base attribute of a famous hero: his quality's total times the attribute's rate, per mille.
constexpr int heroRecordValue(int total, int ratePerMille) { return total * ratePerMille / 1000; }

}  // namespace tolvar::king_rules
