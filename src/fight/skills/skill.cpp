/*
 * Keeps the running state of one cast and turns its table row's times, offsets and formulas into
 * usable values. Initialisation sizes the regions and picks a strategy by skill type; after that,
 * start, tick and stop are passed on to the strategy together with the skill itself. Strategies
 * are shared between casts, so whatever belongs to a single cast has to live here. Region numbers
 * must be below the region count, as they index the list directly.
 */
#include "fight/skills/skill.h"

#include <algorithm>

#include "data/game_info.h"
#include "fight/retained_list.h"
#include "fight/skills/formula.h"
#include "fight/skills/skill_kinds.h"
#include "fight/units/fight_hero.h"

namespace tolvar {
namespace {

SkillEffect* strategyOf(SkillType type) {
  switch (type) {
    case SkillType::SingleTargetNoFlightPath:
      return SESingleTargetNoFlightPath::sharedEffect();
    case SkillType::SingleTargetFlightPath:
      return SESingleTargetFlightPath::sharedEffect();
    case SkillType::FlightPathCollision:
      return SEFlightPathCollision::sharedEffect();
    case SkillType::TargetBasedScope:
      return SETargetBasedScope::sharedEffect();
    case SkillType::PositionBasedScope:
      return SEPositionBasedScope::sharedEffect();
    case SkillType::Summon:
      return SESummon::sharedEffect();
    case SkillType::Trap:
      return SETrap::sharedEffect();
    // Without a strategy the skill still exists, but its start, tick and stop do nothing.
    default:
      return nullptr;
  }
}

FormulaValues formulaValuesOf(const FightHero* hero) {
  // With no hero all values stay 0, so a formula of plain numbers still works.
  if (!hero) return {};
  const HeroState& record = *hero->getHeroState();
  return {.strAtk = hero->getAtk(),
          .intAtk = hero->getCharmAtk(),
          .str = record.getTotalStr(),
          .intelligence = record.getTotalInt(),
          .lv = record.getLv(),
          .lead = record.getTotalLead()};
}

}  // namespace

bool Skill::initWithSkillState(int /*skillId*/, int skillBarIndex) {
  // The row was found by the id on construction.
  menuIndex_ = skillBarIndex;
  // Replaces all regions with fresh ones. A row without offsets yields no regions, and then both
  // "all regions" tests are true at once.
  regions_.assign(getVecRelativePosition().size(), {});
  strategy_ = strategyOf(getSkillType());
  return true;
}

Skill* Skill::create(int skillId, int skillBarIndex) {
  if (!GameInfo::sharedInfo()->getSkillInfo(skillId)) return nullptr;
  auto* skill = engine::make<Skill>(skillId);
  return skill->initWithSkillState(skillId, skillBarIndex) ? skill : nullptr;
}

// Builds a skill that joins no fight, just to evaluate the row's formulas for a hero outside one.
Skill* Skill::castBy(int skillId, HeroState* hero) {
  auto* skill = engine::make<Skill>(skillId);
  skill->initWithSkillState(skillId, kNoMenuIndex);
  skill->setCaster(FightHero::create(hero));
  return skill;
}

void Skill::onStart(Fight* fight) {
  if (strategy_) strategy_->onStart(this, fight);
}

void Skill::tick(float dt, Fight* fight) {
  if (strategy_) strategy_->tick(dt, this, fight);
}

void Skill::onStop(Fight* fight) {
  if (strategy_) strategy_->onStop(this, fight);
}

float Skill::getStartTimeByIndex(unsigned i) const {
  const std::vector<int>& times = getVecStartTime();
  return i < times.size() ? secondsOf(times[i]) : 0;
}

engine::Point Skill::getRelativePosByIndex(unsigned i) const {
  const std::vector<engine::Point>& offsets = getVecRelativePosition();
  return i < offsets.size() ? offsets[i] : engine::Point{};
}

float Skill::_parseExpression(const FightHero* hero, const std::string& text) {
  return evaluateFormula(text, formulaValuesOf(hero));
}

int Skill::evaluate(const std::string& formula) const {
  return formulaResultToInt(_parseExpression(caster_ ? caster_->asHero() : nullptr, formula));
}

unsigned Skill::getSoldierCount() const {
  // The clamp must come before the cast: a result of -3 would otherwise wrap round to a huge
  // unsigned count.
  return static_cast<unsigned>(std::max(0, evaluate(info().getSoldierCount())));
}

void Skill::setTotalTime(float seconds) { totalTime_ = std::max(totalTime_, seconds); }

void Skill::setPosition(unsigned i, engine::Point position) {
  // Stored before the report, so a listener that asks the skill for its position gets the new one.
  regions_[i].position = position;
  report(&SkillListener::moveHandler, i, position);
}

bool Skill::isAllRegionStarted() const { return std::ranges::all_of(regions_, &EffectRegion::started); }

bool Skill::isAllRegionFinished() const { return std::ranges::all_of(regions_, &EffectRegion::finished); }

float Skill::getNextEffectTime(unsigned i) const {
  // Starts at 0.5 s with an interval of 0.2 s: the first action is due at 0.5 s, and after two
  // actions the next is due at 0.9 s.
  return getStartTimeByIndex(i) + static_cast<float>(getRegionTimes(i)) * getInterval();
}

void Skill::removeEffectedFightUnit(unsigned i, const FightUnit* unit) {
  // Drops every entry of this unit; adding does not look for duplicates, so one removal also
  // undoes repeated adds.
  retained_list::remove(regions_[i].affected, unit);
}

FightUnit* Skill::effectedFightUnitByIndex(unsigned i, int index) const {
  return retained_list::at(regions_[i].affected, index);
}

bool Skill::isFightUnitEffected(unsigned i, const FightUnit* unit) const {
  return retained_list::holds(regions_[i].affected, unit);
}

void Skill::towardLeft(bool left) {
  // Listeners hear only of real changes of side, not of each call.
  if (left == towardLeft_) return;
  towardLeft_ = left;
  report(&SkillListener::towardLeftHandler, this, left);
}

}  // namespace tolvar
