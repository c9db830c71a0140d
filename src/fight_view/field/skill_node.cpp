/*
 * Turns the events of one skill into effects on the field. The effects of the regions are made
 * once, hidden, and then placed, played, moved and stopped by region number. Cast and hit effects
 * are made for each use and remove themselves.
 */
#include "fight_view/field/skill_node.h"

#include "effects/special_effect_manager.h"
#include "effects/special_effect_node.h"
#include "fight/fight_state.h"
#include "fight_view/view_helpers.h"

namespace tolvar {

bool SkillNode::initWithSkill(Skill* skill, std::uint8_t effectOpacity) {
  if (!skill) return false;
  skill_.follow(skill);
  effectOpacity_ = effectOpacity;
  for (unsigned region = 0; region < skill->getEffectRegionCount(); ++region) {
    SpecialEffectNode* effect = createEffect(skill->getSkillAnimation());
    // A region whose effect cannot be made gets no child; effectOf then returns null and the
    // handlers leave that region out.
    if (!effect) continue;
    effect->setVisible(false);
    addChild(effect, 0, static_cast<int>(region));
  }
  return true;
}

SpecialEffectNode* SkillNode::createEffect(const std::string& id) const {
  return SpecialEffectManager::sharedManager()->specialEffectNodeById(id, effectOpacity_);
}

SpecialEffectNode* SkillNode::effectOf(unsigned region) const {
  return getChildByTag<SpecialEffectNode>(static_cast<int>(region));
}

void SkillNode::playSkillAnimation(unsigned region, bool loop) {
  SpecialEffectNode* effect = effectOf(region);
  if (!effect) return;
  // Place and depth are read anew at each start, as the region may have moved while its effect was
  // hidden.
  effect->setPosition(skill_->getCenterPosition(region));
  setDepth(effect, depthOf(region));
  effect->setVisible(true);
  effect->play(skill_->isTowardLeft(), loop);
}

void SkillNode::stopSkillAnimation(unsigned region) {
  SpecialEffectNode* effect = effectOf(region);
  if (!effect) return;
  effect->stop();
  effect->setVisible(false);
}

void SkillNode::moveHandler(unsigned region, engine::Point) {
  SpecialEffectNode* effect = effectOf(region);
  if (!effect) return;
  setDepth(effect, depthOf(region));
  // The goal is the region's centre as the skill gives it, not the point passed in. The depth
  // above changes at once, ahead of the glide.
  glideTo(effect, FightState::kTickSeconds, skill_->getCenterPosition(region));
}

void SkillNode::towardLeftHandler(Skill*, bool left) {
  for (unsigned region = 0; region < skill_->getEffectRegionCount(); ++region) {
    // Mirrors the effects in place, without starting them again.
    if (SpecialEffectNode* effect = effectOf(region)) effect->setScaleX(left ? -1 : 1);
  }
}

void SkillNode::playCastAnimation(FightUnit* caster) {
  // Only x comes from the caster; the height is fixed by the field size.
  playOnce(skill_->getCastAnimation(), {caster->getCenterPosition().x, kTallFieldSize.height}, caster->isFlipped(),
           skill_->getCastTime());
}

void SkillNode::playAttackedAnimation(FightUnit* unit) {
  playOnce(skill_->getAttackedAnimation(), unit->getCenterPosition() + engine::Point{0, skill_->getAttackedOffset()},
           unit->isFlipped(), skill_->getAttackedTime());
}

// No pointer to the effect is kept, so several can overlap. The given time decides when it goes,
// not the end of its animation.
void SkillNode::playOnce(const std::string& id, engine::Point place, bool flipped, float seconds) {
  SpecialEffectNode* effect = createEffect(id);
  if (!effect) return;
  effect->setPosition(place);
  addChild(effect);
  effect->play(flipped, false);
  effect->runAction(engine::Sequence::create(engine::Delay::create(seconds), engine::RemoveSelf::create()));
}

}  // namespace tolvar
