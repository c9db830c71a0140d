/*
 * Flies a shot from its shooter to its target and deals the damage on contact. After onStart has
 * placed and flipped it, each tick either strikes or moves one step towards the target's current
 * position. Changes of position, flip and rotation are reported to the listeners.
 */
#include "fight/bullet_state.h"

#include <cmath>
#include <numbers>

#include "fight/field.h"
#include "fight/fight_messages.h"
#include "fight/fight_sounds.h"
#include "fight/units/fight_hero.h"

namespace tolvar {
namespace {

constexpr float kSpeed = 600;
constexpr float kSecondsPerFrame = 0.15F;

float slopeInDegrees(engine::Point from, engine::Point to) {
  // A vertical line would divide by zero. Otherwise the arctangent stays between -90 and 90, so a
  // flight to the left gets the same slope as its opposite; flipX carries the difference.
  if (from.x == to.x) return 90;
  return std::atan((to.y - from.y) / (to.x - from.x)) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

BulletState::BulletState(FightUnit* target, FightUnit* shooter)
    : target_(target), shooter_(shooter), position_(shooter->getCenterPosition()) {}

BulletState* BulletState::create(FightUnit* target, FightUnit* shooter) {
  return target && shooter ? engine::make<BulletState>(target, shooter) : nullptr;
}

FlightAnimation BulletState::getAnimation() const {
  if (shooter_->asHero()) return {{"e_33_00.png", "e_33_01.png", "e_33_02.png"}, kSecondsPerFrame};
  return {{"e_32_00.png"}, kSecondsPerFrame};
}

void BulletState::onStart() {
  setPosition(shooter_->getCenterPosition() - getSize().center());
  // Must follow the move, because it compares the target with the corner that setPosition has just
  // stored.
  flipX(target_->getPosition().x < position_.x);
  report(&BulletStateListener::onStartHandler);
}

bool BulletState::tick(float dt, Fight* fight) {
  if (engine::Rect{position_, getSize()}.intersects(target_->getRect())) {
    strike(fight);
    return true;
  }
  const engine::Point goal = target_->getPosition();
  rotate(slopeInDegrees(position_, goal));
  // At 600 units per second, a dt of 0.02 gives a step of 12 along the longer axis.
  setPosition(homingStep(position_, goal, dt * kSpeed));
  return false;
}

void BulletState::strike(Fight* fight) {
  const FightHero* hero = shooter_->asHero();
  if (hero) fight_sounds::play(fight_sounds::kHeroRangeAttack);
  const int damage = hero ? hero->getCharmAtk() : shooter_->getAtk();
  target_->onMessage(FUMDamage::create(damage, shooter_, false), fight);
}

void BulletState::setPosition(engine::Point position) {
  position_ = position;
  report(&BulletStateListener::setPositionHandler, position);
}

engine::Point BulletState::getCenterPosition() const { return position_ + getSize().center(); }

void BulletState::flipX(bool flipped) {
  if (flipped == flipped_) return;
  flipped_ = flipped;
  report(&BulletStateListener::flipXHandler, flipped);
}

}  // namespace tolvar
