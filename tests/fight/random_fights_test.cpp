/*
 * Plays many fights between random armies under random commands and checks rules that hold
 * whatever happens: living fighters do not overlap, an outcome is reported once or not at all, and
 * the fight lets go of its fighters. RandomFight builds and plays one fight from a seed and
 * returns its log; the tests compare logs for equal seeds and run batches of seeds. Every draw
 * comes from a seeded generator, so a failing seed can be replayed, and adding, removing or
 * reordering draws changes the fight that a seed stands for.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "data/game_info.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "fight/army.h"
#include "fight/fight_messages.h"
#include "platform/ini_file_cache.h"
#include "tests/fight/fight_log.h"
#include "tests/paths.h"

namespace tolvar::test {
namespace {

/// Sample armies, commanded by a player who taps and presses at random.
class RandomFight {
 public:
  // Two generators get the seed: choices_ for armies and commands, and the engine's shared one,
  // which every new RandomFight resets.
  explicit RandomFight(int seed) : choices_(seed) { engine::seedRandom(seed); }

  /// Checks what must hold of any fight, and answers all that was heard.
  std::vector<std::string> play() {
    auto* params = engine::make<FightParams>();
    params->setFightType(static_cast<FightType>(below(7)));
    params->setEffect(below(20));
    params->setAIHeroComboRate(below(30));
    params->setAISoldierComboRate(below(30));
    // One army is built before the call below. With both built among its arguments, C++ would
    // leave open which is drawn first, and a seed could give different fights under different
    // compilers.
    const Army own = army();
    engine::Retained<FightState> fight = deployFight(own, army(), params);
    log_.follow(fight);
    fight->run();
    fight->start();
    // The armies start near each other, so that the ticks are spent on fighting.
    for (FightUnit* unit : fight->unitsOf(FightUnitSideType::Defence))
      unit->setPosition(unit->getPosition() - engine::Point{1400, 0});
    for (int tick = 0; tick < kMostTicks && !fight->isDecided(); ++tick) {
      if (below(10) == 0) fight->onMessage(command(*fight));
      fight->tick(FightState::kTickSeconds);
      // No main loop runs here, so the pool has to be emptied by hand after each tick.
      engine::drainPool();
      expectNoOverlap(*fight, tick);
    }
    // A side without living fighters means exactly one outcome; a fight that ran out of ticks with
    // both sides alive must have reported none.
    EXPECT_EQ(log_.count("outcome"),
              fight->getAliveOffenceUnitCount() == 0 || fight->getAliveDeffenceUnitCount() == 0 ? 1 : 0);

    // The copy lets the fighters be checked after the fight has been released.
    const FightUnits fighters = fight->allUnits();
    fight = nullptr;
    for (const FightUnit* fighter : fighters) {
      EXPECT_EQ(fighter->retainCount(), 1);
      EXPECT_LE(fighter->getHp(), fighter->getHpMax());
      EXPECT_TRUE(engine::Rect(0, 0, kFieldSize.width, kFieldSize.height).contains(fighter->getPosition()) ||
                  !fighter->isAlive());
    }
    return log_.lines;
  }

 private:
  static constexpr int kMostTicks = 900;

  // The bound must be above 0. A plain remainder gives the same value with every standard library,
  // which std::uniform_int_distribution does not promise.
  int below(int bound) { return static_cast<int>(choices_() % bound); }

  /// Walkers keep their boxes apart; two living fighters may touch, but never cover each other.
  static void expectNoOverlap(const FightState& fight, int tick) {
    const FightUnits& all = fight.allUnits();
    for (auto one = all.begin(); one != all.end(); ++one) {
      for (auto other = std::next(one); other != all.end(); ++other) {
        if (!(*one)->isAlive() || !(*other)->isAlive()) continue;
        const engine::Point apart = (*one)->getPosition() - (*other)->getPosition();
        // Boxes overlap only if they are too close in both directions; exactly one width or one
        // height apart is allowed.
        EXPECT_FALSE(std::abs(apart.x) < kBlockSize.width && std::abs(apart.y) < kBlockSize.height)
            << "at tick " << tick << ", cells " << (*one)->getIndexPos() << " and " << (*other)->getIndexPos();
      }
    }
  }
  template <class Table>
  int anyId(const Table& table) {
    return std::next(table.begin(), below(static_cast<int>(table.size())))->first;
  }

  Army army() {
    const GameInfo& tables = *GameInfo::sharedInfo();
    // One skill for each of the four menu slots that command() presses; the same id may be drawn
    // twice.
    std::vector<int> skills(4);
    for (int& id : skills) id = anyId(tables.getSkillInfoList());
    const int type = anyId(tables.getHeroInfoList());
    const int level = 1 + below(20);
    const int might = 100 + below(400);
    Army army{engine::make<HeroState>(), engine::Array::create()};
    army.hero->initWithParams(1, type, level, 0, 0, 900, might, might, 30, 100, 9, 0, 0, skills, nullptr, false, 0, 0,
                              0, 0, 0, 0, 0, 0, 0, 0);
    // From 0 to 8 in eight chances of filling a cell: 0 leaves the hero alone, 4 fills about half
    // the cells and 8 fills them all.
    const int fullness = below(9);
    for (int cell = 0; cell < kFormationCellCount; ++cell) {
      auto* phalanx = engine::make<SoldierPhalanxState>();
      const int code = 10 * (1 + below(kSoldierTypeCount)) + 1;
      const int rank = 1 + below(kSoldierRankCount);
      if (cell != kHeroCell && below(8) < fullness)
        phalanx->initWithParams(0, soldierTypeOfCode(code), rank, 1 + below(100));
      // Empty cells are added too, so that a phalanx's place in the array stays its cell number.
      army.phalanxes->add(phalanx);
    }
    return army;
  }

  FightMessage* command(const FightState& fight) {
    const int slot = below(4);
    // Of 16 draws, three each go to one of the rarer orders, three to advancing, four to skills,
    // two to taps anywhere and four to taps on a fighter.
    switch (below(16)) {
      case 0:
        return FMBackward::create();
      case 1:
        return FMSpread::create();
      case 2:
        return FMStandBy::create();
      case 3:
      case 4:
      case 5:
        return FMForward::create();
      case 6:
      case 7:
      case 8:
      case 9:
        return FMUseSkill::create(Skill::create(fight.getSkillIdByMenuIndex(slot), slot));
      case 10:
      case 11:
        // Taps range over x from -100 to 3299 and y from -200 to 899, so some miss the field. The
        // braces matter: they fix that x is drawn before y, which parentheses would not.
        return FMClick::create(engine::Point{below(3400) - 100, below(1100) - 200});
      default:
        return FMClick::create(fight.allUnits()[choices_() % fight.allUnits().size()]->getCenterPosition());
    }
  }

  std::mt19937 choices_;
  FightLog log_;
};

class RandomFights : public testing::TestWithParam<int> {
 protected:
  RandomFights() {
    // The shipped tables, not those that a fixture wrote for an earlier test.
    engine::files::setContentRoot(contentDir());
    // Both caches are dropped after the root is set, so the next read fetches the tables from
    // there.
    kvo::KVOIniFileCache::sharedKVOIniFileCache()->forgetFiles();
    GameInfo::purgeSharedInfo();
  }
};

TEST_F(RandomFights, RepeatEventForEventFromTheSameSeed) {
  const std::vector<std::string> first = RandomFight(7).play();
  EXPECT_THAT(first, testing::Contains(testing::StartsWith("skill")));
  EXPECT_NE(RandomFight(8).play(), first);
  // Playing seed 7 again after a different fight also shows that nothing carries over from one
  // fight to the next.
  EXPECT_EQ(RandomFight(7).play(), first);
}

TEST_P(RandomFights, ReportAtMostOneOutcomeAndFreeEveryFighter) {
  constexpr int kFightsPerBatch = 75;
  int decided = 0;
  for (int i = 0; i < kFightsPerBatch; ++i) {
    // Batches do not share seeds: batch 2, for example, plays 150 to 224.
    const int seed = GetParam() * kFightsPerBatch + i;
    SCOPED_TRACE(seed);
    for (const std::string& line : RandomFight(seed).play()) decided += line.starts_with("outcome");
  }
  // At least 19 of the 75 fights must be decided, or the checks on outcomes would cover too
  // little.
  EXPECT_GT(decided, kFightsPerBatch / 4);
}

INSTANTIATE_TEST_SUITE_P(Batch, RandomFights, testing::Range(0, 4));

}  // namespace
}  // namespace tolvar::test
