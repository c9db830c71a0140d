/*
 * Plays the special effects on a test screen and checks their sprites at chosen moments. The
 * fixture builds an effect by id, keeps its child sprites in order as tracks, and moves time
 * forward to a moment counted from the start of play. One test compares every entry of the effect
 * table with the node that the manager builds; the others follow single effects through fading,
 * looping, stopping and replaying.
 */
#include <algorithm>

#include "effects/special_effect_manager.h"
#include "effects/track.h"
#include "engine/actions/actions.h"
#include "engine/widgets/sprite.h"
#include "tests/effects/effect_table.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

constexpr int kOwnTag = 1;

class Effects : public ScreenTest {
 protected:
  static SpecialEffectNode* build(int id, int alpha = 255) {
    return SpecialEffectManager::sharedManager()->specialEffectNodeById(std::to_string(id), alpha);
  }

  // Builds, shows and starts an effect, and sets the time back to 0. The sprite pointers are
  // borrowed from the node, so they hold only as long as the node is retained, and the list is
  // refilled whenever the node is replaced.
  void play(int id, bool loop, int alpha = 255) {
    node = build(id, alpha);
    sprites.clear();
    for (engine::Node* child : node->getChildren()) sprites.push_back(static_cast<engine::Sprite*>(child));
    show(node.get());
    node->play(false, loop);
    now_ = 0;
  }

  // Takes an absolute time, not a step. Whole frames run while they end before the target, and a
  // last shorter frame covers the rest, so the checks do not depend on the frame length. The
  // exchange hands out the old time for that subtraction while storing the new one.
  void runTo(double seconds) {
    for (; now_ + kFrameSeconds < seconds; now_ += kFrameSeconds) runFrames();
    runFrames(1, static_cast<float>(seconds - std::exchange(now_, seconds)));
  }

  bool showsFrame(int track, const std::string& name) const {
    return sprites[track]->getFrame() == engine::SpriteFrameCache::shared().require(name);
  }
  // A track without a picture at the moment has a content size of zero.
  bool isBlank(int track) const { return sprites[track]->getContentSize().width == 0; }

  engine::Retained<SpecialEffectNode> node;
  std::vector<engine::Sprite*> sprites;

 private:
  double now_ = 0;
};

// A frame that the sheets lack is a content warning, which fails the test.
TEST_F(Effects, EveryIdHasItsSpritesFramesAndPassLength) {
  const std::vector<int> unevenIds{511122, 511313, 512123, 512314, 513124, 513315};
  for (const auto& [id, spriteCount, pass, endless] : kEffects) {
    SCOPED_TRACE(id);
    SpecialEffectNode* effect = build(id);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(std::ssize(effect->getChildren()), spriteCount);
    effect->play(false, false);
    std::vector<double> passes;
    bool anyEndless = false;
    for (engine::Node* sprite : effect->getChildren()) {
      const double seconds = sprite->getActionByTag(engine::kNoTag)->getDuration();
      // A track that repeats by itself reports a duration of effects::kEndless passes, so a huge
      // value is divided by that count to get the length of one pass.
      const bool trackIsEndless = seconds > 1000;
      anyEndless |= trackIsEndless;
      passes.push_back(trackIsEndless ? seconds / effects::kEndless : seconds);
    }
    const auto [shortest, longest] = std::ranges::minmax(passes);
    EXPECT_NEAR(longest, pass, 1e-4);
    EXPECT_EQ(anyEndless, endless);
    // Tracks of unequal length are allowed for the listed ids only, and for those they are
    // required. Effects with an endless track are left out of this comparison.
    if (!endless) {
      EXPECT_EQ(longest - shortest > 1e-4, std::ranges::count(unevenIds, id) == 1);
    }
  }
}

TEST_F(Effects, TheRegistryBuildsAFreshNodeAtTheLowBitsOfAlpha) {
  for (const char* unknown : {"", "0", "12345", "511102"}) {
    EXPECT_EQ(SpecialEffectManager::sharedManager()->specialEffectNodeById(unknown, 255), nullptr);
  }
  EXPECT_NE(build(999999)->getChildren()[0], build(999999)->getChildren()[0]);
  // Only the low eight bits of alpha count: 256 becomes 0 and -1 becomes 255.
  for (const auto& [alpha, opacity] : {std::pair{191, 191}, {256, 0}, {-1, 255}}) {
    play(999999, false, alpha);
    runTo(0.1);
    for (const engine::Sprite* sprite : sprites) EXPECT_EQ(sprite->getOpacity(), opacity);
  }
}

