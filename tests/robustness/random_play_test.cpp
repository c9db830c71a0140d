#include <cstdlib>

#include "data/player_state.h"
#include "net/game_state.h"
#include "screens/entry/title_layer.h"
#include "tests/robustness/random_player.h"

namespace tolvar::test {
namespace {

#ifdef __SANITIZE_THREAD__
// The thread sanitizer runs the game several times slower; a quarter of the actions keeps a run within its time.
constexpr int kActions = 500;
#else
constexpr int kActions = 2000;
#endif

class RandomPlay : public Journey, public testing::WithParamInterface<unsigned> {};

// TOLVAR_SEED tries another seed in place of the fixed ones.
TEST_P(RandomPlay, NeverCrashesOrHangs) {
  const char* chosen = std::getenv("TOLVAR_SEED");
  const unsigned seed = chosen ? std::atoi(chosen) : GetParam();
  // The server's nonsense is logged, and names things that have no picture.
  log.allow("");

  launch();
  waitFor<TitleLayer>();
  signIn(sandbox::Stage::Veteran);
  server->setSeed(seed);
  enterCity();
  RandomPlayer player(*this, seed);
  for (int action = 0; action < kActions; ++action) player.act();

  // Once the faults stop, what the game shows is what the server holds.
  player.stopMisbehaving();
  // A prize still due is paid by whichever request comes next, so the record is read once more at the end.
  GameState::shareState()->doLoadInfoPlayer(nullptr, [](int code, PlayerState*) { EXPECT_EQ(code, 2); });
  settle();
  const PlayerState* shown = GameState::shareState()->getPlayerState();
  ASSERT_TRUE(shown);
  const sandbox::Player held = this->player();
  EXPECT_EQ(shown->getCoin(), held.coin);
  EXPECT_EQ(shown->getGold(), held.gold);
  EXPECT_EQ(shown->getProvisions(), held.food);
  EXPECT_EQ(shown->getCash(), held.cash);

  std::set<std::string> actions;
  for (const sandbox::Request& request : server->requests()) actions.insert(request.action);
  std::cout << "seed " << seed << ": " << actions.size() << " kinds of request, " << player.screensSeen().size()
            << " kinds of screen\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2, 3));

}  // namespace
}  // namespace tolvar::test
