// Plays the sample chapter with the real fight rules and the sandbox's opponents and rewards, without any screen.
#include "data/game_info.h"
#include "engine/base/random.h"
#include "fight/army.h"
#include "fight/fight_messages.h"
#include "fight/fight_state.h"
#include "fight/skills/skill.h"
#include "net/game_state.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/opponents.h"
#include "screens/campaign/face_off/face_off.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

constexpr int kTicksPerSecond = 20;
constexpr int kLongestFight = 600;
constexpr int kLastCity = 605;
constexpr int kGrownCells = 3;
constexpr int kMostFights = 45;  // For thirty cities.

class Balance : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    signIn(sandbox::Stage::Graduate, [](sandbox::Player& lord) { lord.cityGrades.clear(); });
    engine::seedRandom(1);
  }

  /// Heals the last hero and fills the ranks with soldiers of the rank that suits `soldierLevel`.
  void refit(int soldierLevel, int cells) {
    server->editWorld([&](sandbox::World& world) {
      sandbox::Player& lord = world.player(playerId);
      sandbox::Hero& hero = lord.heroes.back();
      hero.wounds = 0;
      hero.formation = sandbox::spreadSoldiers(sandbox::HeroStats(world.tables, hero).capacity, cells,
                                               sandbox::soldierMix(soldierLevel, 0));
      lord.food = 100000;
    });
  }

  /// Answers the city's best grade so far; 0 while it has never been won.
  int attack(int cityId) {
    GameState* state = GameState::shareState();
    const engine::Retained<FightState> fight = deployFight(openFight(cityId));
    command(*fight);
    const bool won = fight->getStateValue() == FightStateValue::Won;
    std::string fallen;
    for (int cell = 0; cell < rules::kFormationCells; ++cell) {
      FightUnit* unit = fight->offenceUnitByPosIndex(cell);
      const int left = unit && unit->isAlive() && unit->asPhalanx() ? unit->asPhalanx()->getSoldierCount() : 0;
      fallen += (cell ? "," : "") + std::to_string(formation_[cell].second - left);
    }
    const std::string none = "0,0,0,0,0,0,0,0,0";
    state->doBattleFinished(state->getPlayerId(), cityId, won, heroId_, fallen, 1, none, none, nullptr, nullptr);
    settle();
    // The lottery's multiplier is left out, so that this is the slowest progress that a player can make.
    server->editPlayer(playerId, [](sandbox::Player& lord) { lord.fight.drawnCard = 1; });
    if (won) state->doBattleFinishedConfirm(nullptr, nullptr);
    settle();
    return player().cityGrades[cityId];
  }

 private:
  FightParams* openFight(int cityId) {
    GameState* state = GameState::shareState();
    state->doLoadInfoPlayerHeroList(nullptr, nullptr);
    settle();
    const engine::Retained<HeroState> hero = freeHeroes(state->getMapPlayerHeroList()).back();
    heroId_ = hero->getUuid();
    engine::Retained<HeroState> defender;
    HeroFormation defence;
    int comboRate = 0;
    state->doLoadInfoPlayerPhalanx(nullptr, [&](int, PhalanxMap* all) { formation_ = all->at(heroId_); });
    state->doGetBattleFightInfo(state->getPlayerId(), cityId, nullptr, [&](int, HeroState* enemy, NPCState* army) {
      defender = enemy;
      if (army) defence = formationOf(*army);
    });
    state->doBattleFightStart(state->getPlayerId(), cityId, heroId_, nullptr,
                              [&](int, auto*, int rate, int) { comboRate = rate; });
    settle();
    if (!defender) throw std::runtime_error("city " + std::to_string(cityId) + " is not open");
    auto* params = engine::make<FightParams>();
    params->initWithParams(FightType::Battle, state->getPlayerState(), nullptr, hero, nullptr,
                           phalanxesOf(1, formation_), "", defender, nullptr, phalanxesOf(2, defence), comboRate,
                           comboRate);
    return params;
  }

  /// The plainest generalship: everybody forward, and the hero's first skill at the enemy's hero whenever it is ready.
  static void command(FightState& fight) {
    fight.run();
    while (fight.getStateValue() == FightStateValue::Opening) fight.tick(FightState::kTickSeconds);
    fight.onMessage(FMForward::create());
    for (int seconds = 0; !fight.isDecided() && seconds < kLongestFight; ++seconds) {
      if (fight.getOffenceHero()->isAlive() && fight.getSkillCountdown(0) == 0) {
        fight.onMessage(FMUseSkill::create(Skill::create(fight.getSkillIdByMenuIndex(0), 0)));
      }
      if (fight.getStateValue() == FightStateValue::SelectingTarget) {
        fight.onMessage(FMClick::create(fight.getDeffenceHero()->getCenterPosition()));
      }
      if (fight.getStateValue() == FightStateValue::SelectingTarget) fight.exitSelectTargetMode();
      for (int tick = 0; tick < kTicksPerSecond; ++tick) fight.tick(FightState::kTickSeconds);
    }
    fight.pause();
  }

  int heroId_ = 0;
  HeroFormation formation_{};
};

TEST_F(Balance, TheTutorialsArmyTakesTheFirstBattleButNeverTheThrone) {
  for (int city = 101; city <= 105; ++city) {
    refit(1, 1);
    EXPECT_GE(attack(city), rules::kPassingGrade) << city;
  }
  editPlayer([](sandbox::Player& lord) {
    lord.level = lord.heroes.back().level = GameInfo::sharedInfo()->getBattleCityInfo(kLastCity)->getOpenCityLevel();
    for (const auto& [id, city] : GameInfo::sharedInfo()->getBattleCityInfoList()) lord.cityGrades[id] = 2;
    lord.cityGrades.erase(kLastCity);
  });
  refit(player().level, kGrownCells);
  EXPECT_EQ(attack(kLastCity), 0) << "levels and soldiers alone are not enough";
}

TEST_F(Balance, AnArmyThatGrowsTakesTheChapterWithLittleRepetition) {
  const int firstQuality = player().heroes.back().quality;
  int fights = 0;
  int lastWon = 0;
  for (const auto& [id, city] : GameInfo::sharedInfo()->getBattleCityInfoList()) {
    // The hero is promoted once after each battle, and has no equipment, training or learnt skill.
    const int battlesWon = city->getBattleID() - 10001;
    editPlayer([&](sandbox::Player& lord) { lord.heroes.back().quality = firstQuality + battlesWon; });
    while (player().cityGrades[id] < rules::kPassingGrade) {
      ASSERT_LT(fights++, kMostFights) << "stuck at city " << id;
      refit(player().level, kGrownCells);
      attack(player().level >= city->getOpenCityLevel() ? id : lastWon);
    }
    lastWon = id;
  }
}

}  // namespace
}  // namespace tolvar::test
