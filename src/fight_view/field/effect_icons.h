#pragma once

#include <list>

#include "engine/scene/node.h"
#include "fight/units/additional_effect.h"
#include "fight_view/subscription.h"

namespace tolvar {

/// The icons of the buffs and damages over time on one fighter; the newest three are shown.
class EffectIcons : public engine::Node, public AdditionalEffectListener {
 public:
  /// An effect without an icon frame gets none.
  void add(FightUnit* unit, int effectId);
  void remove(int effectId);
  void clear();

  void dyingAdditionalEffectHandler(AdditionalEffect* effect) override;

 private:
  struct Icon {
    Node* sprite;
    Subscription<AdditionalEffect, AdditionalEffectListener> effect;

    Icon(Node* picture, EffectIcons* listener, AdditionalEffect* subject)
        : sprite(picture), effect(listener, subject) {}
  };

  void updateEffects();

  std::list<Icon> icons_;  // oldest first
};

}  // namespace tolvar