TEST_F(Effects, ANodeNeedsOneActionForEachSprite) {
  engine::Array* two = engine::Array::create();
  engine::Array* actions = engine::Array::create();
  // Two empty arrays match and make a valid, empty node, while a null array gives null.
  EXPECT_NE(SpecialEffectNode::create(two, actions, {}), nullptr);
  EXPECT_EQ(SpecialEffectNode::create(nullptr, actions, {}), nullptr);
  two->add(engine::Sprite::create());
  two->add(engine::Sprite::create());
  actions->add(engine::Delay::create(1));
  // Two sprites with one action are refused, even though the list of z orders has the right
  // length.
  EXPECT_EQ(SpecialEffectNode::create(two, actions, {2, 1}), nullptr);
  actions->add(engine::Delay::create(1));
  // The list of z orders may be shorter than the sprites; those beyond its end get 0.
  SpecialEffectNode* effect = SpecialEffectNode::create(two, actions, {2});
  EXPECT_EQ(effect->getChildren()[0]->getZOrder(), 2);
  EXPECT_EQ(effect->getChildren()[1]->getZOrder(), 0);
}

TEST_F(Effects, TheBeamFadesInWhileItsRayGrowsAndFadesOut) {
  play(511313, false, 191);
  EXPECT_EQ(sprites[0]->getOpacity(), 0);
  runTo(0.37);
  // The fade ends at the alpha passed to the effect, 191, and not at full opacity.
  EXPECT_EQ(sprites[0]->getOpacity(), 191);
  EXPECT_TRUE(showsFrame(0, "e_16_01.png"));
  EXPECT_TRUE(isBlank(1));
  runTo(0.65);
  EXPECT_TRUE(showsFrame(1, "e_16_12.png"));
  EXPECT_NEAR(sprites[1]->getScale(), 0.62, 0.01);
  runTo(2.9);
  EXPECT_TRUE(showsFrame(0, "e_16_00.png"));
  EXPECT_TRUE(isBlank(1));
  EXPECT_EQ(sprites[1]->getOpacity(), 0);
}

TEST_F(Effects, ALoopKeepsTimeForOverAMinute) {
  constexpr int kTrail = 4;
  play(999999, true);
  // Fifty passes of 1.25 s make 62.5 s, so this is 0.05 s into the next pass. An error in each
  // pass would have added up fifty times by now.
  runTo(50 * 1.25 + 0.05);
  EXPECT_NEAR(sprites[0]->getPositionX(), -102.5, 1);
  EXPECT_NEAR(sprites[0]->getPositionY(), 33, 1);
  // The trail's own repeat never ends: 156 rounds of 0.4 s and 0.139 s have passed since it began.
  EXPECT_TRUE(showsFrame(kTrail, "e_18_01.png"));
  runTo(50 * 1.25 + 1);
  EXPECT_EQ(sprites[0]->getPositionX(), 204);
}

TEST_F(Effects, StoppingFreezesAndPlayingAgainStartsFromTheKeyframe) {
  constexpr int kFirstRing = 1;
  play(511704, true);
  // This action belongs to the caller and lasts beyond the check below. Stopping the effect must
  // leave it running, so it cannot simply drop all the node's actions.
  node->runAction(engine::Delay::create(9))->setTag(kOwnTag);
  runTo(0.15);
  node->stop();
  runTo(1);
  EXPECT_NEAR(sprites[kFirstRing]->getPositionY(), 100, 0.1);
  EXPECT_NE(node->getActionByTag(kOwnTag), nullptr);

  node->play(true, false);
  // The fixture's time was not reset, so this is 0.03 s after the second start. The ring rises 100
  // in 0.15 s, hence 20 in 0.03 s; going on from the frozen place would give about 120.
  runTo(1.03);
  EXPECT_EQ(node->getScaleX(), -1);
  EXPECT_NEAR(sprites[kFirstRing]->getPositionY(), 20, 0.1);
  EXPECT_NEAR(sprites[kFirstRing]->getOpacity(), 230, 1);
  runTo(4);
  EXPECT_EQ(sprites[kFirstRing]->getPositionY(), 200);
  EXPECT_EQ(sprites[kFirstRing]->getOpacity(), 0);
}

}  // namespace
}  // namespace tolvar::test
