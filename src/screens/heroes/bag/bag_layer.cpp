/*
 * Builds the bag window and switches between its four pages. init() puts the given dictionaries
 * and player record into the shared BagModel3Object, lays out the tabs and opens the page that
 * shows everything. A tap on a tab goes through showTab(), which adds the wanted page and removes
 * the others. Closing the window purges the model, so its contents last no longer than the window.
 */
#include "screens/heroes/bag/bag_layer.h"

#include "data/player_state.h"
#include "engine/scene/director.h"
#include "screens/common/mailboxes/view_states.h"
#include "screens/heroes/bag/bag_model.h"
#include "screens/heroes/bag/bag_page.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

struct Tab {
  int tag;
  int pageTag;
  const char* menuItem;
  engine::Node* (*create)();
};

// Each page's create() returns its own type; this wrapper gives them the one function pointer type
// that Tab::create can hold.
template <class Page>
engine::Node* createPage() {
  return Page::create();
}

constexpr std::array<Tab, 4> kTabs{{
    {BagLayer::kTagAllTab, BagLayer::kTagAllPage, "misAllProAndEquAndTreLayerMenuItem",
     &createPage<AllProAndEquAndTreLayer>},
    {BagLayer::kTagPropsTab, BagLayer::kTagPropsPage, "misPropsMenuItem", &createPage<PropsLayer>},
    {BagLayer::kTagEquipmentTab, BagLayer::kTagEquipmentPage, "misEquipmentMenuItem", &createPage<EquipmentLayer>},
    {BagLayer::kTagTreasureTab, BagLayer::kTagTreasurePage, "misTreasureMenuItem", &createPage<TreasureLayer>},
}};

}  // namespace

BagLayer* BagLayer::create(engine::Dictionary* items, engine::Dictionary* equipment, engine::Dictionary* treasures,
                           PlayerState* playerState, bool fromAcademy) {
  return engine::makeWithInit<BagLayer>(items, equipment, treasures, playerState, fromAcademy);
}

bool BagLayer::init(engine::Dictionary* items, engine::Dictionary* equipment, engine::Dictionary* treasures,
                    PlayerState* playerState, bool fromAcademy) {
  addShade();
  BagModel3Object* model = BagModel3Object::sharedBagModel3Object();
  if (!model) return false;
  // The model is filled before the first page is created below, so a page can read it from the
  // start.
  model->setMapItemList(items);
  model->setMapEquipmentList(equipment);
  model->setMapTreasureList(treasures);
  model->setPlayerState(playerState);
  model->setIsFromAcademyDialog(fromAcademy);

  const Layout layout("BagLayerUIConfig.xml", "BagLayer");
  layout.addAll(this, {"scale9SpriteBg", "scale9SpriteLeft", "scale9SpriteRight", "scale9SpriteRightInside",
                       "pageIndexBgSprite"});
  engine::Menu* menu = layout.menu(this, "menu", {.tag = kTagMenu});
  menu->setPosition(0, 0);
  using Handler = void (BagLayer::*)();
  // Paired with kTabs by index, so both arrays must keep the same order: index 1 joins
  // "misPropsMenuItem" to the props callback.
  constexpr std::array<Handler, 4> handlers{
      &BagLayer::menuAllProAndEquAndTreLayerMenuItemCallback, &BagLayer::menuPropsMenuItemCallback,
      &BagLayer::menuEquipmentMenuItemCallback, &BagLayer::menuTreasureMenuItemCallback};
  for (std::size_t index = 0; index < kTabs.size(); ++index) {
    const Tab& tab = kTabs[index];
    // Copied into the lambda by value, since the array is local to init() and the tab is tapped
    // later.
    const Handler handler = handlers[index];
    // The tab plays the sound itself, after its own look has changed; its picture carries its word.
    layout.item(menu, tab.menuItem, [this, handler] { (this->*handler)(); }, {.tag = tab.tag});
  }
  layout.button(menu, "miscloseMenuItem", {this, &BagLayer::menucloseMenuItemCallback}, {.tag = kTagClose});
  // Added directly, because showTab() would play the button sound as the window opens.
  addTo(this, AllProAndEquAndTreLayer::create(), {.tag = kTagAllPage});
  makeModal();
  return true;
}

// Going from the first tab to the props tab adds page 10 and then removes page 9. A tap on the tab
// already open keeps its page, with whatever state it has, and just plays the sound.
void BagLayer::showTab(int tabTag) {
  playButtonSound();
  engine::Node* menu = getChildByTag(kTagMenu);
  for (const Tab& tab : kTabs) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tab.tag))) {
      tab.tag == tabTag ? item->selected() : item->unselected();
    }
  }
  for (const Tab& tab : kTabs) {
    if (tab.tag == tabTag && !getChildByTag(tab.pageTag)) addTo(this, tab.create(), {.tag = tab.pageTag});
  }
  for (const Tab& tab : kTabs) {
    if (tab.tag != tabTag) removeChildByTag(tab.pageTag);
  }
}

void BagLayer::menucloseMenuItemCallback() {
  // Read before the purge below: a model made afresh after it would answer false.
  if (BagModel3Object::sharedBagModel3Object()->getIsFromAcademyDialog()) {
    AcademyDialogViewState::shareViewState()->setUpdateState(AcademyDialogViewState::kBagChanged);
  }
  close();
  BagModel3Object::purgeSharedBagModel3Object();
}

engine::Scene* BagScene::scene(engine::Dictionary* items, engine::Dictionary* equipment, engine::Dictionary* treasures,
                               PlayerState* playerState) {
  BagLayer* bag = BagLayer::create(items, equipment, treasures, playerState, false);
  if (bag) {
    const engine::Director& director = engine::Director::shared();
    // With the anchor in the corner, the scaling stretches the bag from its origin instead of from
    // its middle.
    bag->setAnchorPoint({0, 0});
    bag->setScale(director.getScaleX(), director.getScaleY());
  }
  return sceneWith(bag);
}

}  // namespace tolvar
