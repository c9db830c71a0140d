/*
 * Shows each change of hit points as a label that climbs from the start point and then removes
 * itself. Each new label goes to the front of labels_, and the older ones are pushed up a row
 * where they would overlap it.
 */
#include "fight_view/field/rising_numbers.h"

#include <cstdlib>

#include "engine/widgets/bitmap_label.h"
#include "fight_view/view_helpers.h"

namespace tolvar {
namespace {

using namespace engine;

constexpr const char* kSkillFont = "font/NewFont3.fnt";
constexpr const char* kHealingFont = "font/NewFont4.fnt";
constexpr const char* kDamageFont = "font/NewFont5.fnt";

constexpr int kRows = 9;
constexpr float kRowHeight = 32;
constexpr float kSecondsPerRow = 0.32F;
constexpr float kScale = 1.07F;
constexpr float kPopScale = 2;
constexpr float kPopSeconds = 0.1F;
enum ActionTag { kRise = 1, kPop };

}  // namespace

void RisingNumbers::show(int amount, bool bySkill) {
  // Zero counts as damage and appears as 0 in a damage font.
  const bool heals = amount > 0;
  const char* damageFont = bySkill ? kSkillFont : kDamageFont;
  // llabs works in a wider type, so even the lowest int has an absolute value.
  auto* label = BitmapLabel::create(std::to_string(std::llabs(amount)), heals ? kHealingFont : damageFont);
  label->setScale(kScale);
  label->setPosition(start_);
  view_.addChild(label, z_);
  labels_.insert(labels_.begin(), label);
  rise(label, kRows);
  if (!heals && bySkill) {
    replaceAction(label, kPop,
                  Sequence::create(ScaleTo::create(kPopSeconds, kPopScale), ScaleTo::create(kPopSeconds, kScale)));
  }
  updateLabelHp();
}

// Trimming to nine labels first keeps row at 8 or less, so the rows left to rise never go below
// zero.
void RisingNumbers::updateLabelHp() {
  while (std::ssize(labels_) > kRows) removeSelfCallback(labels_.back());
  for (int row = 1; row < std::ssize(labels_); ++row) {
    Node* label = labels_[static_cast<std::size_t>(row)];
    const float height = start_.y + kRowHeight * static_cast<float>(row);
    // Older labels stand at least a row higher still, so the first one that is high enough ends
    // the work.
    if (label->getPositionY() >= height) break;
    label->setPositionY(height);
    // A label pushed to row 1 has 9 - 1 - 1 = 7 rows left, or 2.24 seconds.
    rise(label, kRows - 1 - row);
  }
}

void RisingNumbers::rise(Node* label, int rows) {
  const auto count = static_cast<float>(rows);
  replaceAction(label, kRise,
                Sequence::create(MoveBy::create(count * kSecondsPerRow, {0, count * kRowHeight}), Hide::create(),
                                 Call::create([this, label] { removeSelfCallback(label); })));
}

void RisingNumbers::removeSelfCallback(Node* label) {
  // labels_ holds bare pointers, so a label has to leave the list when it leaves the view.
  std::erase(labels_, label);
  view_.removeChild(label);
}

}  // namespace tolvar
