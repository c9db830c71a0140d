#pragma once

#include "engine/scene/layer.h"
#include "fight/fight_state.h"
#include "fight_view/subscription.h"

namespace tolvar {

/// The range of the skill being aimed: a see-through rectangle around the player's hero.
class SkillScopeLayer : public engine::ColorLayer, public FightStateListener, public FightUnitListener {
 public:
  SkillScopeLayer(FightState* fight, FightUnit* hero, engine::Color4 color);
  /// Null without the fight or the hero.
  static SkillScopeLayer* create(FightState* fight, FightUnit* hero, engine::Color4 color) {
    return fight && hero ? engine::make<SkillScopeLayer>(fight, hero, color) : nullptr;
  }

  void enterSelectTargetModeHandler() override;
  void exitSelectTargetModeHandler() override { setVisible(false); }
  void moveFightUnitHandler(FightUnit* unit, engine::Point position) override;

 private:
  Subscription<FightState, FightStateListener> fight_;
  Subscription<FightUnit, FightUnitListener> hero_;
};

}  // namespace tolvar
