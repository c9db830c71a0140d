#pragma once

#include "engine/widgets/sprite.h"
#include "fight/bullet_state.h"
#include "fight_view/subscription.h"

namespace tolvar {

/// Draws one projectile at a time; the field lends these out from a pool.
class BulletNode : public engine::Node, public BulletStateListener {
 public:
  BulletNode();
  static BulletNode* create() { return engine::make<BulletNode>(); }

  /// Null leaves the view idle.
  void setBulletState(BulletState* bullet);
  BulletState* getBulletState() const { return bullet_; }

  void onStartHandler() override;
  void onStopHandler() override { sprite_->stopAllActions(); }
  void setPositionHandler(engine::Point position) override;
  void flipXHandler(bool flipped) override { sprite_->setFlipX(flipped); }
  void rotateHandler(float degrees) override { sprite_->setRotation(degrees); }

 private:
  Subscription<BulletState, BulletStateListener> bullet_{this};
  engine::Sprite* sprite_;
};

}  // namespace tolvar
