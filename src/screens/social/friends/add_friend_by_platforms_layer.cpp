/*
 * Lays out a panel with a scrolling grid of check cells and lets a press tick or untick them. The
 * constructor builds the frame, the buttons and the list, and then has refreshFriendMenu fill the
 * list, which therefore must exist by that time. A press on a cell goes to friendCallback, which
 * flips the cell's check mark and brings selection_ into line with it. The buttons report to
 * menuCallback, where closing removes the whole layer from its parent.
 */
#include "screens/social/friends/add_friend_by_platforms_layer.h"

#include "engine/widgets/font_label.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/sprite.h"
#include "screens/common/kit/layout.h"
#include "ui/widgets/cursor_puzzle.h"
#include "ui/widgets/scroll_menu.h"
#include "ui/widgets/shade_layer.h"

namespace tolvar {
namespace {

enum Tag { kTagClose = 0, kTagInvite = 2, kTagMenu = 3, kTagList = 4, kTagCheck = 5 };

constexpr int kCells = 7;
constexpr float kCellScale = 0.9f;
constexpr engine::Point kFirstCell{319, 338};
constexpr float kColumnStep = 160;
constexpr float kRowStep = 100;

// The pressed look is the same frame tinted grey. It needs a sprite of its own, because a node can
// hang under one parent only and carries one colour.
engine::SpriteItem* frameButton(const char* frame, engine::Point at, engine::MenuCallback callback) {
  engine::Sprite* pressed = engine::Sprite::createWithFrameName(frame);
  pressed->setColor(engine::kGray);
  auto* item = engine::SpriteItem::create(engine::Sprite::createWithFrameName(frame), pressed, std::move(callback));
  item->setAnchorPoint({0.5f, 0.5f});
  item->setPosition(at);
  return item;
}

}  // namespace

AddFriendByPlatformsLayer::AddFriendByPlatformsLayer() {
  CursorPuzzle* panel = CursorPuzzle::create("plist/texture.plist", "plist/texture.png", "", 40);
  panel->backgroundM(155, 20, 387, 390);
  addChild(panel, 0);
  auto* menu = engine::Menu::createAtOrigin();
  menu->setAnchorPoint({0, 0});
  const engine::MenuCallback pressed = withButtonSound({this, &AddFriendByPlatformsLayer::menuCallback});
  menu->addChild(frameButton("u_02_107.png", {513, 53}, pressed), 2, kTagClose);
  menu->addChild(frameButton("u_02_140.png", {313, 53}, pressed), 2, kTagInvite);
  addChild(menu, 1, kTagMenu);
  // Depth -1 lays the shade behind the panel, and the design size makes it cover the whole screen.
  addTo(this, ShadeLayer::create(), {-1})->setContentSize(engine::kDesignSize);

  ScrollMenuParams params;
  params.visitRect = {{235, 90}, {330, 300}};
  params.menuItemPosition = kFirstCell;
  // Two cells a row, as the list lays them out itself.
  params.menuItemDistance = {kColumnStep, kRowStep};
  params.itemsInOnePage = {2, 3};
  params.menuMoveDirection = ScrollDirection::Vertical;
  params.touchMoveDirection = ScrollDirection::Vertical;
  list_ = ScrollMenu::create(params);
  list_->setPosition({0, 0});
  list_->setAnchorPoint({0, 0});
  addChild(list_, 1, kTagList);
  refreshFriendMenu();
  enableTargetedTouches(engine::kMenuTouchPriority);
}

void AddFriendByPlatformsLayer::refreshFriendMenu() {
  const engine::MenuCallback ticked = withButtonSound({this, &AddFriendByPlatformsLayer::friendCallback});
  for (int i = 0; i < kCells; ++i) {
    // createSprite runs twice because the normal and the pressed face are separate nodes, each
    // with its own portrait and name.
    auto* cell = engine::SpriteItem::create(createSprite(), createSprite(), ticked);
    cell->setScale(kCellScale);
    list_->addChild(cell, 1, cell->getTag());
    const int column = i % 2;
    const int row = i / 2;
    // Columns run to the right and rows downwards from kFirstCell. Cell 5 is column 1 of row 2 and
    // lands at 319 + 160 = 479 and 338 - 200 = 138. Cell 6 opens row 3 at y 38, below the visible
    // rectangle's lower edge at 90, so it is reached by scrolling.
    cell->setPosition(
        {kFirstCell.x + kColumnStep * static_cast<float>(column), kFirstCell.y - kRowStep * static_cast<float>(row)});
    engine::Sprite* check = engine::Sprite::createWithFrameName("u_01_210.png");
    check->setScale(2.0f);
    check->setAnchorPoint({0, 0});
    check->setVisible(false);
    // The mark hangs on the cell itself and not on one of its two faces, so it stays visible
    // whichever face is showing, and friendCallback can find it by tag.
    cell->addChild(check, 3, kTagCheck);
  }
}

engine::Node* AddFriendByPlatformsLayer::createSprite() const {
  engine::Sprite* cell = engine::Sprite::createWithFrameName("u_01_209.png");
  engine::Sprite* portrait = engine::Sprite::createWithFrameName("u_01_131.png");
  portrait->setScale(0.5f);
  portrait->setPosition({90, 60});
  cell->addChild(portrait);
  auto* name = engine::FontLabel::create("aaa", "", 22);
  name->setColor({0, 0, 0});
  name->setPosition({90, 20});
  cell->addChild(name);
  return cell;
}

void AddFriendByPlatformsLayer::menuCallback(engine::Object* sender) {
  if (tagOf(sender) == kTagClose) removeFromParent();
}

void AddFriendByPlatformsLayer::friendCallback(engine::Object* cell) {
  // The cast is unchecked, so this callback may be bound to nodes only.
  auto* node = static_cast<engine::Node*>(cell);
  engine::Node* check = node->getChildByTag(kTagCheck);
  if (!check) return;
  // The mark's visibility is the ticked state. It is flipped first, and the branch below reads the
  // new value to add or erase the entry.
  check->setVisible(!check->isVisible());
  if (check->isVisible()) {
    selection_[node->getTag()] = node->getTag();
  } else {
    selection_.erase(node->getTag());
  }
}

}  // namespace tolvar
