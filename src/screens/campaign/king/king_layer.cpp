/*
 * Runs a modal hall with three tabs, one visible at a time. A tab button either posts an update
 * code at once or first sends a request whose reply is stored and then posted, and handleUpdate
 * turns the code into a show method. That method goes through switchTo, which hides the other
 * tabs, and then reveals or builds its own. The tabs read their data from the shared king model,
 * so it is filled before they are created.
 */
#include "screens/campaign/king/king_layer.h"

#include "net/game_state.h"
#include "screens/campaign/king/king_hero_record_layer.h"
#include "screens/campaign/king/king_information_layer.h"
#include "screens/campaign/king/king_model.h"
#include "screens/campaign/king/king_territory_layer.h"

namespace tolvar {
namespace {

enum Tag {
  kTagInformationItem = 1,
  kTagTerritoryItem,
  kTagHeroRecordItem,
  kTagMenu,
  kTagInformation,
  kTagTerritory,
  kTagHeroRecord,
  kTagToast,
  kTagBusy,
};

constexpr Place kToastPlace{100, kTagToast};
constexpr Place kBusyPlace{100, kTagBusy};

}  // namespace

KingLayer::KingLayer(PlayerState* player, SoldierCounts* soldierCounts, const CityDefence& defence) {
  // A hall that was left without its back button, by a change of scene, must not lend this one its flags.
  KingModel3Object::deleteSharedModel3Object();
  KingModel3Object& model = kingModel();
  model.setPlayerState(player);
  model.setSoldierCount(soldierCounts);
  model.setCityDefences(defence);

  addShade();
  layout_.add(this, "scale9SpriteBg");
  engine::Menu* menu = addTo(this, engine::Menu::createAtOrigin(), {0, kTagMenu});
  const engine::MenuCallback pressed{this, &KingLayer::menuCallback};
  // The order must match the model's tab constants, since selecteIndexMenu uses them as indices
  // into this array.
  tabs_ = {layout_.button(menu, "mitMessage", pressed, {.tag = kTagInformationItem}),
           layout_.button(menu, "mitTerritory", pressed, {.tag = kTagTerritoryItem}),
           layout_.button(menu, "mitHeroRecord", pressed, {.tag = kTagHeroRecordItem})};
  layout_.button(menu, "mitBack", [this] {
    KingModel3Object::deleteSharedModel3Object();
    close();
  });
  // Only the button is highlighted here; the tab itself is built by the update posted below.
  // currentTab is still -1, so switchTo will not take it for already shown.
  selecteIndexMenu(KingModel3Object::kInformationTab);
  addToast(kToastPlace);
  addBusyIndicator(kBusyPlace);
  makeModal();
  postUpdate(kShowInformation);
}

void KingLayer::selecteIndexMenu(int index) {
  for (int tab = 0; tab < std::ssize(tabs_); ++tab) tab == index ? tabs_[tab]->selected() : tabs_[tab]->unselected();
}

// The information and hero tabs are kept hidden for showKept to reveal, while the territory tab is
// removed and built again. The first two may not exist yet, hence the null checks.
void KingLayer::hideAllLayer() {
  if (Node* information = getChildByTag(kTagInformation)) information->setVisible(false);
  removeChildByTag(kTagTerritory);
  if (Node* record = getChildByTag(kTagHeroRecord)) record->setVisible(false);
}

void KingLayer::menuCallback(engine::Object* item) {
  GameState* state = GameState::shareState();
  switch (tagOf(item)) {
    case kTagInformationItem:
      return postUpdate(kShowInformation);
    case kTagTerritoryItem:
      return awaitReply(state->doGetOccupyDetail(this, &KingLayer::getOccupyDetailCallback));
    case kTagHeroRecordItem:
      // The hero book is requested only until its tab is built; after that the kept layer is shown
      // without a request. The territory tab sends a request at each press.
      if (kingModel().getHasCreateLayer()->at(KingModel3Object::kHeroRecordTab)) return postUpdate(kShowHeroRecord);
      return awaitReply(state->doGetBookGenerals(this, &KingLayer::getBookGeneralsCallback));
  }
}

// The reply is kept in members because showTerritory runs later, from the posted code. A failed
// reply leaves the previous values alone.
void KingLayer::getOccupyDetailCallback(int result, engine::Dictionary* cities, int occupyNum, int occupyNumMax) {
  if (result == result::kGameOk) {
    occupyDetail_ = cities;
    occupyNum_ = occupyNum;
    occupyNumMax_ = occupyNumMax;
  }
  postReply(result, kShowTerritory);
}

void KingLayer::getBookGeneralsCallback(int result, engine::Dictionary* record) {
  if (result == result::kGameOk) bookGenerals_ = record;
  postReply(result, kShowHeroRecord);
}

void KingLayer::handleUpdate(int code) {
  switch (code) {
    case kShowInformation:
      return showInformation();
    case kShowTerritory:
      return showTerritory();
    case kShowHeroRecord:
      return showHeroRecord();
  }
}

bool KingLayer::switchTo(int tab) {
  selecteIndexMenu(tab);
  // The highlight is set even when the tab does not change, but hiding is skipped then, as it
  // would blank the tab on display.
  if (currentTab == tab) return false;
  currentTab = tab;
  hideAllLayer();
  return true;
}

// The flag is set before the layer exists, so a caller that gets false must add the layer under
// the same tag; the next call dereferences it unchecked.
bool KingLayer::showKept(int tab, int tag) {
  std::vector<bool>& built = *kingModel().getHasCreateLayer();
  if (!built[tab]) {
    built[tab] = true;
    return false;
  }
  getChildByTag(tag)->setVisible(true);
  return true;
}

void KingLayer::showInformation() {
  // The order matters: switchTo hides the layers first and showKept then reveals this one.
  // Swapped, the layer just revealed would be hidden again.
  if (!switchTo(KingModel3Object::kInformationTab) || showKept(KingModel3Object::kInformationTab, kTagInformation)) {
    return;
  }
  addTo(this, KingInformationLayer::create(), {0, kTagInformation});
}

// Built anew from each reply.
void KingLayer::showTerritory() {
  // A reply that arrives while this tab is already current leaves the displayed layer in place.
  if (!switchTo(KingModel3Object::kTerritoryTab)) return;
  kingModel().getHasCreateLayer()->at(KingModel3Object::kTerritoryTab) = true;
  addTo(this, KingTerritoryLayer::create(occupyDetail_, occupyNum_, occupyNumMax_), {0, kTagTerritory});
}

void KingLayer::showHeroRecord() {
  if (!switchTo(KingModel3Object::kHeroRecordTab) || showKept(KingModel3Object::kHeroRecordTab, kTagHeroRecord)) {
    return;
  }
  // Must precede create, because the hero layer's constructor reads the keys from the model.
  kingModel().setMapGetBookGenerals(bookGenerals_);
  addTo(this, KingHeroRecordLayer::create(), {0, kTagHeroRecord});
}

void KingLayer::handleFailure(int result) {
  errorCode_ = result;
  Screen::handleFailure(getErrorCode());
}

}  // namespace tolvar
