#include <cstdlib>

#include "screens/entry/title_layer.h"
#include "tests/robustness/random_player.h"

namespace tolvar::test {
namespace {

constexpr int kActions = 2000;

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
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2, 3));

}  // namespace
}  // namespace tolvar::test
