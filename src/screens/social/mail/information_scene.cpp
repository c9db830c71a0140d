/*
 * Builds a hub of three tabs and swaps the pane beneath them. The scene holds one
 * InformationLayer, whose tab callbacks all end in showPane; that removes the other panes and
 * creates the wanted one if it is not there. Tabs, panes and row images are matched by tag
 * arithmetic and array position, so their orders have to agree. A tapped row opens its dialog on
 * the running scene, outside the pane.
 */
#include "screens/social/mail/information_scene.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/director.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/sprite.h"
#include "screens/common/kit/layout.h"
#include "ui/widgets/scroll_message_show_controller.h"
#include "ui/widgets/shade_layer.h"

namespace tolvar {
namespace {

// The tab tags continue the header's enum: 4, 5 and 6, which leaves 7 for the menu that holds
// them.
enum Tag { kTagLetters = InformationLayer::kLettersTab, kTagBattleHistory, kTagFriends, kTagTabs };

struct TabLook {
  int tag;
  const char* normal;
  const char* selected;
  engine::Point at;
};
constexpr TabLook kTabs[] = {{kTagLetters, "button/xinxi3.png", "button/xinxi.png", {50, 390}},
                             {kTagBattleHistory, "button/zhanbao2.png", "button/zhanbao.png", {146, 390}},
                             {kTagFriends, "button/haoyou2.png", "button/haoyou.png", {243, 390}}};

struct Rows {
  const char* normal;
  const char* selected;
};
// Indexed by kind - 1, so the order must follow InformationPane::Kind: kBattleHistory is 2 and
// takes kRows[1].
constexpr Rows kRows[] = {{"button/xinfeng.png", "button/xinfengkai.png"},
                          {"button/xinfeng.png", "button/zhandoushibai.png"},
                          {"button/haoyoutubiao.png", "button/haoyoutubiao.png"}};
// Origin and size: the visible band runs from y 86 to 86 + 297 = 383, just under the tabs at 390.
constexpr engine::Rect kPaneClip{{0, 86}, {800, 297}};

engine::SpriteItem* fileButton(const char* normal, const char* selected, engine::Point at,
                               engine::MenuCallback callback) {
  auto* item = engine::SpriteItem::createWithFiles(normal, selected, std::move(callback));
  item->setAnchorPoint({0, 0});
  item->setPosition(at);
  return item;
}

engine::Layer* paneOf(int tab) {
  switch (tab) {
    case kTagBattleHistory:
      return BattleHistoryLayer::create();
    case kTagFriends:
      return FriendListLayer::create();
    // Letters are the fallback for every tag that is not battle history or friends.
    default:
      return MessageLayer::create();
  }
}

}  // namespace

engine::Scene* InformationScene::scene() {
  auto* scene = engine::make<InformationScene>();
  scene->setAnchorPoint({0, 0});
  scene->addChild(InformationLayer::create());
  return scene;
}

InformationLayer::InformationLayer() : SwallowingLayer(0) {
  auto* tabs = engine::Menu::createAtOrigin();
  // Paired with kTabs by index, so a tab that is added or moved there needs the same change here.
  const engine::MenuCallback callbacks[] = {{this, &InformationLayer::menuMessageCallback},
                                            {this, &InformationLayer::menuBattleHistoryCallback},
                                            {this, &InformationLayer::menuFriendListCallback}};
  for (std::size_t index = 0; index < std::size(kTabs); ++index) {
    const TabLook& tab = kTabs[index];
    tabs->addChild(fileButton(tab.normal, tab.selected, tab.at, withButtonSound(callbacks[index])), 0, tab.tag);
  }
  tabs->addChild(fileButton("button/fanhui2.png", "button/fanhui3.png", {40, 40},
                            withButtonSound([this] { menuBackCallback(); })));
  // The menu must be in place under its tag before showPane runs, because showPane looks it up and
  // uses it without a null check.
  addChild(tabs, 0, kTagTabs);
  showPane(kTagLetters);
}

// One pane at a time; the tab of the pane on show keeps it as it is.
void InformationLayer::showPane(int tab) {
  auto* tabs = getChildByTag<engine::Menu>(kTagTabs);
  for (const TabLook& each : kTabs) {
    auto* item = tabs->getChildByTag<engine::MenuItem>(each.tag);
    each.tag == tab ? item->selected() : item->unselected();
    // Pane tags start at 1: the friends tab, 6, gives 6 - 4 + 1 = 3. They stay clear of the menu's
    // 7, which shares the same parent.
    const int paneTag = each.tag - kTagLetters + 1;
    if (each.tag != tab) removeChildByTag(paneTag);
  }
  const int paneTag = tab - kTagLetters + 1;
  if (!getChildByTag(paneTag)) addChild(paneOf(tab), 0, paneTag);
}

// Returns to the scene below, so the hub has to be pushed and not run as the only scene.
void InformationLayer::menuBackCallback() { engine::Director::shared().popScene(); }

InformationPane::InformationPane(Kind kind) : SwallowingLayer(0), kind_(kind) {
  const Rows& rows = kRows[kind - 1];
  auto* list =
      ScrollMessageShowController::create(rows.normal, rows.selected, 54, 6, 294, 380, [this] { dialogCallback(); });
  list->setAnchorPoint({0, 0});
  list->setPosition({40, 0});
  addChild(list);
  if (kind != kFriends) return;
  engine::Sprite* searchBox = engine::Sprite::create("button/sousuokuang.png");
  searchBox->setPosition({299, 32});
  addChild(searchBox);
  auto* menu = engine::Menu::createAtOrigin();
  menu->addChild(fileButton("button/sousuo.png", "button/sousuo.png", {444, 22}, {}));
  addChild(menu);
}

void InformationPane::visit(engine::Renderer& renderer) {
  // The friends pane is drawn unclipped because its search box, at y 32, and search button, at y
  // 22, lie below the clip's lower edge.
  if (kind_ == kFriends) return SwallowingLayer::visit(renderer);
  // The scope has to be a named local: it must last until the children have been drawn.
  const engine::ClipScope clip(renderer, kPaneClip);
  SwallowingLayer::visit(renderer);
}

void InformationPane::dialogCallback() {
  // As a child of the scene and not of the pane, the dialog escapes the pane's clip and can cover
  // the whole screen.
  addTo(engine::Director::shared().getRunningScene(), InformationDialogLayer::create(kind_));
}

// Takes touches at the menus' priority, where the hub and its panes use 0.
InformationDialogLayer::InformationDialogLayer(int kind) : SwallowingLayer(engine::kMenuTouchPriority) {
  // Depth -1 keeps the shade behind whatever else the dialog holds.
  addTo(this, ShadeLayer::create(), {-1})->setContentSize(engine::kDesignSize);
  switch (kind) {
    case InformationPane::kLetters:
      createMessageDialog();
      break;
    case InformationPane::kBattleHistory:
      createBattleHistoryDialog();
      break;
    default:
      createFriendListDialog();
  }
}

}  // namespace tolvar
