#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "data/hero_state.h"
#include "data/player_state.h"
#include "data/uuid_mapping_table.h"
#include "net/game_state.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/city.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/wealth.h"
#include "screens/city/main_game_layer.h"
#include "screens/entry/selected_server_layer.h"
#include "screens/entry/title_layer.h"
#include "tests/robustness/random_player.h"
#include "tests/support/tutorial_walk.h"

namespace tolvar::test {
namespace {

#ifdef __SANITIZE_THREAD__
// The thread sanitizer runs the game several times slower; a quarter of the actions keeps a run within its time.
constexpr int kActions = 500;
constexpr int kActionsInALife = 40;
#else
constexpr int kActions = 2000;
constexpr int kActionsInALife = 150;
#endif
constexpr int kFullRun = 2000;
// Actions that a blind player seldom reaches and an aim leads to.
constexpr std::array<const char*, 10> kAimedActions{"send_message_to_friend",
                                                    "strengthen_equipment",
                                                    "sell_equipment",
                                                    "throw_item",
                                                    "disintegrate_equipment",
                                                    "rank_battle_add_battle_count",
                                                    "get_week_rank_battle_info",
                                                    "get_week_rank_battle_award",
                                                    "state_detect",
                                                    "reinforce_city_defence"};
// Every third seed starts a new player in the tutorial.
constexpr unsigned kTutorialShare = 3;
constexpr unsigned kReplayedSeed = 6;
constexpr const char* kLifeVariable = "TOLVAR_RANDOM_LIFE";

class RandomPlay : public Journey {
 protected:
  /// Starts a player of the seed, where the seed says, and plays.
  void begin(unsigned seed) {
    if (seed % kTutorialShare == 0) return walk.begin();
    launch();
    waitFor<TitleLayer>();
    signIn(sandbox::Stage::Veteran);
    enterCity();
  }

  /// The player of the last life logs in again from the title, as after a start.
  void comeBack() {
    launch();
    waitForTitleButtons();
    tap("mitLogin");
    tap("mitLogin");
    waitFor<SelectedServerLayer>();
    tap("misOKMenuItem");
    waitFor<MainGameLayer>();
    settle();
  }

  /// Once the faults stop, what the game shows is what the server holds: the whole record of the player and the
  /// heroes.
  void expectTheServersRecord(RandomPlayer& player) {
    player.stopMisbehaving();
    // A prize still due is paid by whichever request comes next, so the record is read once more at the end.
    GameState* state = GameState::shareState();
    state->doLoadInfoPlayer(nullptr, [](int code, PlayerState*) { EXPECT_EQ(code, 2); });
    state->doLoadInfoPlayerHeroList(nullptr, [](int code, engine::Dictionary*) { EXPECT_EQ(code, 2); });
    settle();
    const PlayerState* shown = state->getPlayerState();
    ASSERT_TRUE(shown);
    const sandbox::Player held = this->player();
    const std::pair<const char*, std::pair<long long, long long>> fields[] = {
        {"coin", {shown->getCoin(), held.coin}},
        {"gold", {shown->getGold(), held.gold}},
        {"food", {shown->getProvisions(), held.food}},
        {"cash", {shown->getCash(), held.cash}},
        {"level", {shown->getLv(), held.level}},
        {"exp", {shown->getExp(), held.exp}},
        {"grade", {shown->getIntRank(), held.grade}},
        {"prestige", {shown->getPrestige(), held.prestige}},
        {"spirit", {shown->getSpirit(), held.spirit}},
        {"pure spirit", {shown->getPureSpirit(), held.pureSpirit}},
        {"vip", {shown->getVipLv(), sandbox::vipLevel(held)}},
        {"palace", {shown->getPalaceLevel(), sandbox::palaceLevel(held)}},
        {"heroes", {shown->getHeroCount(), std::ssize(held.heroes)}},
        {"soldiers", {shown->getSoldierCount(), sandbox::soldiersOf(held)}},
        {"bag", {shown->getPackageCount(), held.bagSize}},
        {"free places", {shown->getPackageRemainCount(), sandbox::freeSlots(held)}},
        {"photo", {shown->getPhoto(), held.photo}},
    };
    std::string line;
    for (const auto& [name, values] : fields) {
      EXPECT_EQ(values.first, values.second) << name;
      line += std::string(line.empty() ? "" : ", ") + name + " " + std::to_string(values.second);
    }
    EXPECT_EQ(shown->getNickname(), held.nickname);
    std::map<long long, std::pair<int, int>> shownHeroes, heldHeroes;
    for (const auto& [id, hero] : state->getMapPlayerHeroList()->entries<HeroState>())
      shownHeroes[UuidMappingTable::sharedMappingTable()->toUuid64(id)] = {hero->getLv(), hero->getExp()};
    for (const sandbox::Hero& hero : held.heroes) heldHeroes[hero.id] = {hero.level, hero.exp};
    EXPECT_EQ(shownHeroes, heldHeroes);
    // Runs of one seed end with the same record too.
    player.note(line);
  }

