/*
 * Keeps the picture of one fighter in step with its model. The constructor only sets members;
 * initWithParam subscribes to the fighter and adds bar, icons, shadow and numbers, after which the
 * handlers turn each change into movement, animation or a rebuild. updateFightUnit replaces the
 * bodies, and showBody is the one method that changes which of them is on screen. shown_ points
 * into bodies_, so it has to be cleared before that vector is emptied or refilled.
 */
#include "fight_view/field/fight_unit_node.h"

#include <algorithm>
#include <array>

#include "engine/widgets/sprite.h"
#include "fight/fight_state.h"
#include "fight_view/field/effect_icons.h"
#include "fight_view/field/field_depth.h"
#include "fight_view/field/rising_numbers.h"
#include "fight_view/hero_dressing.h"
#include "fight_view/view_helpers.h"
#include "screens/common/kit/bar_percent.h"
#include "skeleton/skeleton_managers.h"
#include "ui/widgets/common_bar_node.h"

namespace tolvar {
namespace {

using namespace engine;

enum ZOrder { kShadowZ = -1, kBodyZ = 0, kBarZ = 1, kNumbersZ = 1, kIconsZ = 5 };

constexpr Size kBarSize{106, 22};
constexpr int kBarSide = 5;
constexpr float kPhalanxHeight = 150;
constexpr float kHeroHeight = 180;
constexpr float kIconsOverBar = 30;
constexpr float kIconScale = 1.5F;
constexpr Point kShadowAnchor{0.5F, 0.3F};
constexpr Point kSummonMarkPlace{10, 150};
constexpr float kSummonMarkScale = 1.3F;
constexpr float kDyingSeconds = 1;
constexpr int kDyingBlinks = 3;

/// A phalanx shows one more variant for each of these percentages that its strength is above.
constexpr std::array<unsigned, 3> kVariantSteps{30, 50, 70};
// One more than the steps, because being above none of them is a variant too: numbers run from 0
// to 3.
constexpr int kVariantCount = kVariantSteps.size() + 1;

bool isDefenceHero(FightUnit* unit) { return unit->asHero() && unit->getSideType() == FightUnitSideType::Defence; }

SpriteFrame* frameNamed(const char* name) { return SpriteFrameCache::shared().require(name); }

}  // namespace

FightUnitNode::FightUnitNode() : unit_(this), variant_(kVariantCount - 1), effectIcons_(make<EffectIcons>()) {}

// The subscription comes first because addHealthBar, atHeight and updateFightUnit read the fighter
// through unit_.
bool FightUnitNode::initWithParam(FightUnit* unit) {
  if (!unit) return false;
  unit_.follow(unit);
  addHealthBar();
  effectIcons_->setScale(kIconScale);
  effectIcons_->setPosition(atHeight((isDefenceHero(unit) ? kHeroHeight : kPhalanxHeight) + kIconsOverBar));
  addChild(effectIcons_, kIconsZ);

  if (unit->isSummonSlot()) {
    Sprite* mark = Sprite::createWithFrameName("u_01_279.png");
    mark->setPosition(kSummonMarkPlace);
    mark->setScale(kSummonMarkScale);
    addChild(mark);
  }
  setVisible(unit->isAlive());
  // A dead fighter gets no body here, so shown_ stays null and the handlers have to cope with
  // that. setPhalanxFightPhalanxHandler builds the body if a living phalanx takes the place later.
  if (unit->isAlive()) updateFightUnit();
  Sprite* shadow = Sprite::createWithFrameName("u_01_359.png");
  shadow->setAnchorPoint(kShadowAnchor);
  shadow->setPosition(atHeight(0));
  addChild(shadow, kShadowZ);
  numbers_.emplace(*this, atHeight(kPhalanxHeight), kNumbersZ);
  return true;
}

FightUnitNode::~FightUnitNode() = default;

// For a phalanx, a name "x" becomes "x_0" to "x_3", in the order that variantOfStrength counts.
std::vector<std::string> FightUnitNode::skeletonsOfBodies(const std::string& skeletonName, bool isPhalanx) {
  if (!isPhalanx) return {skeletonName};
  std::vector<std::string> skeletons;
  for (int variant = 0; variant < kVariantCount; ++variant)
    skeletons.push_back(skeletonName + "_" + std::to_string(variant));
  return skeletons;
}

engine::Rect FightUnitNode::getBodyRect() const {
  const Size box = unit_->getSize();
  // A box narrower than the bar is widened evenly on both sides: a box 60 wide gives a width of
  // 106 and a left edge of (60 - 106) / 2 = -23.
  const float width = std::max(box.width, kBarSize.width);
  const float height = (unit_->asHero() ? kHeroHeight : kPhalanxHeight) + kBarSize.height / 2;
  return {(box.width - width) / 2, 0, width, height};
}

// A hero that is not on the defence side gets no bar; healthBar_ then stays null, which
// updateHealthBar checks.
void FightUnitNode::addHealthBar() {
  if (unit_->asPhalanx()) {
    healthBar_ = CommonBarNode::create(kBarSize, frameNamed("u_01_449.png"), kBarSide);
  } else if (isDefenceHero(unit_)) {
    healthBar_ = CommonBarNode::create(kBarSize, frameNamed("u_01_450.png"), kBarSide, frameNamed("u_01_69.png"));
  }
  if (!healthBar_) return;
  healthBar_->setPosition(atHeight(unit_->asHero() ? kHeroHeight : kPhalanxHeight));
  addChild(healthBar_, kBarZ);
}

void FightUnitNode::updateFightUnit() {
  setPosition(unit_->getPosition());
  // Must come before the bodies are removed, as shown_ points at one of them. A stale pointer
  // could also equal the address of a new body, and showVariant would then skip it.
  showBody(nullptr);
  for (const Body& body : std::exchange(bodies_, {})) removeChild(body.skeleton);
  animationName_ = unit_animation::kStandBy;
  const std::vector<std::string> skeletons = skeletonsOfBodies(unit_->getSkeleton(), unit_->asPhalanx());
  // Every body is added before one is shown, since push_back can move the elements and leave
  // shown_ dangling.
  for (std::size_t variant = 0; variant < skeletons.size(); ++variant)
    addBody(skeletons[variant], static_cast<int>(variant));
  if (unit_->asPhalanx()) {
    showVariant();
  } else {
    updateSkeleton();
  }
  updateHealthBar();
}

void FightUnitNode::addBody(const std::string& skeletonName, int variant) {
  Skeleton* skeleton = SkeletonManager::sharedManager()->skeletonWithName(skeletonName);
  // A variant without a skeleton is skipped, so an index in bodies_ need not equal the variant
  // number. The tag set below carries that number instead.
  if (!skeleton) return;
  skeleton->setPosition(atHeight(0));
  skeleton->flip(unit_->isFlipped());
  skeleton->setSkin(SkinManager::sharedManager()->skinWithName(skeletonName + "_default", skeletonName));
  addChild(skeleton, kBodyZ, variant);
  skeleton->setVisible(false);
  bodies_.push_back({.skeleton = skeleton});
}

Animation* FightUnitNode::Body::animation(const std::string& name) {
  // A null result is stored as well, so a name that the skeleton lacks is looked up just once.
  const auto [entry, isNew] = known.try_emplace(name);
  if (isNew) entry->second = AnimationManager::sharedManager()->animationWithName(name, skeleton->getName());
  return entry->second;
}

// Passing the body that is already shown is allowed: it is stopped and hidden, then shown and
// started again. The flip and dressing code rely on this. A body that takes over continues with
// the animation name of the one before.
void FightUnitNode::showBody(Body* body) {
  if (const Body* old = std::exchange(shown_, body)) {
    old->skeleton->stopAnimation();
    old->skeleton->setVisible(false);
  }
  if (!body) return;
  body->skeleton->setVisible(true);
  body->skeleton->pose(body->animation(animationName_));
  restartAnimation();
}

void FightUnitNode::restartAnimation() {
  if (!shown_) return;
  shown_->skeleton->stopAnimation();
  shown_->skeleton->runAnimation(shown_->animation(animationName_), true);
}

void FightUnitNode::updateSkeleton() {
  const FightHero* hero = unit_->asHero();
  // The list is empty for a hero that was dead when the view was made, or whose skeleton was not
  // found.
  if (!hero || bodies_.empty()) return;
  dressHero(bodies_.front().skeleton->getSkin(), hero->getHeroState());
  // New skin pictures show only from the next animation, so the body is shown again to restart it.
  showBody(&bodies_.front());
}

void FightUnitNode::updateHealthBar() {
  if (healthBar_) healthBar_->setPercentage(barPercent(unit_->getHp(), unit_->getHpMax()));
}

void FightUnitNode::updatePhalanxCountLevel() {
  if (!unit_->asPhalanx()) return;
  variant_ = variantOfStrength();
  showVariant();
}

// Steps count only when exceeded: 60 percent is above 30 and 50 and gives variant 2, while exactly
// 50 gives 1 and 30 or less gives 0.
int FightUnitNode::variantOfStrength() const {
  const unsigned strength = barPercent(unit_->getHp(), unit_->getHpMax());
  return static_cast<int>(std::ranges::count_if(kVariantSteps, [strength](unsigned step) { return strength > step; }));
}

void FightUnitNode::showVariant() {
  for (Body& body : bodies_) {
    // The body already shown is left alone, so a hit that keeps the variant does not restart its
    // animation. If the wanted variant has no body, the present one stays.
    if (body.skeleton->getTag() == variant_ && &body != shown_) showBody(&body);
  }
}

void FightUnitNode::moveFightUnitHandler(FightUnit* unit, Point position) {
  if (position == getPosition() || !unit->isAlive()) return;
  glideTo(this, FightState::kTickSeconds, position);
  // The depth jumps to that of the goal at once, while the node takes one tick to glide there.
  setDepth(this, field_depth::ofFighter(position.y));
}

void FightUnitNode::flipFightUnitHandler(FightUnit*, bool flipped) {
  // Hidden bodies are turned too, so that a later change of variant faces the right way.
  for (const Body& body : bodies_) body.skeleton->flip(flipped);
  showBody(shown_);
}

void FightUnitNode::addHpFightUnitHandler(FightUnit*, int change, bool isSkill, bool showNumber) {
  if (showNumber) numbers_->show(change, isSkill);
  updateHealthBar();
  updatePhalanxCountLevel();
}

void FightUnitNode::dieFightUnitHandler(FightUnit*) {
  // The node is only hidden, not removed, so it can serve again in setPhalanxFightPhalanxHandler.
  runAction(Sequence::create(Blink::create(kDyingSeconds, kDyingBlinks), Hide::create()));
}

void FightUnitNode::changeAnimationHandler(FightUnit*, const std::string& name) {
  // A name unknown to the shown body is dropped before animationName_ changes, so the present
  // animation goes on.
  if (!shown_ || name == animationName_ || !shown_->animation(name)) return;
  animationName_ = name;
  restartAnimation();
}

void FightUnitNode::setPhalanxFightPhalanxHandler(FightUnit* phalanx) {
  if (!phalanx->isAlive()) return;
  effectIcons_->clear();
  // Ends a dying blink that may still run; its Hide would otherwise make the new phalanx vanish.
  stopAllActions();
  // Has to precede updateFightUnit, which picks the body to show by variant_.
  variant_ = variantOfStrength();
  updateFightUnit();
  setDepth(this, field_depth::ofFighter(getPositionY()));
  setVisible(true);
}

void FightUnitNode::addAdditionalEffectHandler(FightUnit* unit, int effectId) { effectIcons_->add(unit, effectId); }

void FightUnitNode::removeAdditionalEffectHandler(FightUnit*, int effectId) { effectIcons_->remove(effectId); }

}  // namespace tolvar
