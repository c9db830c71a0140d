#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "fight/army.h"
#include "fight/fight_messages.h"
#include "tests/fight/fight_log.h"
#include "tests/paths.h"

namespace tolvar::test {

using testing::ElementsAre;
using testing::IsEmpty;

struct Troop {
  int cell;
  int code = 11;  ///< Type x 10 + rank.
  int count = 100;
};

struct Host {
  std::vector<Troop> troops = {};
  std::vector<int> skills = {};
  int strength = 100;
};

/// A fight over small tables with round numbers, and dice that always show the middle of the damage spread.
///
/// A soldier has 50 hit points, attack 100, speed 100 and a second between attacks; only rank 4 has a defence (6500).
/// A hero is of level 0 with 1600 hit points, intelligence 200, leadership 50 and 200 SP, half of it ready.
class FightFixture : public testing::Test {
 protected:
  static constexpr float kTick = FightState::kTickSeconds;
  static constexpr FightUnitSideType kOwn = FightUnitSideType::Offence;
  static constexpr FightUnitSideType kFoe = FightUnitSideType::Defence;

  FightFixture();
  ~FightFixture() override;

  /// Adds a row of blank-separated "key=value" entries to a table such as "SkillInfo".
  void addRow(const std::string& table, int id, const std::string& entries);
  /// An active skill with one region of 160 x 80 that reaches the whole field, unless the entries say otherwise.
  void addSkill(int id, const std::string& entries);

  void deploy(const Host& own, const Host& foe, FightType type = FightType::Battle, int effect = 0);
  /// Deploys and skips the opening. The defence is not sent forward.
  void begin(const Host& own, const Host& foe);
  void ticks(int count);
  void run(float seconds) { ticks(static_cast<int>(std::lround(seconds / kTick))); }
  template <class Condition>
  bool runUntil(Condition condition, int mostTicks = 6000) {
    while (!condition() && mostTicks-- > 0) ticks(1);
    return condition();
  }

  FightUnit* own(int cell) const { return fight->offenceUnitByPosIndex(cell); }
  FightUnit* foe(int cell) const { return fight->deffenceUnitByPosIndex(cell); }
  FightHero* hero() const { return fight->getOffenceHero(); }
  int tap(engine::Point point) { return fight->onMessage(FMClick::create(point)); }
  int tap(const FightUnit* unit) { return tap(unit->getCenterPosition()); }
  int press(int skillId, int menuIndex = 0) {
    return fight->onMessage(FMUseSkill::create(Skill::create(skillId, menuIndex)));
  }
  void kill(FightUnit* unit) { unit->onMessage(FUMDamage::create(100'000'000, nullptr, true), fight); }

  FightLog log;
  engine::Retained<FightState> fight;

 private:
  TempDir content_;
  std::map<std::string, std::string> tables_;
};

}  // namespace tolvar::test
