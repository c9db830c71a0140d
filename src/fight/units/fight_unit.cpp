/*
 * Keeps what all fighters share and passes ticks and messages to the current state, which decides
 * the behaviour. Hits run through takeDamage, which scales them and ends in the subclass's addHp.
 * Buffs change the percentages in bonus_, which the subclasses' getters apply on each read.
 * Fighters retain their targets and teammates, so they can hold each other until releaseOtherUnits
 * lets go.
 */
#include "fight/units/fight_unit.h"

#include <algorithm>
#include <utility>

#include "data/game_info.h"
#include "fight/dice.h"
#include "fight/field.h"
#include "fight/fight_messages.h"
#include "fight/retained_list.h"
#include "fight/units/additional_effect.h"
#include "fight/units/skill_damage.h"
#include "fight/units/unit_state.h"

namespace tolvar {
namespace {

constexpr float kWarningMargin = 280;
/// The defence that turns away half of a hit.
constexpr int kHalvingDefence = 6500;
constexpr int kMostReduction = 90;
constexpr int kDamageSpreadPercent = 3;
/// Leaves room to add two values.
constexpr long long kLargestValue = 1'000'000'000;

}  // namespace

FightUnit::FightUnit(int indexPos) : indexPos_(indexPos), size_{kBlockSize.width, kBlockSize.height} {}

FightUnit::~FightUnit() = default;

int FightUnit::percentOf(long long value, int percent) {
  const long long bounded = std::clamp(value, -kLargestValue, kLargestValue);
  // Bounding the value first keeps the product within long long. The result truncates: 7 at 150
  // percent gives 10.
  return static_cast<int>(std::clamp(bounded * percent / 100, -kLargestValue, kLargestValue));
}

int FightUnit::reductionWith(int points) const {
  const long long defence = getDef();
  // Debuffs can drive the defence below 0, but must not bring the divisor to 0.
  const auto fromDefence = defence > -kHalvingDefence ? defence * 100 / (defence + kHalvingDefence) : 0;
  // A defence of 1625 gives 162500 / 8125 = 20 percent, and 50 points make it 70. The lower bound
  // keeps debuffs from enlarging a hit.
  return std::clamp(static_cast<int>(fromDefence) + bonus_.extraDamageReduce + points, 0, kMostReduction);
}

void FightUnit::takeDamage(int amount, FightUnit* attacker, bool isSkill) {
  // An amount of 0 or less skips the scaling, so a negative one reaches addHp as a gain.
  if (amount > 0) {
    if (attacker) amount = percentOf(amount, attacker->getDamageIncrease());
    amount = percentOf(amount, 100 - getDamageReduce(attacker, isSkill));
  }
  const int spread = dice::below(2 * kDamageSpreadPercent + 1) - kDamageSpreadPercent;
  // A hit of 200 at an increase of 120 and a reduction of 50 becomes 240, then 120, and with a
  // spread of 3 it is 116. addHp then halves it.
  const float loss = static_cast<float>(amount) * (1 - static_cast<float>(spread) * 0.01F);
  addHp(-static_cast<int>(loss), isSkill, true);
}

void FightUnit::addHpMaxPct(int amount) {
  const int oldMax = getHpMax();
  bonus_.hpMaxPct += amount;
  const int newMax = getHpMax();
  // A hero at full HP grows with its maximum: 1000 becomes 1200 at +20. Taking the 20 back passes
  // 200 to addHp, which cuts the sum of 1400 to 1000. A wounded hero below the new maximum keeps
  // its HP.
  if (hp_ == oldMax && newMax > oldMax) {
    addHp(newMax - hp_, false, false);
  } else if (hp_ > newMax) {
    addHp(hp_ - newMax, false, false);  // A gain, which is cut to the new maximum.
  }
}

void FightUnit::setPosition(engine::Point position) {
  if (position == position_) return;
  position_ = position;
  report(&FightUnitListener::moveFightUnitHandler, this, position);
}

engine::Rect FightUnit::getRectWithMargin(float margin) const {
  return {position_ - engine::Point{margin, margin}, {size_.width + 2 * margin, size_.height + 2 * margin}};
}

engine::Point FightUnit::getCenterPosition() const { return position_ + size_.center(); }

engine::Rect FightUnit::getAttackRect() const {
  const auto distance = static_cast<float>(getAtkd());
  // Leaves off one unit at the back. At x = 100, width 50 and distance 40, the area spans 101 to
  // 190 facing right and 60 to 149 facing left.
  const float x = flipped_ ? position_.x - distance : position_.x + 1;
  return {{x, position_.y - distance}, {distance + size_.width - 1, size_.height + 2 * distance}};
}

engine::Rect FightUnit::getWarningRect() const { return getRectWithMargin(kWarningMargin); }

void FightUnit::flip(bool flipped) {
  if (flipped == flipped_) return;
  flipped_ = flipped;
  report(&FightUnitListener::flipFightUnitHandler, this, flipped);
}

void FightUnit::face(float x) {
  if (x != position_.x) flip(x < position_.x);
}

void FightUnit::changeAnimation(const std::string& name) {
  report(&FightUnitListener::changeAnimationHandler, this, name);
}

void FightUnit::setTarget(FightUnit* target, bool commanded) {
  commanded_ = commanded;
  // Keeps the old target alive for the report, since target_ may have held the last reference.
  const engine::Retained<FightUnit> old = target_;
  target_ = target;
  report(&FightUnitListener::setTargetHandler, this, old.get(), target);
}

void FightUnit::setPosMoveTo(engine::Point point, bool commanded) {
  posMoveTo_ = point;
  commanded_ = commanded;
  report(&FightUnitListener::setTargetPosHandler, this, point);
}

void FightUnit::resetTeam() {
  if (teamType_ == FightUnitTeamType::None) return;
  // The other member goes first, as clearing teammate_ loses the way to it.
  if (teammate_) {
    teammate_->setTeamType(FightUnitTeamType::None);
    teammate_->setTeammate(nullptr);
  }
  setTeamType(FightUnitTeamType::None);
  setTeammate(nullptr);
}

void FightUnit::addAdditionalEffect(int id, FightUnit* caster, int durationMs, int intervalMs, int value) {
  const AdditionalEffectInfo* info = GameInfo::sharedInfo()->getAdditionalEffectInfo(id);
  if (!info) return;
  const auto ofSameGroup = [info](const AdditionalEffect& held) { return held.getGroup() == info->getGroup(); };
  // The old effect must take its value off before the new one is applied. Adding an id again
  // replaces it too, so ids stay unique in the list.
  if (const AdditionalEffect* held = retained_list::first(effects_, ofSameGroup)) {
    removeAdditionalEffect(held->getId());
  }
  AdditionalEffect* effect = AdditionalEffect::create(id, caster, durationMs, intervalMs, value);
  effect->onStart(this);
  effects_.emplace_back(effect);
  report(&FightUnitListener::addAdditionalEffectHandler, this, id);
}

void FightUnit::removeAdditionalEffect(int id) {
  const engine::Retained<AdditionalEffect> effect = additionalEffectById(id);
  if (!effect) return;
  // Runs while the effect is still listed; the unit's own report follows once it is gone.
  effect->onStop(this);
  retained_list::remove(effects_, effect.get());
  report(&FightUnitListener::removeAdditionalEffectHandler, this, id);
}

AdditionalEffect* FightUnit::additionalEffectById(int id) const {
  return retained_list::first(effects_, [id](const AdditionalEffect& held) { return held.getId() == id; });
}

void FightUnit::clearAdditionalEffect() { effects_.clear(); }

void FightUnit::addSkillDamage(SkillDamage* damage) {
  if (damage && !retained_list::holds(skillDamages_, damage)) skillDamages_.emplace_back(damage);
}

void FightUnit::removeSkillDamage(SkillDamage* damage) { retained_list::remove(skillDamages_, damage); }

SkillDamage* FightUnit::skillDamageByIndex(int index) const { return retained_list::at(skillDamages_, index); }

void FightUnit::clearSkillDamage() { skillDamages_.clear(); }

void FightUnit::tick(float dt, Fight* fight) {
  if (state_) state_->onGameTick(dt, this, fight);
}

int FightUnit::onMessage(FightUnitMessage* message, Fight* fight) {
  return state_ && message ? state_->onMessage(message, this, fight) : kNotHandled;
}

void FightUnit::setState(UnitState* state) {
  // The old state is still current during its onExit, the new one already during its onEnter.
  // Setting the current state again leaves and re-enters it.
  if (state_) state_->onExit(this);
  state_ = state;
  if (state_) state_->onEnter(this);
}

void FightUnit::pushState(UnitState* state) {
  stateStack_.push_back(state_);
  setState(state);
}

void FightUnit::popState() {
  if (!stateStack_.empty()) popAndSetState(stateStack_.back());
}

// Discards the saved state and enters the given one, so an interruption can end somewhere other
// than where it began.
void FightUnit::popAndSetState(UnitState* state) {
  if (stateStack_.empty()) return;
  stateStack_.pop_back();
  setState(state);
}

void FightUnit::reset() {
  timer_ = 0;
  state_ = fallback_states::standBy();
  stateStack_.clear();
  // Needed because clearAdditionalEffect does not take the buffs' values back.
  bonus_ = {};
  setTarget(nullptr, false);
  releaseOtherUnits();
}

void FightUnit::releaseOtherUnits() {
  target_ = nullptr;
  teammate_ = nullptr;
  teamType_ = FightUnitTeamType::None;
  // Effects retain their casters, so they can keep fighters alive too.
  clearAdditionalEffect();
  clearSkillDamage();
}

}  // namespace tolvar
