/*
 * Keeps the model of one fight: units by side, skills, bullets, side-wide states, the selection
 * and the current phase. `create` enlists the units and learns the heroes' skills; after `run` the
 * scheduler calls `tick`, which leaves the work to the controller, and the controller calls back
 * into the methods here. Changes are reported to listeners, at a point in each method that fixes
 * what they find when they ask the fight. Once won or lost, the phase no longer changes.
 */
#include "fight/fight_state.h"

#include <algorithm>
#include <utility>

#include "data/game_info.h"
#include "engine/base/scheduler.h"
#include "fight/dice.h"
#include "fight/fight_controller.h"

namespace tolvar {
namespace {

constexpr float kStageSeconds = 1;
constexpr float kTauntSeconds = 2.5F;
constexpr float kDefenceWaitSeconds = 3;
constexpr float kSkillCooldownSeconds = 6;
constexpr int kStrengthPerConquestBonus = 60;

// Tells whether `later` should replace the current pick: heroes come first, then phalanxes from
// high to low rank and type, and summon slots last. Rank 3 with type 1 thus goes before rank 2
// with type 4. Equal kinds are settled by dice, so the answer can differ between calls and must
// not serve as a comparator for `std::sort`.
bool goesBefore(FightUnit* later, FightUnit* pick) {
  if (later->asHero()) return true;
  if (pick->asHero() || later->isSummonSlot()) return false;
  if (pick->isSummonSlot()) return true;
  const auto kindOf = [](FightUnit* unit) {
    return std::pair(unit->asPhalanx()->getSoldierRank(), unit->asPhalanx()->getSoldierType());
  };
  return kindOf(later) != kindOf(pick) ? kindOf(later) > kindOf(pick) : dice::below(100) > 50;
}

}  // namespace

FightState* FightState::create(engine::Array* offenceUnits, engine::Array* defenceUnits, FightParams* params,
                               FightController* controller) {
  auto* fight = engine::make<FightState>();
  return fight->initWithParams(offenceUnits, defenceUnits, params, controller) ? fight : nullptr;
}

// The scheduler drops the tick of a target that dies.
FightState::~FightState() {
  // Units that retain each other would otherwise keep each other alive after the fight is gone.
  for (FightUnit* unit : allUnits_) unit->releaseOtherUnits();
}

// Needs both arrays, the params and a hero on each side. The heroes are checked before the skills
// are learnt because `learnSkills` uses them unchecked; by then both arrays have been emptied.
bool FightState::initWithParams(engine::Array* offenceUnits, engine::Array* defenceUnits, FightParams* params,
                                FightController* controller) {
  if (!offenceUnits || !defenceUnits || !params) return false;
  params_ = params;
  controller_ = controller ? controller : FightController::sharedController();
  enlist(kOffence, *offenceUnits);
  enlist(kDefence, *defenceUnits);
  if (!getOffenceHero() || !getDeffenceHero()) return false;
  for (const FightUnitSideType side : kBothSides) learnSkills(side);
  // New entries are 0, so every skill is ready at the start.
  skillCountdowns_.resize(getOffenceHero()->getHeroState()->getVecSkillId().size());
  addDefenceBonus();
  value_ = FightStateValue::Opening;
  return true;
}

void FightState::enlist(FightUnitSideType side, engine::Array& units) {
  std::vector<FightUnit*> waiting = units.all<FightUnit>();
  while (!waiting.empty()) {
    FightUnit* pick = nullptr;
    for (FightUnit* unit : waiting) {
      if (!pick || goesBefore(unit, pick)) pick = unit;
    }
    // `waiting` holds plain pointers, so it is the array that keeps the units alive until the
    // side's list retains them. That is why `units` is cleared only at the end.
    std::erase(waiting, pick);
    sideOf(side).units.emplace_back(pick);
    allUnits_.emplace_back(pick);
    if (!heroOf(side)) sideOf(side).hero = pick->asHero();
  }
  units.clear();
}

void FightState::learnSkills(FightUnitSideType side) {
  for (const int id : heroOf(side)->getHeroState()->getVecSkillId()) {
    // An id of 0 is an empty place. From the ids 7, 0, 9 the side keeps 7, 9, so index 1 means 9.
    if (id == 0) continue;
    sideOf(side).skillIds.push_back(id);
    const SkillInfo* row = GameInfo::sharedInfo()->getSkillInfo(id);
    if (row && row->getSkillCategory() == SkillCategory::Passive)
      addFightGlobalState(side, row->getFightGlobalStateId(), 0);
  }
}

void FightState::addDefenceBonus() {
  if (getFightType() == FightType::Player) {
    addFightGlobalState(kDefence, global_state_id::kCityDefence, params_->getEffect());
  } else if (getFightType() == FightType::Conquest) {
    const int strength = getDeffenceHero()->getHeroState()->getTotalStr();
    // Whole division: a strength of 150 gives 2, and below 60 the state is added with the value 0.
    addFightGlobalState(kDefence, global_state_id::kConquestDefence, strength / kStrengthPerConquestBonus);
  }
}

void FightState::run() {
  engine::Scheduler::shared().schedule(this, &FightState::tick, kTickSeconds);
  running_ = true;
}

void FightState::pause() {
  running_ = false;
  engine::Scheduler::shared().unschedule(this, &FightState::tick);
}

void FightState::tick(float dt) {
  // A listener may drop the last outside reference in the middle of a tick; without this one the
  // controller would go on with a destroyed fight.
  const engine::Retained<FightState> outlivesItsListeners = this;
  controller_->tick(dt, this);
}

int FightState::onMessage(FightMessage* message) {
  return message ? controller_->onMessage(message, this) : kNotHandled;
}

// The first result stands: if the last units of both sides fall in one tick, the death handled
// first decides.
bool FightState::changeValue(FightStateValue value) {
  if (isDecided()) return false;
  value_ = value;
  return true;
}

void FightState::setDefianceStage(FightDefianceStage stage) {
  const bool taunt = stage == defiance_stage::kOffenceTaunt || stage == defiance_stage::kDefenceTaunt;
  countdown_ = taunt ? kTauntSeconds : kStageSeconds;
  // Listeners get the new stage as an argument, while the fight itself still answers with the old
  // one.
  report(&FightStateListener::setFightDefianceStageHandler, stage);
  defianceStage_ = stage;
}

void FightState::start() {
  if (changeValue(FightStateValue::Fighting)) countdown_ = kDefenceWaitSeconds;
}

bool FightState::win() {
  if (!changeValue(FightStateValue::Won)) return false;
  report(&FightStateListener::winHandler);
  return true;
}

bool FightState::lose() {
  if (!changeValue(FightStateValue::Lost)) return false;
  report(&FightStateListener::loseHandler);
  return true;
}

FightUnit* FightState::unitInCell(FightUnitSideType side, int cell) const {
  return retained_list::first(unitsOf(side), [cell](const FightUnit& unit) { return unit.getIndexPos() == cell; });
}

FightUnit* FightState::getSummonedUnit(FightUnitSideType side) const {
  return retained_list::first(unitsOf(side), [](const FightUnit& unit) { return unit.isSummonSlot(); });
}

int FightState::aliveUnitCountOf(FightUnitSideType side) const {
  return static_cast<int>(std::ranges::count_if(unitsOf(side), [](const FightUnit* unit) { return unit->isAlive(); }));
}

// Heroes and fallen phalanxes add nothing.
int FightState::soldierCountOf(FightUnitSideType side) const {
  int count = 0;
  for (FightUnit* unit : unitsOf(side)) {
    if (unit->isAlive() && unit->asPhalanx()) count += unit->asPhalanx()->getSoldierCount();
  }
  return count;
}

bool FightState::isAnyoneIn(const engine::Rect& rect) const {
  return std::ranges::any_of(
      allUnits_, [&](const FightUnit* unit) { return unit->isAlive() && unit->getRect().intersects(rect); });
}

// Works as a switch: selecting the selected unit again clears the selection. Listeners are told on
// each call, with null when nothing is selected.
void FightState::select(FightUnit* unit) {
  selectedUnit_ = unit == selectedUnit_ ? nullptr : unit;
  report(&FightStateListener::selectionChangedHandler, selectedUnit_);
}

void FightState::addSkill(Skill* skill) {
  if (!skill || !skill->getCaster()) return;
  skills_.emplace_back(skill);
  report(&FightStateListener::addSkillHandler, skill);
  // Reported first, so that a view can already listen to the skill when it starts.
  skill->onStart(this);
  if (skill->getCaster()->getSideType() == kOffence) resetSkillCountdown(skill->getSkillMenuIndex());
}

void FightState::removeSkill(Skill* skill) {
  if (!retained_list::holds(skills_, skill)) return;
  // The list may hold the last reference, and the skill is still needed for `onStop` and the
  // report. As it leaves the list first, a second removal from within `onStop` ends at the check
  // above.
  const engine::Retained<Skill> removed = skill;
  retained_list::remove(skills_, skill);
  skill->onStop(this);
  report(&FightStateListener::removeSkillHandler, skill);
}

void FightState::enterSelectTargetMode() {
  if (changeValue(FightStateValue::SelectingTarget)) report(&FightStateListener::enterSelectTargetModeHandler);
}

void FightState::exitSelectTargetMode() {
  if (value_ != FightStateValue::SelectingTarget) return;
  value_ = FightStateValue::Fighting;
  report(&FightStateListener::exitSelectTargetModeHandler);
}

int FightState::getSkillIdByMenuIndex(int i) const {
  const std::vector<int>& ids = getVecSkillId(kOffence);
  return i >= 0 && i < std::ssize(ids) ? ids[i] : 0;
}

// The share of the cooldown still to run, in percent: 1.5 s of 6 give 25. Fractions are cut off,
// so the last 0.06 s already read as 0. An unknown index also gives 0.
int FightState::getSkillCountdown(int i) const {
  const float seconds = i >= 0 && i < std::ssize(skillCountdowns_) ? skillCountdowns_[i] : 0;
  return static_cast<int>(seconds * 100 / kSkillCooldownSeconds);
}

void FightState::resetSkillCountdown(int i) {
  if (i >= 0 && i < std::ssize(skillCountdowns_)) skillCountdowns_[i] = kSkillCooldownSeconds;
}

void FightState::countdownSkill(float dt) {
  for (float& seconds : skillCountdowns_) seconds = std::max(0.0F, seconds - dt);
}

void FightState::addBullet(BulletState* bullet) {
  if (!bullet || retained_list::holds(bullets_, bullet)) return;
  bullets_.emplace_back(bullet);
  report(&FightStateListener::addBulletHandler, bullet);
  bullet->onStart();
}

void FightState::removeBullet(BulletState* bullet) {
  if (!retained_list::holds(bullets_, bullet)) return;
  const engine::Retained<BulletState> removed = bullet;
  // Unlike a skill, the bullet is still in the list while it stops.
  bullet->onStop();
  retained_list::remove(bullets_, bullet);
  report(&FightStateListener::removeBulletHandler, bullet);
}

void FightState::addFightGlobalState(FightUnitSideType side, int id, int value) {
  // The first state with an id wins. The defence bonus comes after the passive skills, so it is
  // dropped if one of them has already brought the same id.
  if (side == FightUnitSideType::None || hasFightGlobalState(side, id)) return;
  FightGlobalState* state = FightGlobalState::create(id, value);
  sideOf(side).globalStates.emplace_back(state);
  state->onStart(side, this);
  report(&FightStateListener::addFightGlobalStateHandler, side, id);
}

void FightState::removeFightGlobalState(FightUnitSideType side, int id) {
  // Retained because taking it off the list may release the last reference.
  const engine::Retained<FightGlobalState> state = fightGlobalStateById(side, id);
  if (!state) return;
  state->onStop(side, this);
  retained_list::remove(sideOf(side).globalStates, state.get());
  report(&FightStateListener::removeFightGlobalStateHandler, side, id);
}

FightGlobalState* FightState::fightGlobalStateById(FightUnitSideType side, int id) const {
  return retained_list::first(sideOf(side).globalStates,
                              [id](const FightGlobalState& state) { return state.getId() == id; });
}

std::vector<int> FightState::keysOfFightGlobalState(FightUnitSideType side) const {
  std::vector<int> ids;
  for (const FightGlobalState* state : sideOf(side).globalStates) ids.push_back(state->getId());
  return ids;
}

// Applies the states of the unit's own side, in the order they were added.
void FightState::effectFightGlobalStateToFightUnit(FightUnit* unit) {
  for (FightGlobalState* state : sideOf(unit->getSideType()).globalStates) state->effect(unit, this);
}

int FightState::getPlayerId() const { return params_->getPlayerState() ? params_->getPlayerState()->getUuid() : 0; }

}  // namespace tolvar
