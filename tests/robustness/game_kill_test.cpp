// The game's own process killed at a random moment of a run of soldiers bought, upgrades, shop purchases, letters or
// fights, with its sandbox; a new process, with a new Java VM and a new sandbox, opens the same files.
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "data/ids.h"
#include "data/rules/city_rules.h"
#include "data/rules/hero_rules.h"
#include "data/uuid_mapping_table.h"
#include "net/game_state.h"
#include "platform/user_preferences.h"
#include "sandbox/rules/shop.h"
#include "sandbox/state/world.h"
#include "screens/entry/title_layer.h"
#include "tests/support/journey.h"
#include "tests/support/test_phase.h"

namespace tolvar::test {
namespace {

constexpr const char* kMarkerKey = "kill_test_marker";
constexpr int kSoldierCode = 11;
constexpr int kMostRounds = 5000;
// Killed after at least this many answers, at a random moment of the next few tens of milliseconds.
constexpr int kAnswersBeforeTheKill = 2;
constexpr int kLatestKillMilliseconds = 40;

enum class Work { Purchases, Upgrades, ShopPurchases, Letters, Fights };
// Each lost fight in the tower uses one of these up.
constexpr int kTowerAttempts = 100'000;
constexpr int kFightersCoin = 1'000'000;
constexpr const char* kNobodyLeft = "0,0,0,0,0,0,0,0,0";
constexpr const char* kEverybodyLeft = "9999,9999,9999,9999,9999,9999,9999,9999,9999";
constexpr int kPayCash = 1;
constexpr const char* kRecipient = "bob";

struct Case {
  const char* name;
  Work work;
};

/// What the player has of what the work gives, and how much of what it pays with.
struct Holdings {
  int owned = 0;
  int coin = 0;
};

bool paysInCash(Work work) { return work == Work::ShopPurchases; }

int lineCount(const std::filesystem::path& file) {
  std::ifstream lines(file);
  return static_cast<int>(std::count(std::istreambuf_iterator<char>(lines), {}, '\n'));
}

class GameKill : public Journey, public testing::WithParamInterface<Case> {
 protected:
  std::filesystem::path file(const std::string& name) const { return home.path() / name; }

  /// The building that the next upgrade raises: the lowest but the palace.
  sandbox::Uuid lowestBuilding() {
    const sandbox::Player held = player();
    const sandbox::Building* lowest = nullptr;
    for (const sandbox::Building& building : held.buildings) {
      if (building.type != building_id::kPalace && (!lowest || building.level < lowest->level)) lowest = &building;
    }
    if (!lowest) throw std::runtime_error("the player has no building but the palace");
    return lowest->id;
  }

  /// The cheapest good of the shop's item tab.
  sandbox::Good cheapestGood() {
    sandbox::Good good;
    server->editWorld(
        [&good](sandbox::World& world) { good = sandbox::goodsOf(world.tables, sandbox::kItemTab).front(); });
    return good;
  }

  /// The player who gets the letters, made on first use.
  sandbox::Uuid recipient() {
    const sandbox::Uuid id = server->findPlayer(kRecipient);
    return id != 0 ? id : server->createPlayer(kRecipient, kRecipient, sandbox::Stage::Veteran);
  }

  /// The letters of the player that the recipient holds, by their number; each is written once.
  std::vector<int> lettersHeld() {
    std::vector<int> numbers;
    for (const sandbox::Mail& mail : server->player(recipient()).mails) {
      if (mail.from == playerId) numbers.push_back(std::stoi(mail.content));
    }
    return numbers;
  }

  /// What the player has of what the work gives: soldiers of the code, the levels of its buildings but the palace,
  /// the goods bought or the letters written.
  Holdings holdings(Work work) {
    const sandbox::Player held = player();
    Holdings result{0, paysInCash(work) ? held.cash : held.coin};
    if (work == Work::Purchases) {
      const auto found = held.soldiers.find(kSoldierCode);
      result.owned = found == held.soldiers.end() ? 0 : found->second;
    }
    if (work == Work::ShopPurchases) {
      const int type = cheapestGood().type;
      for (const sandbox::Stack& stack : held.stacks) result.owned += stack.type == type ? stack.count : 0;
    }
    if (work == Work::Letters) {
      // The oldest go when a mailbox is full, so the highest number counts them.
      const std::vector<int> numbers = lettersHeld();
      result.owned = numbers.empty() ? 0 : *std::ranges::max_element(numbers) + 1;
    }
    if (work == Work::Fights) result.owned = kTowerAttempts - held.daily.towerAttempts;
    for (const sandbox::Building& building : held.buildings) {
      if (work == Work::Upgrades && building.type != building_id::kPalace) result.owned += building.level;
    }
    return result;
  }

