/*
 * Tests the arithmetic that picks a list's resting place, then whole lists under simulated
 * presses, drags and wheel notches. The fixture is the delegate of the slide lists: it logs cell
 * callbacks as a word and the cell's tag, and keeps only the latest report of the list's place.
 * takeEvents empties the log, so a comparison covers just what happened since the one before,
 * while the pressed and tapped cells carry over inside the list.
 */
#include "engine/input/input.h"
#include "engine/widgets/nine_slice.h"
#include "tests/ui/stage.h"
#include "ui/widgets/scroll_message_show_controller.h"
#include "ui/widgets/selected_soldier_slide_layer.h"

namespace tolvar::test {
namespace {

using engine::Object;
using testing::ElementsAre;
using Place = SlideAxis::Place;

TEST(SlideAxisTest, SnapsOnInTheDirectionOfTravelUnlessAGridPointWasOnlyJustPassed) {
  struct Case {
    float position, travel, rest;
    Place place;
  };
  // The range is 330 with a grid of 110, and ten points past a grid point decide. Moving up, 119
  // is 9 past 110 and falls back to it, while 120 is 10 past and goes on to 220; moving down, 211
  // returns to 220 and 210 goes on to 110.
  const Case cases[] = {
      {119, 9, 110, Place::Between},   {120, 10, 220, Place::Between}, {211, -9, 220, Place::Between},
      {210, -10, 110, Place::Between}, {9, 9, 0, Place::Minimum},      {50, -60, 0, Place::Minimum},
      {300, 80, 330, Place::Maximum},
  };
  // The same cases run on 0 to 330 and on -330 to 0, so the grid has to count from the minimum.
  for (const float minimum : {0.0f, -330.0f}) {
    const SlideAxis axis(minimum, minimum + 330, 110);
    for (const Case& each : cases) {
      const auto move = axis.snap(minimum + each.position, each.travel);
      ASSERT_TRUE(move) << each.position;
      EXPECT_EQ(move->position, minimum + each.rest) << each.position;
      EXPECT_EQ(move->place, each.place) << each.position;
    }
    for (const float onGrid : {0, 110, 330}) {
      EXPECT_FALSE(axis.snap(minimum + onGrid, 20));
      EXPECT_FALSE(axis.snap(minimum + onGrid, -20));
    }
    EXPECT_FALSE(axis.snap(minimum + 50, 0));
  }
}

TEST(SlideAxisTest, OnlyAVerticalListsBottomForgivesHalfAPoint) {
  struct Case {
    const char* what;
    SlideAxis axis;
    float position, travel, rest;
    std::optional<Place> place;
  };
  // The fourth argument is the slack at the maximum: with the end at 330.4 or 330.5 the list goes
  // on past 330 to the end, but with 330.6 it stops at 330 as an ordinary place. The rows have no
  // slack: their grid starts at -330.4, so the third step ends at -0.4, short of the maximum 0.
  const Case cases[] = {
      {"a bottom less than half a point past the grid", SlideAxis(0, 330.4f, 110, 0.5f), 300, 20, 330.4f,
       Place::Maximum},
      {"a bottom half a point past it", SlideAxis(0, 330.5f, 110, 0.5f), 300, 20, 330.5f, Place::Maximum},
      {"a bottom farther past it", SlideAxis(0, 330.6f, 110, 0.5f), 300, 20, 330, Place::Between},
      {"back up from the bottom, within the half point", SlideAxis(0, 330.3f, 110, 0.5f), 330.3f, -20, 330,
       std::nullopt},
      {"the left end of a row, near the grid", SlideAxis(-330.4f, 0, 110), -30, 20, -0.4f, Place::Between},
      {"the left end of a row, on it", SlideAxis(-330, 0, 110), -30, 20, 0, Place::Maximum},
      {"the right end of a row", SlideAxis(-330.4f, 0, 110), -300, -20, -330.4f, Place::Minimum},
  };
  for (const Case& each : cases) {
    const auto move = each.axis.snap(each.position, each.travel);
    ASSERT_TRUE(move) << each.what;
    EXPECT_NEAR(move->position, each.rest, 0.0001f) << each.what;
    // A move can come without a place: going from 330.3 back to 330 stays inside the slack, and
    // neither Between nor Maximum is reported.
    EXPECT_EQ(move->place, each.place) << each.what;
  }
}

class SlideListTest : public StageTest, public SelectedDelegate {
 protected:
  // The window hangs down from the rect's point: {100, 400} with height 230 covers y 170 to 400.
  // Cells stand 110 apart with 10 at the edge, so cell 0 covers x 110 to 210 there. The index
  // becomes the tag, by which events and lookups name a cell.
  SelectedSoldierSlideLayer* addList(const engine::Rect& rect, int rows, int columns, int count, bool vertical) {
    auto* list = add(SelectedSoldierSlideLayer::create(rect, {100, 100}, rows, columns, count, vertical));
    list->setDelegate(this);
    for (int index = 0; index < count; ++index) {
      auto* cell = engine::NineSlice::createWithFrameName("cell.png", {100, 100});
      auto* face = engine::Sprite::createWithFrameName("u_05_0" + std::to_string(index) + "_01.png");
      face->setPosition({50, 50});
      cell->addChild(face);
      cell->setAnchorPoint({0, 0});
      cell->setPosition(list->cellPosition(index));
      list->getLayerForChild()->addChild(cell, 0, index);
    }
    return list;
  }

