#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.h"
#include "fight/skills/skill.h"
#include "fight_view/subscription.h"

namespace tolvar {

class SpecialEffectNode;

/// Draws one skill in play, in field coordinates: its own effect in each region (the child with the region's number as
/// its tag), and its cast and hit effects.
class SkillNode : public engine::Node, public SkillListener {
 public:
  SkillNode() : skill_(this) {}
  /// Null without a skill.
  static SkillNode* create(Skill* skill, std::uint8_t effectOpacity) {
    auto* node = engine::make<SkillNode>();
    return node->initWithSkill(skill, effectOpacity) ? node : nullptr;
  }
  /// Follows the skill and makes one hidden effect a region, tagged with the region's number; false without a skill.
  bool initWithSkill(Skill* skill, std::uint8_t effectOpacity);

  void playSkillAnimation(unsigned region, bool loop) override;
  void stopSkillAnimation(unsigned region) override;
  void playCastAnimation(FightUnit* caster) override;
  void playAttackedAnimation(FightUnit* unit) override;
  void moveHandler(unsigned region, engine::Point position) override;
  void towardLeftHandler(Skill* skill, bool left) override;

 private:
  SpecialEffectNode* createEffect(const std::string& id) const;
  SpecialEffectNode* effectOf(unsigned region) const;
  int depthOf(unsigned region) const { return -static_cast<int>(skill_->getPosition(region).y); }
  void playOnce(const std::string& id, engine::Point place, bool flipped, float seconds);

  Subscription<Skill, SkillListener> skill_;
  std::uint8_t effectOpacity_ = 0;
};

}  // namespace tolvar
