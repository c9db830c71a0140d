#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/layer.h"
#include "fight/fight_state.h"
#include "fight_view/field/fight_opening.h"
#include "fight_view/field/order_markers.h"
#include "fight_view/subscription.h"

namespace tolvar {

class BulletNode;

/// The battlefield: map, fighters, skills, projectiles and the camera. A drag looks around; a tap goes to the fight,
/// which decides what it means.
class FightLayer : public engine::Layer, public FightStateListener, public FightUnitListener {
 public:
  /// The leftmost position, which leaves room for the tool bar, and the scale after the opening.
  static constexpr engine::Point kHome{0, 80};
  static constexpr float kFightScale = 0.5F;

  FightLayer() : fight_(this), hero_(this) {}
  /// Null without a fight.
  static FightLayer* create(FightState* fight) {
    auto* layer = engine::make<FightLayer>();
    return layer->initWithFightState(fight) ? layer : nullptr;
  }
  /// The fighters, the map and its scope, the opening's banner and the idle projectiles; false without a fight.
  bool initWithFightState(FightState* fight);

  /// The map of the fight's field: a battle's own, or one drawn at random for the fight. It is kept with the
  /// parameters, so that the loading screen readies the picture that the field shows.
  static std::string mapFileOf(FightParams* params);

  /// The nearest position of the layer at which the map covers the view.
  engine::Point ensurePosition(engine::Point position) const;
  void hideBullets();

  void onTouchesBegan(const engine::Touches& touches) override;
  void onTouchesMoved(const engine::Touches& touches) override;
  void onTouchesEnded(const engine::Touches& touches) override;
  void onTouchesCancelled(const engine::Touches& touches) override;

  void selectionChangedHandler(FightUnit* unit) override { markers_.select(unit); }
  void addSkillHandler(Skill* skill) override;
  void removeSkillHandler(Skill* skill) override;
  void setFightDefianceStageHandler(FightDefianceStage stage) override { opening_->showStage(stage); }
  void winHandler() override { endFight(); }
  void loseHandler() override { endFight(); }
  void addBulletHandler(BulletState* bullet) override;
  void removeBulletHandler(BulletState* bullet) override;
  void moveSceneHandler(engine::Point position, float duration) override;
  /// The camera follows the player's hero.
  void moveFightUnitHandler(FightUnit* hero, engine::Point position) override;

 private:
  void addMap();
  void showSkillName(const Skill& skill);
  void drag(engine::Point movement);
  void endFight();

  Subscription<FightState, FightStateListener> fight_;
  Subscription<FightUnit, FightUnitListener> hero_;
  OrderMarkers markers_{this};
  /// Made with the field, since its banner and words are the field's children.
  std::optional<FightOpening> opening_;
  /// Each skill is drawn under the fighters and, fainter, over them.
  std::map<Skill*, std::array<Node*, 2>> skillViews_;
  std::vector<BulletNode*> freeBullets_;
  std::map<BulletState*, BulletNode*> flyingBullets_;
  std::optional<engine::Touch> press_;
  bool dragging_ = false;
};

}  // namespace tolvar
