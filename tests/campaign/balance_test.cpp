// Plays the sample chapter with the real fight rules and the sandbox's opponents and rewards, without any screen.
#include "data/game_info.h"
#include "engine/base/random.h"
#include "fight/army.h"
#include "fight/fight_state.h"
#include "net/game_state.h"
#include "sandbox/rules/opponents.h"
#include "screens/campaign/face_off/face_off.h"
#include "tests/support/fight_simulation.h"

namespace tolvar::test {
namespace {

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

  void refit(int soldierLevel, int cells) { refitLastHero(*this, soldierLevel, cells); }

  /// Answers the city's best grade so far; 0 while it has never been won.
  int attack(int cityId) {
    GameState* state = GameState::shareState();
    const engine::Retained<FightParams> params = openCampaignFight(*this, cityId);
    const int heroId = params->getMyHeroState()->getUuid();
    const engine::Retained<FightState> fight = deployFight(params);
    const bool won = simulateFight(*fight, Generalship::kScripted).won;
    std::string fallen;
    for (int cell = 0; cell < rules::kFormationCells; ++cell) {
      FightUnit* unit = fight->offenceUnitByPosIndex(cell);
      const FightPhalanx* phalanx = unit ? unit->asPhalanx() : nullptr;
      const SoldierPhalanxState* record = phalanx ? phalanx->getSoldierPhalanxState() : nullptr;
      const int left = phalanx && phalanx->isAlive() ? phalanx->getSoldierCount() : 0;
      fallen += (cell ? "," : "") + std::to_string((record ? record->getSoldierCount() : 0) - left);
    }
    const std::string none = "0,0,0,0,0,0,0,0,0";
    state->doBattleFinished(state->getPlayerId(), cityId, won, heroId, fallen, 1, none, none, nullptr, nullptr);
    settle();
    // The lottery's multiplier is left out, so that this is the slowest progress that a player can make.
    server->editPlayer(playerId, [](sandbox::Player& lord) { lord.fight.drawnCard = 1; });
    if (won) state->doBattleFinishedConfirm(nullptr, nullptr);
    settle();
    return player().cityGrades[cityId];
  }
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
