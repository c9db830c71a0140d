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
#include "screens/campaign/road/battle_model.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

constexpr int kTicksPerSecond = 20;
constexpr int kLongestFight = 600;
constexpr int kLastCity = 605;

class Balance : public Journey {
 protected:
  struct Result {
    bool won = false;
    int grade = 0;
    int seconds = 0;
  };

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

  Result attack(int cityId) {
    GameState* state = GameState::shareState();
    const engine::Retained<FightState> fight = deployFight(openFight(cityId));
    Result result{.seconds = command(*fight)};
    result.won = fight->getStateValue() == FightStateValue::Won;
    std::string fallen;
    for (int cell = 0; cell < rules::kFormationCells; ++cell) {
      FightUnit* unit = fight->offenceUnitByPosIndex(cell);
      const int left = unit && unit->isAlive() && unit->asPhalanx() ? unit->asPhalanx()->getSoldierCount() : 0;
      fallen += (cell ? "," : "") + std::to_string(formation_[cell].second - left);
    }
    const std::string none = "0,0,0,0,0,0,0,0,0";
    state->doBattleFinished(state->getPlayerId(), cityId, result.won, heroId_, fallen, 1, none, none, nullptr, nullptr);
    settle();
    result.grade = player().cityGrades[cityId];
    // The lottery's multiplier is left out, so that this is the slowest progress that a player can make.
    server->editPlayer(playerId, [](sandbox::Player& lord) { lord.fight.drawnCard = 1; });
    if (result.won) state->doBattleFinishedConfirm(nullptr, nullptr);
    settle();
    return result;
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
    state->doBattleFightStart(state->getPlayerId(), cityId, heroId_, nullptr, [&](int, auto*, int rate, int) { comboRate = rate; });
    settle();
    if (!defender) throw std::runtime_error("city " + std::to_string(cityId) + " is not open");
    auto* params = engine::make<FightParams>();
    params->initWithParams(FightType::Battle, state->getPlayerState(), nullptr, hero, nullptr, phalanxesOf(1, formation_),
                           "", defender, nullptr, phalanxesOf(2, defence), comboRate, comboRate);
    return params;
  }

  /// The plainest generalship: everybody forward, and the hero's first skill at the enemy's hero whenever it is ready.
  static int command(FightState& fight) {
    fight.start();
    fight.onMessage(FMForward::create());
    int seconds = 0;
    for (; !fight.isDecided() && seconds < kLongestFight; ++seconds) {
      if (fight.getOffenceHero()->isAlive() && fight.getSkillCountdown(0) == 0) {
        fight.onMessage(FMUseSkill::create(Skill::create(fight.getSkillIdByMenuIndex(0), 0)));
      }
      if (fight.getStateValue() == FightStateValue::SelectingTarget) {
        fight.onMessage(FMClick::create(fight.getDeffenceHero()->getCenterPosition()));
      }
      if (fight.getStateValue() == FightStateValue::SelectingTarget) fight.exitSelectTargetMode();
      for (int tick = 0; tick < kTicksPerSecond; ++tick) fight.tick(FightState::kTickSeconds);
    }
    return seconds;
  }

  int heroId_ = 0;
  HeroFormation formation_{};
};

TEST_F(Balance, Explore) {
  signIn(sandbox::Stage::Graduate, [](sandbox::Player& lord) { lord.cityGrades.clear(); });
  engine::seedRandom(1);
  for (const auto& [id, city] : GameInfo::sharedInfo()->getBattleCityInfoList()) {
    const int level = player().level;
    editPlayer([&](sandbox::Player& lord) { lord.level = std::max(lord.level, city->getOpenCityLevel()); lord.heroes.back().level = std::max(lord.heroes.back().level, lord.level);});
    printf("%d open %2d lv %2d type %d:", id, city->getOpenCityLevel(), level, player().heroes.back().type);
    for (int variant = 0; variant < 4; ++variant) {
      const auto before = player();
      const int lv = before.level;
      if (variant == 2) editPlayer([&](sandbox::Player& lord) { auto& h = lord.heroes.back(); h.quality = 1 + 2 * (id / 100 - 1) * 4 / 5 ; });
      refit(variant == 0 ? 1 : variant == 1 ? std::max(1, lv - 12) : lv, variant == 0 ? 1 : 3);
      const int n = sandbox::soldiersIn(player().heroes.back().formation);
      const Result r = attack(id);
      printf("  | %s g%d %3ds n%4d", r.won ? "won " : "LOST", r.grade, r.seconds, n);
      if (variant < 3) editPlayer([&](sandbox::Player& lord) { lord = before; });
    }
    printf("\n");
    editPlayer([&](sandbox::Player& lord) { lord.cityGrades[id] = 3; });
  }
  (void)kLastCity;
}

}  // namespace
}  // namespace tolvar::test
