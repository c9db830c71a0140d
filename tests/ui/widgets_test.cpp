/*
 * Builds each widget on the fixture's stage, drives it with frames or touches, and checks the
 * resulting geometry, value or state. Layout checks find a widget's pieces by child tag or child
 * order, so they depend on how the widgets number and add their children. The two gallery tests
 * assert nothing directly: they arrange widgets in fixed places and take named snapshots.
 */
#include "engine/input/input.h"
#include "engine/widgets/nine_slice.h"
#include "tests/ui/stage.h"
#include "ui/widgets/common_bar_node.h"
#include "ui/widgets/common_control_slider.h"
#include "ui/widgets/cursor_puzzle.h"
#include "ui/widgets/dynamic_rect_border.h"
#include "ui/widgets/scroll_layer.h"
#include "ui/widgets/slide_cell_layer.h"

namespace tolvar::test {
namespace {

using engine::Point;
using engine::Sprite;
using WidgetsTest = StageTest;

// Appends the extension, so callers pass bare names; the line-drawing calls below take full file
// names instead.
engine::SpriteFrame* frame(const std::string& name) {
  return engine::SpriteFrameCache::shared().require(name + ".png");
}

TEST_F(WidgetsTest, ABarsPiecesJoinUpAndEndAtItsPercentage) {
  // At 50 percent of 200 the right cap ends at 100. At 3 percent two full 5-unit caps would not
  // fit, so each case states the narrowed cap too: 3.75, with the end at 7.5.
  struct Case {
    float width;
    unsigned percentage;
    float capWidth, end;
  };
  for (const Case& each : {Case{200, 50, 5, 100}, {200, 3, 3.75f, 7.5f}, {200, 0, 0, 0}, {600, 0, 0, 0}}) {
    auto* bar = add(CommonBarNode::create({each.width, 12}, frame("bar_gold"), 5));
    bar->setPercentage(each.percentage);
    runFrames();
    const engine::Rect left = bar->getChildByTag(1)->getBoundingBox();
    const engine::Rect right = bar->getChildByTag(2)->getBoundingBox();
    EXPECT_FLOAT_EQ(left.size.width, each.capWidth);
    EXPECT_FLOAT_EQ(right.maxX(), each.end);
    EXPECT_NEAR(bar->getChildByTag(3)->getBoundingBox().size.width, right.minX() - left.maxX(), 0.001);
  }
}

TEST_F(WidgetsTest, BorderRunnersFollowEachOtherRoundTheRectangle) {
  const std::vector frames{frame("u_01_129"), frame("u_01_130")};
  auto* border = add(DynamicRectBorder::create({200, 100}, frames, 100, 0.25f, DynamicRectBorderType::Two));
  auto* still = add(DynamicRectBorder::create({200, 100}, frames, 0, 0.25f, DynamicRectBorderType::Four));
  auto* empty = add(DynamicRectBorder::create({0, 0}, frames, 100, 0.25f, DynamicRectBorderType::Four));
  // One lap is 600 units, or 6 seconds at speed 100. The extra 1.5 seconds put a runner 150 units
  // into its second lap, and the 25-unit gap within each pair equals 0.25 seconds of travel.
  runFrames(1, 6 + 1.5f);
  const Point expected[] = {{50, 100}, {25, 100}, {150, 0}, {175, 0}};
  for (int tag = 1; tag <= 4; ++tag) {
    EXPECT_LT(engine::distance(border->getChildByTag(tag)->getPosition(), expected[tag - 1]), 0.01f) << tag;
  }
  // With no speed or no perimeter there is no lap to time; the runners must still exist but stay
  // idle.
  EXPECT_EQ(still->getChildByTag(1)->getRunningActionCount(), 0);
  EXPECT_EQ(empty->getChildByTag(1)->getRunningActionCount(), 0);
}

TEST_F(WidgetsTest, ALineOfPiecesEndsFlushAndAPanelFillsItsRectangle) {
  // Neighbouring pieces overlap by one unit, so each advances the line by its width less one.
  const float step = frame("7")->getOriginalSize().width - 1;
  // The count is the length divided by the step, rounded up: one unit past three steps needs a
  // fourth piece.
  for (const auto& [length, pieces] : {std::pair{0.0f, 0u}, {3.0f, 1u}, {3 * step, 3u}, {3 * step + 1, 4u}}) {
    auto* line = CursorPuzzle::create();
    line->drawHorizontalLine(0, 0, length, {"7.png"});
    // An unknown frame must add nothing, which the count below would reveal.
    line->drawHorizontalLine(0, 0, length, {"unknown.png"});
    // Must be fatal, because back() on an empty child list is undefined.
    ASSERT_EQ(line->getChildrenCount(), pieces);
    if (pieces > 0) {
      EXPECT_FLOAT_EQ(line->getChildren().back()->getPositionX() + step / 2, length);
    }
  }

  auto* panel = CursorPuzzle::create();
  // The y argument is measured from the top of the 480-high stage: -304 puts the top edge at 176,
  // and a height of 150 puts the bottom at 26.
  panel->showN(20, -304, 300, 150);
  Point low{800, 480};
  Point high;
  for (const engine::Node* piece : panel->getChildren()) {
    const engine::Rect box = piece->getBoundingBox();
    low = {std::min(low.x, box.minX()), std::min(low.y, box.minY())};
    high = {std::max(high.x, box.maxX()), std::max(high.y, box.maxY())};
  }
  EXPECT_LT(engine::distance(low, {20, 26}), 1);
  EXPECT_LT(engine::distance(high, {320, 176}), 1);
}

TEST_F(WidgetsTest, TheScrollBarFollowsItsThumbAndButtons) {
  auto* bar = add(ScrollLayer::create());
  drag({280, 166}, {340, 166}, 1);
  EXPECT_TRUE(shows("2.5"));
  // Starts above the thumb, so the value must stay at 2.5. The next drag picks the thumb up where
  // the first one left it.
  drag({340, 190}, {400, 190});
  EXPECT_EQ(bar->getValue(), 2.5f);
  drag({340, 166}, {0, 166});
  EXPECT_EQ(bar->getValue(), 0);
  // No end phase is posted, so the button stays held while the frames run and the value climbs
  // from 0.
  engine::input::postTouch(engine::TouchPhase::Began, {575, 168});
  runFrames(300);
  EXPECT_EQ(bar->getValue(), 10);
}

TEST_F(WidgetsTest, ACellIsSelectedByATouchOnItAndReleasedByAnyOther) {
  auto* cell = add(SlideCellLayer::node(), {100, 100});
  // The same cell is used throughout, so order matters: an outside touch first selects nothing,
  // and later releases the selection.
  for (const auto& [x, selected] : {std::pair{400, false}, {150, true}, {400, false}}) {
    pressAt({x, 150});
    EXPECT_EQ(cell->isSelected(), selected);
  }
}

TEST_F(WidgetsTest, GalleryOfBarsAndBorders) {
  add(engine::NineSlice::createWithFrameName("panel.png", {640, 380}), {400, 260});
  int y = 400;
  // Blue at 4 percent fills 9.6 of 240 units, less than its two 6-unit caps, so the narrowed form
  // is pictured as well.
  for (const auto& [tone, percentage] : {std::pair{"gold", 100}, {"jade", 62}, {"red", 25}, {"blue", 4}}) {
    add(CommonBarNode::create({240, 12}, frame(std::string("bar_") + tone), 6, frame("bar_back_240")), {250, y})
        ->setPercentage(percentage);
    y -= 32;
  }
  const auto sprite = [](const char* name) { return Sprite::createWithFrame(frame(name)); };
  add(CommonControlSlider::create(sprite("slider_track"), sprite("slider_fill"), sprite("slider_thumb")), {250, 255})
      ->setValue(0.4f);
  add(sprite("u_05_03_01"), {480, 350});
  add(DynamicRectBorder::rectBorder({90, 90}), {480, 350});
  add(SlideCellLayer::node(), {570, 305})->selected();
  add(engine::NineSlice::createWithFrameName("panel_parchment.png", {420, 84}), {400, 176});
  add(ScrollLayer::create());
  runFor(0.5f);
  snapshot("ui_bars_and_borders");
}

TEST_F(WidgetsTest, GalleryOfPanels) {
  auto* small = add(CursorPuzzle::create());
  small->show1(10, -10);
  small->show4(290, -10);
  small->deepInfomationWithFrameBackground(590, -10, 200, 110);
  small->showP(590, -130, 200, 110);
  small->prompt1(10, -250);
  small->show11(470, -250);
  small->show12(470, -384);
  snapshot("ui_piece_panels");
  // The small panels are not removed, so the first snapshot has to be taken before this node is
  // added.
  auto* large = add(CursorPuzzle::create());
  large->background1(0, 0);
  large->loginAndRegistration(190, -130, 420, 260);
  snapshot("ui_piece_backgrounds");
}

}  // namespace
}  // namespace tolvar::test
