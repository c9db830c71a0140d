// How long the campaign's battles and the tower's first levels last, and how much a player's commands change them.
// Each fight is played by the real rules against the sandbox's armies, by a player who has gone through the campaign
// in order: at each city's level, promoted once a battle, with the soldiers of that level's rank.

#include <algorithm>
#include <cstdio>
#include <functional>

#include "data/game_info.h"
#include "engine/base/random.h"
#include "fight/army.h"
#include "fight/fight_state.h"
#include "tests/support/fight_simulation.h"

namespace {

using namespace tolvar;
using namespace tolvar::test;

// Each row plays seeds 0 to 5 twice, once for each way of commanding, which makes 12 fights. The
// heading in `report` spells the 6 out, so the two must change together.
constexpr int kSeeds = 6;
constexpr int kTowerLevels = 5;
constexpr int kFirstBattle = 10001;
constexpr int kGrownCells = 3;  // the tutorial leaves one; more open with the palace

struct Row {
  std::string name;
  float idleSeconds = 0;  // medians
  float commandedSeconds = 0;
  int idleWins = 0;
  int commandedWins = 0;
};

// Takes a copy, so the caller's order survives the sort. An even count yields the upper of the two
// middle values: six lengths give index 3, the fourth shortest.
float median(std::vector<float> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

class CampaignFightsBench : public Journey {
 public:
  using Journey::SetUp;
  using Journey::TearDown;
  void TestBody() override {}

  void run() {
    signIn(sandbox::Stage::Graduate, [](sandbox::Player& lord) { lord.cityGrades.clear(); });
    // Read before the loops, because `growTo` overwrites the quality. Each city's quality counts
    // from this base, not from the one before.
    const int firstQuality = player().heroes.back().quality;
    // The tower's first levels, with the army that the tutorial leaves.
    for (int level = 1; level <= kTowerLevels; ++level) {
      refitLastHero(*this, 1, 1);
      tower_.push_back(measure("tower " + std::to_string(level), [&, level] { return openTowerFight(*this, level); }));
    }
    for (const auto& [id, city] : GameInfo::sharedInfo()->getBattleCityInfoList()) {
      // Counts on battle IDs that run on without gaps in campaign order: 10001 gives 0 battles
      // won, 10004 gives 3.
      const int battlesWon = city->getBattleID() - kFirstBattle;
      // Must come before the refit, which reads the level that this sets.
      growTo(city->getOpenCityLevel(), firstQuality + battlesWon);
      refitLastHero(*this, battlesWon == 0 ? 1 : player().level, battlesWon == 0 ? 1 : kGrownCells);
      campaign_.push_back(measure(std::to_string(id), [&, id = id] { return openCampaignFight(*this, id); }));
      // The grade is entered whether or not the measured fights were won, so a lost city does not
      // stop the ones after it.
      editPlayer([id = id](sandbox::Player& lord) { lord.cityGrades[id] = 2; });
    }
    report();
  }

 private:
  // The level never falls, even if a later city opens at a lower one, and the hero's level follows
  // the player's. The quality is set outright.
  void growTo(int level, int quality) {
    editPlayer([&](sandbox::Player& lord) {
      lord.level = std::max(lord.level, level);
      lord.heroes.back().level = lord.level;
      lord.heroes.back().quality = quality;
    });
  }

  Row measure(const std::string& name, const std::function<engine::Retained<FightParams>()>& open) {
    Row row{name};
    for (const Generalship generalship : {Generalship::kNone, Generalship::kScripted}) {
      std::vector<float> lengths;
      for (int seed = 0; seed < kSeeds; ++seed) {
        // Seeding comes before `open`, so that the making of the fight draws on the seed too. Both
        // ways of commanding meet the same six seeds, which keeps their rows comparable.
        engine::seedRandom(seed);
        const engine::Retained<FightState> fight = deployFight(open());
        const FightOutcome outcome = simulateFight(*fight, generalship);
        lengths.push_back(outcome.seconds);
        (generalship == Generalship::kNone ? row.idleWins : row.commandedWins) += outcome.won;
      }
      (generalship == Generalship::kNone ? row.idleSeconds : row.commandedSeconds) = median(lengths);
    }
    return row;
  }

  void report() const {
    std::puts("fight: median seconds from the first blow and wins of 6, without commands | commanded");
    std::vector<float> lengths;
    int idleWins = 0;
    int commandedWins = 0;
    for (const std::vector<Row>* rows : {&campaign_, &tower_}) {
      for (const Row& row : *rows) {
        std::printf("  %-8s %5.0f s %d | %5.0f s %d\n", row.name.c_str(), row.idleSeconds, row.idleWins,
                    row.commandedSeconds, row.commandedWins);
      }
    }
    // The closing figures leave the tower out, and their length is a median of the cities'
    // medians.
    for (const Row& row : campaign_) {
      lengths.push_back(row.commandedSeconds);
      idleWins += row.idleWins;
      commandedWins += row.commandedWins;
    }
    std::printf("campaign_fight_median_s: %.0f\n", median(lengths));
    std::printf("campaign_win_rate_without_commands: %.2f\n",
                static_cast<float>(idleWins) / static_cast<float>(campaign_.size() * kSeeds));
    std::printf("campaign_win_rate_commanded: %.2f\n",
                static_cast<float>(commandedWins) / static_cast<float>(campaign_.size() * kSeeds));
    // The floor of 1 keeps the division defined when no idle fight is won. With 30 idle wins and
    // 36 commanded the gain is 1.20; with 0 and 12 it is 12.00.
    std::printf("commanding_gain: %.2f\n",
                static_cast<float>(commandedWins) / static_cast<float>(std::max(idleWins, 1)));
  }

  std::vector<Row> campaign_;
  std::vector<Row> tower_;
};

}  // namespace

int main() {
  CampaignFightsBench bench;
  bench.SetUp();
  bench.run();
  bench.TearDown();
}
