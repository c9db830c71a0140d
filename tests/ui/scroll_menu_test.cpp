/*
 * Moves menus by drags, wheel notches and item indexes, runs time until they have snapped, and
 * compares position, callbacks and the tags of tapped items. The vertical menu is built from an
 * XML layout that the test writes to a file, the rows from settings in code. An item's tag is its
 * index at filling, from which the expected taps and positions follow.
 */
#include "ui/widgets/scroll_menu.h"

#include "engine/base/files.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "tests/ui/stage.h"
#include "ui/layout/ui_config.h"

namespace tolvar::test {
namespace {

using engine::Point;

class ScrollMenuTest : public StageTest {
 protected:
  void fill(ScrollMenu* menu, int count, engine::Size size) {
    for (int tag = 0; tag < count; ++tag) {
      auto* item = engine::SpriteItem::create(
          engine::NineSlice::createWithFrameName("cell.png", size), nullptr,
          [this](engine::Object* sender) { tapped.push_back(static_cast<engine::Node*>(sender)->getTag()); });
      auto* label = engine::FontLabel::create("Item " + std::to_string(tag), 20);
      label->setPosition(size.center());
      item->addChild(label, 1);
      menu->addChild(item, 0, tag);
    }
  }

  /// Five columns of 100 in a window of 300 that starts at x 0.
  ScrollMenu* addRow(ScrollMoveType type = ScrollMoveType::Step, Point distance = {100, 0}) {
    auto* menu = add(ScrollMenu::create({.visitRect = {0, 0, 300, 80},
                                         .menuItemPosition = {50, 40},
                                         .menuItemDistance = distance,
                                         .menuMoveType = type,
                                         .itemsInOnePage = {3, 1}}));
    fill(menu, 5, {100, 80});
    return menu;
  }

  std::vector<int> tapped;
};

TEST_F(ScrollMenuTest, AVerticalListTapsDragsSnapsAndClips) {
  const std::string path = home.path() / "list.xml";
  engine::files::writeAtomically(
      path,
      "<config><e name='list' type='ScrollMenu'><visitRect>{{250,90},{300,300}}</visitRect>"
      "<menuItemPosition>{400,360}</menuItemPosition><menuItemDistance>{0,60}</menuItemDistance>"
      "<menuMoveDirection>1</menuMoveDirection><touchMoveDirection>1</touchMoveDirection></e></config>");
  auto* menu = add(UIConfig(path).createScrollMenuByXml("list"));
  auto& director = engine::Director::shared();
  const engine::PixelSize large{1600, 960};
  const engine::Image before = director.capture(large);
  fill(menu, 20, {290, 56});
  int bottoms = 0;
  menu->setLowerCallback([&] { ++bottoms; });

  // Item 1 stands at 360 - 60 = 300, and five points of travel still count as a tap on it. The
  // press at 70 meets item 5, centred on 60, but lies below the window, which spans 90 to 390, so
  // it does nothing.
  drag({400, 300}, {400, 305});
  pressAt({400, 70});
  EXPECT_THAT(tapped, testing::ElementsAre(1));

  drag({400, 120}, {400, 220});
  const engine::Image during = director.capture(large);
  snapshot("ui_scroll_menu");
  int changedInside = 0;
  int changedOutside = 0;
  for (int y = 0; y < large.height; ++y) {
    // The capture is twice the design size and its rows count from the top, so the window's 90 to
    // 390 becomes rows 180 to 780. Column 560 is x 280, within the window.
    const bool inside = y >= 2 * (480 - 390) && y < 2 * (480 - 90);
    if (during.pixelAt(560, y) != before.pixelAt(560, y)) ++(inside ? changedInside : changedOutside);
  }
  EXPECT_GT(changedInside, 500);
  EXPECT_EQ(changedOutside, 0);
  runFor(0.5f);
  EXPECT_EQ(menu->getPositionY(), 120);
  EXPECT_EQ(menu->getmenuPos(), ScrollMenu::kBetween);
  EXPECT_EQ(bottoms, 0);

  for (int pull = 0; pull < 3; ++pull) drag({400, 100}, {400, 470});
  runFor(0.5f);
  EXPECT_EQ(menu->getPositionY(), 20 * 60 - 300);
  EXPECT_EQ(menu->getmenuPos(), ScrollMenu::kAtEnd);
  EXPECT_GT(bottoms, 0);
  // Item 19 was laid out at 360 - 19 * 60 = -780; scrolled by 900 it stands at 120.
  pressAt({400, 120});
  EXPECT_THAT(tapped, testing::ElementsAre(1, 19));

  engine::input::postWheel({400, 200}, 1);
  runFrames();
  EXPECT_EQ(menu->getPositionY(), 19 * 60 - 300);
  menu->setVisible(false);
  pressAt({400, 120});
  EXPECT_EQ(tapped.size(), 2u);
}

TEST_F(ScrollMenuTest, ARowSnapsToTheNearerStepAndReportsItsLeftEndAsLower) {
  auto* menu = addRow();
  int lower = 0;
  menu->setLowerCallback([&] { ++lower; });
  // With steps of 100 the halfway point decides: 149 goes back to one step, 151 on to two. 280 is
  // held at 200, because five columns take 500 and the window shows 300.
  for (const auto& [travel, rest] : {std::pair{149, -100}, {151, -200}, {280, -200}}) {
    menu->setPositionByMenuItemIndex(0);
    drag({290, 40}, {290 - travel, 40}, 1);
    runFor(0.6f);
    EXPECT_EQ(menu->getPositionX(), rest) << travel;
  }
  EXPECT_EQ(lower, 3);
  EXPECT_THAT(tapped, testing::IsEmpty());

  menu->removeChildAndUpdateMenu(1);
  // The gap closes: the last item moves from 50 + 4 * 100 = 450 to 350. An index past the end
  // gives the last item.
  EXPECT_EQ(menu->getChildByTag(4)->getPositionX(), 350);
  EXPECT_EQ(menu->getMenuItemByIndex(10)->getTag(), 4);
  menu->removeAllChildren();
  fill(menu, 3, {100, 80});
  EXPECT_EQ(menu->getPositionX(), 0);
  EXPECT_FALSE(menu->isMoveMenu());
}

TEST_F(ScrollMenuTest, PagesNeedNoPageCountAndAStepOfNothingDoesNotScroll) {
  auto* pages = addRow(ScrollMoveType::Page, {90, 0});
  // Pages lie a window's width of 300 apart, not three steps of 90; item 4 is the second on the
  // second page.
  EXPECT_EQ(pages->getChildByTag(4)->getPositionX(), 50 + 90 + 300);
  pages->setPositionByMenuItemIndex(4);
  EXPECT_EQ(pages->getPositionX(), -300);
  EXPECT_EQ(pages->getPage(), 2);

  auto* stuck = addRow(ScrollMoveType::Step, {0, 0});
  // Scrolling is switched on by hand, so the zero distance alone has to keep the menu at 0, for an
  // index as for a drag.
  stuck->setIsMoveMenu(true);
  stuck->setPositionByMenuItemIndex(3);
  drag({290, 40}, {100, 40});
  runFor(0.6f);
  EXPECT_EQ(stuck->getPositionX(), 0);
}

}  // namespace
}  // namespace tolvar::test
