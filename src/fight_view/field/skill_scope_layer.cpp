/*
 * Sizes a coloured rectangle to the selected skill's range when aiming starts, and keeps it
 * centred on the hero while it is visible.
 */
#include "fight_view/field/skill_scope_layer.h"

#include "fight_view/view_helpers.h"

namespace tolvar {
namespace {

constexpr float kFollowSeconds = 0.1F;

}  // namespace

SkillScopeLayer::SkillScopeLayer(FightState* fight, FightUnit* hero, engine::Color4 color)
    : ColorLayer(color), fight_(this, fight), hero_(this, hero) {
  setIgnoreAnchorForPosition(false);
  // With the anchor in the middle, the hero's centre serves directly as the position, whatever the
  // size.
  setAnchorPoint({0.5F, 0.5F});
  setVisible(false);
}

void SkillScopeLayer::enterSelectTargetModeHandler() {
  const Skill* skill = fight_->getSelectedSkill();
  if (!skill) return;
  // Leaving the mode only hides the layer, so an old glide could still pull it away.
  stopAllActions();
  setContentSize(skill->getCastSize());
  setPosition(hero_->getCenterPosition());
  setVisible(true);
}

void SkillScopeLayer::moveFightUnitHandler(FightUnit*, engine::Point) {
  if (isVisible()) glideTo(this, kFollowSeconds, hero_->getCenterPosition());
}

}  // namespace tolvar
