/*
 * Plays seeded fights between two identical armies and measures only the ticks that follow the
 * first loss among the defenders. Wall-clock time is summed over whole fights, processor time is
 * kept for each tick, and instruction counts, where the run has them, are added up fight by fight.
 * The random generator is shared, so it is seeded before each fight is deployed.
 */
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/instructions.h"
#include "data/game_info.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "fight/army.h"
#include "fight/fight_messages.h"
#include "fight/fight_sounds.h"
#include "fight/fight_state.h"
#include "tests/paths.h"

namespace {

using namespace tolvar;

constexpr int kFights = 40;
constexpr int kTicksPerFight = 300;
constexpr int kSkillsPerHero = 4;

// The heroes are sturdy and the phalanxes large, so that nearly all still stand when the timing ends.
Army fullArmy() {
  Army army{engine::make<HeroState>(), engine::Array::create()};
  army.hero->initWithParams(1, 315001, 60, 0, 0, 2000, 300, 300, 5000, 300, 9, 0, 0, {511107, 511207, 511504, 511301},
                            nullptr, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (int cell = 0; cell < kFormationCellCount; ++cell) {
    auto* phalanx = engine::make<SoldierPhalanxState>();
    // The hero's cell gets a phalanx too, left without parameters, so that a phalanx's index in
    // the array stays equal to its cell.
    if (cell != kHeroCell)
      phalanx->initWithParams(0, cell % 3 == 0 ? SoldierType::Archer : SoldierType::Infantry, 4, 500);
    army.phalanxes->add(phalanx);
  }
  return army;
}

// Counts only the time that the calling thread spends on a processor, not its waits: 2 s and 500
// ns give 2000000.5.
double threadMicroseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_nsec) / 1e3;
}

// Drains the pool after every tick, so temporary objects do not pile up over a fight and their
// release is part of the tick's cost.
void tick(FightState* fight) {
  fight->tick(FightState::kTickSeconds);
  engine::drainPool();
}

// The fight is held in a `Retained` from the start, since the ticks here already drain the pool.
// The approach ends on the first tick that changes the defenders' count.
engine::Retained<FightState> fightAtFirstBlood() {
  engine::Retained<FightState> fight = deployFight(fullArmy(), fullArmy(), engine::make<FightParams>());
  fight->run();
  fight->start();
  fight->onMessage(FMForward::create());
  const int soldiers = fight->getDeffenceCurrentSoldierCount();
  while (fight->getDeffenceCurrentSoldierCount() == soldiers) tick(fight);
  return fight;
}

}  // namespace

// The mean tick of two sides of a hero and eight phalanxes, over the first 15 seconds of their melee, with the player
// casting whatever has cooled down.
int main() {
  engine::files::setContentRoot(test::contentDir());
  if (GameInfo::sharedInfo()->getHeroInfoList().empty()) {
    std::fputs("the sample tables are missing\n", stderr);
    return 1;
  }
  fight_sounds::setSink([](const std::string&) {});
  std::chrono::duration<double, std::micro> total{};
  std::optional<double> instructions;
  // Each tick's processor time, unless instructions are counted: the clock's own calls would be among them.
  const bool timesTicks = !bench::countsInstructions();
  std::vector<double> tickMicroseconds;
  for (int seed = 0; seed < kFights; ++seed) {
    engine::seedRandom(seed);
    const engine::Retained<FightState> fight = fightAtFirstBlood();
    const auto start = std::chrono::steady_clock::now();
    // Made after the approach, so that its instructions are not counted. Each fight starts a new
    // count, which is why the counts are summed below.
    const bench::Instructions ticks;
    for (int i = 0; i < kTicksPerFight; ++i) {
      const int slot = i % kSkillsPerHero;
      if (fight->getSkillCountdown(slot) == 0)
        fight->onMessage(FMUseSkill::create(Skill::create(fight->getSkillIdByMenuIndex(slot), slot)));
      // The clock starts after the cast, so casting counts towards the wall-clock total but not
      // towards the tick's processor time.
      const double begin = timesTicks ? threadMicroseconds() : 0;
      tick(fight);
      if (timesTicks) tickMicroseconds.push_back(threadMicroseconds() - begin);
    }
    total += std::chrono::steady_clock::now() - start;
    if (const auto counted = ticks.stop()) instructions = instructions.value_or(0) + *counted;
  }
  std::printf("fight_tick_us: %.1f\n", total.count() / (kFights * kTicksPerFight));
  if (timesTicks) {
    std::ranges::sort(tickMicroseconds);
    const auto share = [&](double part) {
      // Scaling by the size less one keeps a share of 1 on the last element. Of 12000 ticks, 0.5
      // gives index 5999, 0.99 gives 11879 and 1 gives 11999.
      return tickMicroseconds[static_cast<std::size_t>(part * static_cast<double>(tickMicroseconds.size() - 1))];
    };
    std::printf("fight_tick_cpu_median_us: %.1f\n", share(0.5));
    std::printf("fight_tick_cpu_p99_us: %.1f\n", share(0.99));
    std::printf("fight_tick_cpu_max_us: %.1f\n", share(1));
  }
  bench::printInstructions("fight_tick_instructions", instructions, kFights * kTicksPerFight);
}
