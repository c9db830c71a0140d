#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "fight/fight_listeners.h"
#include "fight/listener_set.h"
#include "fight/units/fight_unit.h"

namespace tolvar {

/// The sprite frames that a projectile's view repeats while it flies.
struct FlightAnimation {
  std::vector<std::string> frameNames;
  float secondsPerFrame;
};

/// The shot of a ranged fighter: it homes on its target, dead or alive, until it touches it.
class BulletState : public engine::Object, public ListenerSet<BulletStateListener> {
 public:
  BulletState(FightUnit* target, FightUnit* shooter);
  /// Null without a target or a shooter.
  static BulletState* create(FightUnit* target, FightUnit* shooter);

  void onStart();
  void onStop() { report(&BulletStateListener::onStopHandler); }
  /// Flies on, or strikes its target on touching it. True once it struck: the fight then removes it.
  bool tick(float dt, Fight* fight);

  FightUnit* getShooter() const { return shooter_.get(); }
  FlightAnimation getAnimation() const;
  /// The lower-left corner; until the start, the shooter's centre.
  engine::Point getPosition() const { return position_; }
  void setPosition(engine::Point position);
  engine::Size getSize() const { return {kSide, kSide}; }
  engine::Point getCenterPosition() const;
  /// True when it flies to the left.
  bool isFlipped() const { return flipped_; }
  void flipX(bool flipped);
  /// Takes the angle counter-clockwise and reports it clockwise.
  void rotate(float degrees) { report(&BulletStateListener::rotateHandler, -degrees); }

 private:
  static constexpr float kSide = 50;

  void strike(Fight* fight);

  engine::Retained<FightUnit> target_;
  engine::Retained<FightUnit> shooter_;
  engine::Point position_;
  bool flipped_ = false;
};

}  // namespace tolvar
