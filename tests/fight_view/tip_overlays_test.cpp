#include <cmath>
#include <string>

#include "engine/base/object.h"
#include "engine/widgets/sprite.h"
#include "fight/fight_state.h"
#include "fight_view/tips/fight_tip_layer.h"
#include "fight_view/tips/fight_tutorial_layer.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

using engine::Point;

std::string text(Point point) { return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")"; }

/// Points that the transforms carry to a layer keep a rounding error.
testing::AssertionResult near(Point actual, Point expected) {
  constexpr float kRounding = 0.01F;
  if (std::abs(actual.x - expected.x) <= kRounding && std::abs(actual.y - expected.y) <= kRounding)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "at " << text(actual) << ", not " << text(expected);
}

class TipOverlays : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    tips = show(FightTipLayer::create(fight));
  }

  /// A part of the overlays, by its name, and where it lies in the tip layer.
  engine::Node& part(const char* name) {
    engine::Node* found = find(name);
    if (!found) throw std::runtime_error(std::string("no ") + name);
    return *found;
  }
  Point inLayer(engine::Node& node, Point local) { return tips->convertToNodeSpace(node.convertToWorldSpace(local)); }

  const engine::Retained<FightState> fight = engine::make<FightState>();
  FightTipLayer* tips = nullptr;
};

// A speaking hero's words start where the script's point and the bubble's side put them; the guide keeps her size and
// turns to face her bubble, which with her words moves to the side that she faces without being mirrored itself; the
// arrow stands on the ring's middle and bounces 50 up and back, each way in half a second.
TEST_F(TipOverlays, PlaceEachPartWhereTheScriptSays) {
  tips->setHeroWordHandler(true, {600, 300}, "u_01_23.png", "Hold the ford.", true);
  engine::Node& speech = part(FightTipLayer::kWordsName);
  EXPECT_TRUE(near(inLayer(speech, {0, speech.getContentSize().height}), {332, 328})) << "the top left of his words";

  struct Guide {
    bool flipped;
    Point bubbleAnchor;
    Point words;
  };
  constexpr Point kTipAt{300, 200};
  constexpr Point kRingAt{420, 260};
  for (const Guide& example : {Guide{true, {1, 0}, {-354, 92}}, Guide{false, {0, 0}, {66, 92}}}) {
    SCOPED_TRACE(example.flipped ? "flipped" : "not flipped");
    tips->setInputTipHandler(true, "Tap the enemy.", kTipAt, example.flipped, kRingAt);
    const auto& guide = static_cast<engine::Sprite&>(part(FightTutorialLayer::kGuideName));
    const auto& bubble = static_cast<engine::Sprite&>(part(FightTutorialLayer::kBubbleName));
    engine::Node& words = part(FightTutorialLayer::kWordsName);
    EXPECT_FLOAT_EQ(guide.getScaleX(), 1);
    EXPECT_FLOAT_EQ(guide.getScaleY(), 1);
    EXPECT_EQ(guide.isFlipX(), example.flipped);
    EXPECT_TRUE(near(guide.getAnchorPoint(), {0.5F, 0.55F})) << "the guide's anchor";
    EXPECT_TRUE(near(bubble.getAnchorPoint(), example.bubbleAnchor)) << "the bubble's anchor";
    EXPECT_FALSE(bubble.isFlipX() || bubble.getScaleX() < 0) << "the bubble is mirrored";
    EXPECT_TRUE(near(bubble.getPosition(), {})) << "the bubble";
    EXPECT_TRUE(near(words.getPosition(), example.words)) << "her words";
    EXPECT_GT(words.getScaleX(), 0) << "her words are mirrored";
    EXPECT_TRUE(near(inLayer(words, {0, words.getContentSize().height}), kTipAt + example.words))
        << "the top left of her words";

    engine::Node& ring = part(FightTutorialLayer::kRingName);
    engine::Node& arrow = part(FightTutorialLayer::kArrowName);
    EXPECT_TRUE(near(ring.getPosition(), kRingAt)) << "the ring";
    const Point rest = kRingAt + Point(0, ring.getContentSize().height / 2);
    EXPECT_TRUE(near(arrow.getPosition(), rest)) << "the arrow";
    // Where the bounce has taken it after each quarter second.
    for (const float rise : {25.0F, 50.0F, 25.0F, 0.0F, 25.0F}) {
      runFrames(1, 0.25F);
      EXPECT_NEAR(arrow.getPositionY() - rest.y, rise, 0.01) << "the arrow's bounce";
      EXPECT_FLOAT_EQ(arrow.getPositionX(), rest.x);
    }
  }
}

}  // namespace
}  // namespace tolvar::test
