/*
 * Builds a hero from its record and keeps its HP and SP within their bounds. create hands the new
 * object to initWithHeroState, whose refusal turns into null. Afterwards the two values change
 * through addHp and addSp, which report to the listeners.
 */
#include "fight/units/fight_hero.h"

#include <algorithm>

#include "fight/field.h"
#include "fight/units/unit_state.h"

namespace tolvar {
namespace {

constexpr int kMeleeDistance = 40;
constexpr int kRangedDistance = 260;
constexpr int kCharmAtkPerLevel = 3;

}  // namespace

FightHero::FightHero() : FightUnit(kHeroCell) {}

FightHero* FightHero::create(HeroState* record, UnitState* startState) {
  FightHero* hero = engine::make<FightHero>();
  return hero->initWithHeroState(record, startState) ? hero : nullptr;
}

bool FightHero::initWithHeroState(HeroState* record, UnitState* startState) {
  if (!record) return false;
  record_ = record;
  hp_ = record->getHp();
  // Integer division: 75 SP start as 37.
  const int halfSp = record->getSp() / 2;  // in whole points
  sp_ = static_cast<float>(halfSp);
  setState(startState ? startState : fallback_states::standBy());
  return true;
}

int FightHero::getAtkd() const { return percentOf(isRanged() ? kRangedDistance : kMeleeDistance, bonus_.atkdPct); }

int FightHero::getCharmAtk() const { return record_->getTotalInt() + kCharmAtkPerLevel * record_->getLv(); }

void FightHero::addHp(int delta, bool isSkill, bool showNumber) {
  // A hit of 101 costs 50 and one of 1 costs nothing, as the division truncates toward zero.
  const int change = delta >= 0 ? delta : delta / 2;
  const long long sum = static_cast<long long>(hp_) + change;
  if (sum <= 0) report(&FightUnitListener::dieFightUnitHandler, this);
  // Only a hit kills: a maximum debuffed to nothing would leave a corpse that nobody was told of.
  hp_ = sum <= 0 ? 0 : static_cast<int>(std::min<long long>(sum, std::max(getHpMax(), 1)));
  report(&FightUnitListener::addHpFightUnitHandler, this, change, isSkill, showNumber);
}

void FightHero::addSp(float delta) {
  sp_ = std::max(0.0F, std::min(sp_ + delta, static_cast<float>(getSpMax())));
  // Reports the requested change in whole points, not the part that fitted: 0.5 goes into sp_ but
  // is reported as 0.
  report(&FightUnitListener::addSpFightHeroHandler, this, static_cast<int>(delta));
}

}  // namespace tolvar