  /// Buys or upgrades until killed, and counts each answer in a file.
  void work(Work kind) {
    signIn(sandbox::Stage::Veteran, [kind](sandbox::Player& player) {
      // A fight's settlement holds the coin to the most that a player may have.
      player.coin = kind == Work::Fights ? kFightersCoin : 2'000'000'000;
      player.cash = 2'000'000'000;
      player.bagSize = 120;
      for (sandbox::Hero& hero : player.heroes) hero.duty = rules::kHeroFree;
      for (sandbox::Building& building : player.buildings)
        building.level = building.type == building_id::kPalace ? rules::kMaxBuildingLevel : 1;
    });
    // The day's record is made at the login, so the tower's tries are given after it.
    editPlayer([](sandbox::Player& player) { player.daily.towerAttempts = kTowerAttempts; });
    kvo::UserPreferences::putString(kMarkerKey, "kept");
    const int good = UuidMappingTable::sharedMappingTable()->toUuid32(cheapestGood().id);
    const int friendId = UuidMappingTable::sharedMappingTable()->toUuid32(recipient());
    int letters = 0;
    const auto once = [&] {
      int code = 0;
      const auto answered = [&](int result) { code = result; };
      GameState* state = GameState::shareState();
      if (kind == Work::Purchases) {
        state->doAddSoldier(kSoldierCode, 1, nullptr, answered);
      } else if (kind == Work::ShopPurchases) {
        state->doShopPurchase(kPayCash, good, 1, nullptr, answered);
      } else if (kind == Work::Fights) {
        // A fight on the tower's first floor, lost: it starts, and its settlement is the answer that counts.
        const int hero = UuidMappingTable::sharedMappingTable()->toUuid32(player().heroes.front().id);
        int started = 0;
        state->doChallengeStart(state->getPlayerId(), 1, hero, nullptr,
                                [&](int result, auto&&...) { started = result; });
        settle();
        if (started != result::kGameOk) return false;
        state->doChallengeFinished(state->getPlayerId(), 1, 0, kNobodyLeft, kEverybodyLeft, 0, 1, nullptr,
                                   [&](int result, auto*) { code = result; });
      } else if (kind == Work::Letters) {
        state->doSendMessageToFriend(state->getNickName(), friendId, "letter", std::to_string(letters++), nullptr,
                                     answered);
      } else {
        const int building = UuidMappingTable::sharedMappingTable()->toUuid32(lowestBuilding());
        GameState::shareState()->doUpgradeBuildingLevel(building, nullptr, answered);
      }
      settle();
      return code == result::kGameOk;
    };
    // What the first purchase costs is the price of each.
    const int coinBefore = player().coin;
    ASSERT_TRUE(once());
    const Holdings before = holdings(kind);
    std::ofstream(file("before")) << playerId << ' ' << before.owned << ' ' << before.coin << ' ' << coinBefore
                                  << std::endl;
    std::ofstream answers(file("answers"));
    for (int round = 0; round < kMostRounds && once(); ++round) answers << round << std::endl;

    std::_Exit(3);
  }

  /// The files of the killed game open, and what was paid for is what was given.
  void check(Work kind) {
    const int answered = lineCount(file("answers"));
    Holdings before;
    int startCoin = 0;
    std::ifstream(file("before")) >> playerId >> before.owned >> before.coin >> startCoin;
    ASSERT_GE(answered, kAnswersBeforeTheKill);

    const Holdings after = holdings(kind);
    const int given = after.owned - before.owned;
    EXPECT_GE(given, answered);
    EXPECT_LE(given, answered + 1);
    // The first purchase, before the count began, gave the price; every building but the palace began at level 1.
    int paid = (startCoin - before.coin) * (given + 1);
    if (kind == Work::Upgrades) {
      const sandbox::Player held = player();
      server->editWorld([&](sandbox::World& world) {
        paid = 0;
        for (const sandbox::Building& building : held.buildings) {
          if (building.type == building_id::kPalace) continue;
          for (int level = 1; level < building.level; ++level) paid += world.tables.upgradePrice(building.type, level);
        }
      });
    }
    EXPECT_EQ(after.coin, startCoin - paid) << given << " given after " << answered << " answers";
    if (kind == Work::Letters) {
      std::vector<int> numbers = lettersHeld();
      std::ranges::sort(numbers);
      EXPECT_EQ(std::ranges::adjacent_find(numbers), numbers.end()) << "a letter came twice";
      EXPECT_EQ(numbers.back() - numbers.front() + 1, std::ssize(numbers)) << "a letter went missing";
    }

    // The game starts on the preferences that the killed one left, and logs in with them.
    launch();
    waitFor<TitleLayer>();
    EXPECT_EQ(kvo::UserPreferences::getString(kMarkerKey), "kept");
    signInAgain();
    EXPECT_TRUE(GameState::shareState()->getPlayerState());
  }
};

TEST_P(GameKill, KeepsTheFilesAndChargesOnlyForWhatItGave) {
  const Work kind = GetParam().work;
  if (const auto phase = testPhase()) return *phase == "work" ? work(kind) : check(kind);

  const TempDir folder;
  const pid_t working = startTestPhase(folder.path(), "work");
  for (int waits = 0; lineCount(folder.path() / "answers") < kAnswersBeforeTheKill && waits < 60'000; ++waits)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::mt19937 dice(std::random_device{}());
  std::this_thread::sleep_for(std::chrono::milliseconds(dice() % kLatestKillMilliseconds));
  kill(working, SIGKILL);
  int status = 0;
  waitpid(working, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << fileText(folder.path() / "work.log");

  int checked = 0;
  waitpid(startTestPhase(folder.path(), "check"), &checked, 0);
  EXPECT_TRUE(WIFEXITED(checked) && WEXITSTATUS(checked) == 0) << fileText(folder.path() / "check.log");
}

INSTANTIATE_TEST_SUITE_P(Kinds, GameKill,
                         testing::Values(Case{"purchases", Work::Purchases}, Case{"upgrades", Work::Upgrades},
                                         Case{"shop", Work::ShopPurchases}, Case{"letters", Work::Letters},
                                         Case{"fights", Work::Fights}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tolvar::test