  void note(const std::string& event, Object* cell) {
    events.push_back(event + ' ' + (cell ? std::to_string(static_cast<engine::Node*>(cell)->getTag()) : "none"));
  }
  std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

  void selected(Object* cell) override { note("press", cell); }
  void unselected(Object* cell) override { note("unpress", cell); }
  void active(Object* cell) override { note("active", cell); }
  void selected2(Object* cell) override {
    note("tap", cell);
    if (onTap) onTap(static_cast<engine::Node*>(cell));
  }
  void unselected2(Object* cell) override { note("untap", cell); }
  void active2(Object* cell) override { note("active2", cell); }
  void hasMoveTop() override { place = "top"; }
  void hasMoveBottom() override { place = "bottom"; }
  void hasMoveLeft() override { place = "left"; }
  void hasMoveRight() override { place = "right"; }
  void inMiddles() override { place = "middle"; }

  std::vector<std::string> events;
  std::string place;
  /// What the owner does when a cell is tapped.
  std::function<void(engine::Node*)> onTap;
};

TEST_F(SlideListTest, ReportsPressesAndTapsAlsoOfACellThatARebuildRemoved) {
  auto* list = addList({100, 400, 230, 230}, 2, 2, 7, true);
  drag({205, 340}, {215, 340});
  EXPECT_THAT(takeEvents(), ElementsAre("press 0", "active 0")) << "a tap that ends in a gap, before any was tapped";
  // Pressing cell 0 again reports no unpress, since it is still the pressed one. For cell 3 the
  // old cell is let go first: unpress 0 before press 3, untap 0 before tap 3.
  pressAt({150, 340});
  pressAt({270, 230});
  EXPECT_THAT(takeEvents(), ElementsAre("press 0", "active 0", "tap 0", "active2 0", "unpress 0", "press 3", "active 3",
                                        "untap 0", "tap 3", "active2 3"));

  // The owner rebuilds its cells: the one pressed and tapped last is gone, and is still the one that loses both.
  list->getLayerForChild()->removeChildByTag(3);
  pressAt({150, 230});
  EXPECT_THAT(takeEvents(), ElementsAre("unpress 3", "press 2", "active 2", "untap 3", "tap 2", "active2 2"));
  // setTappedCell reports nothing itself but changes which cell the next tap takes back: untap 1,
  // not 2. Cell 2 is still the pressed one, so it gets no unpress, and the press at 120 is below
  // the window.
  list->setTappedCell(list->getLayerForChild()->getChildByTag(1));
  pressAt({150, 230});
  pressAt({150, 120});
  EXPECT_THAT(takeEvents(), ElementsAre("press 2", "active 2", "untap 1", "tap 2", "active2 2"));

  list->getLayerForChild()->removeChildByTag(2);
  pressAt({150, 230});
  pressAt({150, 340});
  EXPECT_THAT(takeEvents(), ElementsAre("unpress 2", "press 0", "active 0", "untap 2", "tap 0", "active2 0"))
      << "a press where it stood lets go of the pressed cell gone; the next tap, of the tapped one";

  // The owner rebuilds while it hears of the tap: the cell tapped is still the one made active, and the next tap
  // takes it back.
  onTap = [](engine::Node* cell) { cell->removeFromParent(); };
  // The removed cell has to stay alive: active2 and, on the next tap, unpress and untap still
  // receive it, and note() reads its tag.
  pressAt({270, 340});
  onTap = nullptr;
  EXPECT_FALSE(list->getLayerForChild()->getChildByTag(1));
  pressAt({150, 340});
  EXPECT_THAT(takeEvents(), ElementsAre("unpress 0", "press 1", "active 1", "untap 0", "tap 1", "active2 1",
                                        "unpress 1", "press 0", "active 0", "untap 1", "tap 0", "active2 0"));
}

TEST_F(SlideListTest, ADraggedListSnapsToWholeRowsAndTellsWhereItIs) {
  auto* container = addList({285, 355, 230, 230}, 2, 2, 7, true)->getLayerForChild();
  drag({340, 150}, {340, 190});
  snapshot("ui_slide_list");
  runFor(0.2f);
  EXPECT_EQ(container->getPositionY(), 110);
  EXPECT_EQ(place, "middle");
  drag({340, 150}, {340, 450});
  // Seven cells in two columns make four rows, 4 * 110 + 10 = 450 high; less the window of 230,
  // the drag is stopped at 220.
  EXPECT_EQ(container->getPositionY(), 450 - 230);
  EXPECT_EQ(place, "bottom");
  EXPECT_THAT(events, testing::Not(testing::Contains(testing::StartsWith("tap"))));

  for (int notch = 0; notch < 2; ++notch) {
    engine::input::postWheel({340, 200}, 1);
    runFor(0.2f);
  }
  EXPECT_EQ(container->getPositionY(), 0);
  EXPECT_EQ(place, "top");
}

TEST_F(SlideListTest, ACellIsPulledOutOfARowAndDropped) {
  auto* list = addList({100, 150, 340, 120}, 1, 3, 5, false);
  engine::Point pulledTo;
  list->setAllowPull(
      true, {{0, 300, 100, 100}, {200, 300, 100, 100}}, [&](Object*, engine::Point point) { pulledTo = point; },
      [&](Object* cell, int index) { note("drop on " + std::to_string(index), cell); });
  drag({160, 90}, {250, 350});
  // The point (250, 350) lies in the second target, hence index 1. One pull calls the drop
  // callback twice, the second time with no cell and -1, so a callback must accept null.
  EXPECT_THAT(takeEvents(), ElementsAre("press 0", "active 0", "drop on 1 0", "drop on -1 none"));
  EXPECT_EQ(pulledTo, engine::Point(250, 350));
  EXPECT_EQ(list->getLayerForChild()->getPositionX(), 0);

  drag({400, 90}, {110, 90});
  // Five columns take 5 * 110 + 10 = 560, and 560 - 340 leaves 220 to scroll, less than the 290
  // dragged.
  EXPECT_EQ(list->getLayerForChild()->getPositionX(), -220);
  EXPECT_EQ(place, "right");
}

TEST_F(SlideListTest, MessageRowsAreTappedDeletedAndSpringBack) {
  auto* list = add(ScrollMessageShowController::create("button/rightButton1.png", "button/rightButton2.png", 54, 6, 294,
                                                       380, [this](Object* row) { note("open", row); }));
  snapshot("ui_message_list");
  engine::Node* third = list->getChildByTag(2);
  engine::Node* last = list->getChildByTag(14);
  pressAt({650, 290});
  runFor(0.4f);
  EXPECT_EQ(list->getTotalCellNum(), 14);
  // Rows are 54 high with 6 between, the first at 380 - 54 = 326. With row 1 deleted, the later
  // rows move up by 60 and their tags down by one, so a press at the same height opens the former
  // row 2 as 1.
  EXPECT_EQ(std::pair(third->getTag(), third->getPositionY()), std::pair(1, 266.0f));
  EXPECT_EQ(std::pair(last->getTag(), last->getPositionY()), std::pair(13, 326.0f - 13 * 60));

  pressAt({300, 290});
  drag({300, 350}, {300, 200});
  EXPECT_LT(list->getPositionY(), -100);
  runFor(0.5f);
  EXPECT_EQ(list->getPositionY(), 0);
  EXPECT_THAT(events, ElementsAre("open 1"));
}

}  // namespace
}  // namespace tolvar::test
