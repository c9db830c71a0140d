#pragma once

#include "engine/widgets/sprite.h"
#include "fight/units/fight_unit.h"
#include "fight_view/subscription.h"

namespace tolvar {

/// Marks the selected fighter and what the player ordered it to attack or to walk to. While there is a selection, a
/// marker that is not needed waits at the field's corner.
class OrderMarkers final : public FightUnitListener {
 public:
  explicit OrderMarkers(engine::Node* field);

  /// Null drops the selection.
  void select(FightUnit* unit);

  void moveFightUnitHandler(FightUnit* unit, engine::Point position) override;
  void flipFightUnitHandler(FightUnit* unit, bool flipped) override;
  void setTargetHandler(FightUnit* unit, FightUnit* oldTarget, FightUnit* newTarget) override;
  void setTargetPosHandler(FightUnit* unit, engine::Point position) override;

 private:
  engine::Point over(const FightUnit* unit) const;
  void followTarget(FightUnit* target);
  void placeOrder(engine::Point target, engine::Point point);

  Subscription<FightUnit, FightUnitListener> selected_{this};
  Subscription<FightUnit, FightUnitListener> target_{this};
  engine::Sprite* pointMarker_;
  engine::Sprite* selectionMarker_;
  engine::Sprite* targetMarker_;
};

}  // namespace tolvar
