/*
 * Shows a bullet's looping frames and follows its state through listener calls, with the node
 * gliding and the sprite inside it turning and flipping.
 */
#include "fight_view/field/bullet_node.h"

#include "fight/fight_state.h"
#include "fight_view/field/field_depth.h"
#include "fight_view/view_helpers.h"
#include "screens/common/kit/frame_loop.h"

namespace tolvar {

BulletNode::BulletNode() : sprite_(engine::Sprite::create()) { addChild(sprite_); }

// Clears what the last bullet left behind, since a pooled view would otherwise carry its glide,
// frames and rotation into the next flight.
void BulletNode::setBulletState(BulletState* bullet) {
  bullet_.follow(bullet);
  stopAllActions();
  sprite_->stopAllActions();
  sprite_->setRotation(0);
}

void BulletNode::onStartHandler() {
  stopAllActions();
  setPosition(bullet_->getPosition());
  const FlightAnimation flight = bullet_->getAnimation();
  sprite_->setFlipX(bullet_->isFlipped());
  sprite_->setFrameName(flight.frameNames.front());
  sprite_->setPosition(bullet_->getSize().width, bullet_->getSize().height);
  loopFrames(sprite_, flight.frameNames, flight.secondsPerFrame);
}

// The glide lasts one tick.
void BulletNode::setPositionHandler(engine::Point position) {
  setDepth(this, field_depth::ofBullet(position.y));
  glideTo(this, FightState::kTickSeconds, position);
}

}  // namespace tolvar
