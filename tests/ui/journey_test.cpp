/*
 * Signs a player in against the sandbox server and holds one reply back, to show that a screen
 * stays busy until the reply it awaits arrives.
 */
#include "tests/support/journey.h"

#include "data/player_state.h"
#include "net/game_state.h"
#include "screens/common/kit/screen.h"

namespace tolvar {
namespace {

using KitJourney = test::Journey;

TEST_F(KitJourney, AScreenWaitsForARealReply) {
  signIn(sandbox::Stage::Veteran, [](sandbox::Player& player) { player.coin = 4321; });
  EXPECT_EQ(GameState::shareState()->getPlayerState()->getCoin(), 4321);

  Screen* screen = show(engine::make<Screen>());
  // The fault must be set before the request below is made, or the reply could come without
  // waiting.
  server->inject("get_player_info", sandbox::Fault::hang());
  screen->awaitReply(GameState::shareState()->doLoadInfoPlayer(screen, screen->replyWith(1)));
  runFrames(10);
  EXPECT_TRUE(isBusy());

  waitUntil([&] { return sent("get_player_info") == 2; }, "the request");
  server->releaseHung();
  settle();
  EXPECT_FALSE(isBusy());
}

}  // namespace
}  // namespace tolvar
