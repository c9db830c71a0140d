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
  SkillNode(Skill* skill, std::uint8_t effectOpacity);
  /// Null without a skill.
  static SkillNode* create(Skill* skill, std::uint8_t effectOpacity) {
    return skill ? engine::make<SkillNode>(skill, effectOpacity) : nullptr;
  }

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
  std::uint8_t effectOpacity_;
};

}  // namespace tolvar