  TutorialWalk walk{*this};
};

/// Every action that the game can send to its services, as its requests name them.
std::set<std::string> everyAction() {
  static const std::regex named(R"re(\w+Action\("(\w+)"\))re");
  std::set<std::string> actions;
  for (const auto& file : std::filesystem::directory_iterator(sourceDir() / "src/net/requests")) {
    const std::string code = (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
    for (std::sregex_iterator match(code.begin(), code.end(), named), end; match != end; ++match)
      actions.insert((*match)[1]);
  }
  return actions;
}

// TOLVAR_RECORD names a file for the record, to compare two runs line by line.
void report(unsigned seed, const RandomPlayer& player) {
  if (const char* file = std::getenv("TOLVAR_RECORD")) std::ofstream(file) << player.record();
  const std::set<std::string> actions = everyAction();
  std::vector<std::string> unsent;
  std::ranges::set_difference(actions, player.requestsSeen(), std::back_inserter(unsent));
  std::cout << "seed " << seed << ": " << actions.size() - unsent.size() << " of " << actions.size() << " actions, "
            << player.screensSeen().size() << " kinds of screen; record " << std::hash<std::string>()(player.record())
            << "\n";
  std::cout << "never sent:";
  for (const std::string& action : unsent) std::cout << " " << action;
  std::cout << "\nfaults injected:";
  for (const auto& [fault, count] : player.faultsInjected()) std::cout << " " << fault << " " << count << ";";
  std::cout << "\n";
}

class RandomSeeds : public RandomPlay, public testing::WithParamInterface<unsigned> {};

// TOLVAR_SEED tries another seed in place of the fixed ones. The server's nonsense, the broken HTTP and the lost
// drawing context are each met with a tip or a retry, and the log holds no error and no content warning.
TEST_P(RandomSeeds, NeverCrashHangOrLeaveTheScreenAndServerApart) {
  const char* chosen = std::getenv("TOLVAR_SEED");
  const unsigned seed = chosen ? std::atoi(chosen) : GetParam();
  RandomPlayer player(*this, seed);
  begin(seed);
  for (int action = 0; action < kActions; ++action) player.act();
  expectTheServersRecord(player);
  report(seed, player);
  // What the aims open is met in every fixed seed; the sanitizer's shorter run meets fewer of them.
  if (chosen || kActions < kFullRun) return;
  std::vector<std::string> missed;
  std::ranges::copy_if(kAimedActions, std::back_inserter(missed),
                       [&](const std::string& action) { return !player.requestsSeen().contains(action); });
  EXPECT_THAT(missed, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSeeds, testing::Values(1, 2, 3));

/// Runs this test again as a child process for one life of the game, on the folder that every life shares.
int runLife(const std::filesystem::path& folder, const std::string& life) {
  const std::string command = "env " + std::string(kKeptFolderVariable) + "='" + folder.string() + "' " +
                              kLifeVariable + "=" + life + " '" +
                              std::filesystem::read_symlink("/proc/self/exe").string() +
                              "' --gtest_filter=RandomPlay.ReplaysASeedAlikeThroughAKilledGame >'" +
                              (folder / (life + ".log")).string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readAll(const std::filesystem::path& file) {
  return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

// A new player of one seed plays, the game is killed in the middle of an action, and a new process on the same files
// plays on. Run twice, on two folders, it plays the same game: the same requests, screens and figures.
TEST_F(RandomPlay, ReplaysASeedAlikeThroughAKilledGame) {
  const char* life = std::getenv(kLifeVariable);
  if (!life) {
    std::string records[2];
    for (std::string& record : records) {
      const TempDir folder;
      EXPECT_EQ(runLife(folder.path(), "first"), 0) << readAll(folder.path() / "first.log");
      EXPECT_EQ(runLife(folder.path(), "second"), 0) << readAll(folder.path() / "second.log");
      record = readAll(folder.path() / "first.record") + "killed\n" + readAll(folder.path() / "second.record");
    }
    ASSERT_GT(records[0].size(), 1000u);
    std::size_t same = 0;
    while (same < records[0].size() && records[0][same] == records[1][same]) ++same;
    EXPECT_EQ(records[0], records[1]) << "they part after: " << records[0].substr(same > 800 ? same - 800 : 0, 800);
    return;
  }
  const bool first = std::string(life) == "first";
  RandomPlayer player(*this, first ? kReplayedSeed : kReplayedSeed * 7, first ? 0 : 1);
  if (first) {
    begin(kReplayedSeed);
    player.act();
    std::ofstream(home.path() / "player")
        << playerId << ' ' << player.account().first << ' ' << player.account().second;
  } else {
    std::pair<std::string, std::string> account;
    std::ifstream(home.path() / "player") >> playerId >> account.first >> account.second;
    player.useAccount(account);
    comeBack();
  }
  for (int action = 0; action < kActionsInALife; ++action) player.act();
  if (first) {
    player.dieMidAction();
    std::ofstream(home.path() / "first.record") << player.record();
    std::_Exit(0);
  }
  expectTheServersRecord(player);
  std::ofstream(home.path() / "second.record") << player.record();
  report(kReplayedSeed, player);
}

}  // namespace
}  // namespace tolvar::test
