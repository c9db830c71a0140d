/*
 * Keeps a list of effect icons beside the matching child sprites and lays them out again after
 * each addition or removal. Each entry also listens to its effect, so that the icon can start
 * blinking when the effect is about to end.
 */
#include "fight_view/field/effect_icons.h"

#include "data/game_info.h"
#include "engine/widgets/sprite.h"
#include "fight_view/view_helpers.h"

namespace tolvar {
namespace {

constexpr int kShownIcons = 3;
constexpr float kPairSpacing = 32;
constexpr float kTrioSpacing = 23;
constexpr float kFadeSeconds = 0.5F;
constexpr std::uint8_t kFaded = 76;
constexpr std::uint8_t kOpaque = 255;

}  // namespace

void EffectIcons::add(FightUnit* unit, int effectId) {
  const AdditionalEffectInfo* info = GameInfo::sharedInfo()->getAdditionalEffectInfo(effectId);
  engine::SpriteFrame* frame = info ? engine::SpriteFrameCache::shared().find(info->getIconName()) : nullptr;
  if (!frame) return;
  auto* sprite = engine::Sprite::createWithFrame(frame);
  // The effect's id becomes the sprite's tag, by which `remove` and the dying handler find it
  // again.
  addChild(sprite, 0, effectId);
  icons_.emplace_back(sprite, this, unit->additionalEffectById(effectId));
  updateEffects();
}

void EffectIcons::remove(int effectId) {
  const auto icon = std::ranges::find(icons_, effectId, [](const Icon& each) { return each.sprite->getTag(); });
  if (icon == icons_.end()) return;
  // The sprite goes first, because erasing the entry invalidates the iterator that leads to it.
  removeChild(icon->sprite);
  icons_.erase(icon);
  updateEffects();
}

void EffectIcons::clear() {
  icons_.clear();
  removeAllChildren();
}

void EffectIcons::dyingAdditionalEffectHandler(AdditionalEffect* effect) {
  if (Node* icon = getChildByTag(effect->getId())) {
    icon->runAction(
        loopOf(engine::FadeTo::create(kFadeSeconds, kFaded), engine::FadeTo::create(kFadeSeconds, kOpaque)));
  }
}

// Counts down from the oldest icon, so the newest ends at 0. With five icons the two oldest, 4 and
// 3, are hidden, and the rest stand at 23, 0 and -23. Two icons stand at 16 and -16.
void EffectIcons::updateEffects() {
  auto newer = static_cast<int>(icons_.size());
  const int shown = std::min(newer, kShownIcons);
  const float spacing = shown == kShownIcons ? kTrioSpacing : kPairSpacing;
  for (const Icon& icon : icons_) {
    icon.sprite->setVisible(--newer < shown);
    icon.sprite->setPositionX(static_cast<float>(2 * newer - (shown - 1)) * spacing / 2);
  }
}

}  // namespace tolvar
