/*
 * Holds two tabs over one state: the state screen, made at once, and the refinement screen, made
 * on first use and then only hidden and shown. Leaving a state that the player owns takes a
 * detour: back() asks the state screen to save its formation, that screen's reply sets one of two
 * flags in the model, and update() finds the flag and closes the window. Elsewhere back() closes
 * directly.
 */
#include "screens/campaign/conquest/ask_tripod_container_layer.h"

#include "engine/actions/actions.h"
#include "screens/campaign/conquest/ask_tripod_layer.h"
#include "screens/campaign/conquest/ask_tripod_model.h"
#include "screens/common/routes.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

constexpr char kLayoutFile[] = "AskTripodContainerLayerUIConfig.xml";
constexpr char kSection[] = "AskTripodContainerLayer";
constexpr float kFailureShownFor = 1.0f;
constexpr int kTopZ = 100;

enum Tag {
  kStateTabTag,
  kForgingTabTag,
  kBackTag,
  kMenuTag,
  kToastTag,
  kBusyTag,
  kStateScreenTag,
  kForgingScreenTag,
};
enum Shown { kStateShown, kForgingShown };

}  // namespace

bool AskTripodContainerLayer::init() {
  addShade();
  const Layout layout(kLayoutFile, kSection);
  layout.add(this, "scale9SpriteBg");
  auto* menu = addTo(this, engine::Menu::createAtOrigin(), {.tag = kMenuTag});
  stateTab_ = layout.button(menu, "mis_asktripod_menu_item", {this, &AskTripodContainerLayer::showStateTab},
                            {.tag = kStateTabTag});
  forgingTab_ = layout.button(menu, "mis_forging_menu_item", {this, &AskTripodContainerLayer::showForgingTab},
                              {.tag = kForgingTabTag});
  layout.item(menu, "mis_back", {this, &AskTripodContainerLayer::back}, {.tag = kBackTag});
  addToast({kTopZ, kToastTag});
  addBusyIndicator({kTopZ, kBusyTag});
  stateScreen_ = addTo(this, AskTripodLayer::create(), {.tag = kStateScreenTag});
  makeModal();
  // Without a state screen init() reports failure.
  return stateScreen_ != nullptr;
}

// Both items are set on each call, so exactly one of them looks selected whichever tab was marked
// before.
void AskTripodContainerLayer::markTabs(bool stateTab) {
  stateTab ? stateTab_->selected() : stateTab_->unselected();
  stateTab ? forgingTab_->unselected() : forgingTab_->selected();
}

void AskTripodContainerLayer::showStateTab() {
  currentTab_ = 0;
  if (shownScreen_ == kForgingShown) {
    if (!stateScreen_) stateScreen_ = addTo(this, AskTripodLayer::create(), {.tag = kStateScreenTag});
    if (stateScreen_) stateScreen_->setVisible(true);
    if (forgingScreen_) forgingScreen_->setVisible(false);
    shownScreen_ = kStateShown;
  }
  markTabs(true);
}

// The refinement screen belongs to the equipment screens and comes through its route; when none comes, the state tab
// stays in front.
void AskTripodContainerLayer::showForgingTab() {
  currentTab_ = 1;
  // shownScreen_ changes only once the screen is really in front, so after a failed attempt the
  // next tap tries the route again.
  if (shownScreen_ != kForgingShown) {
    AskTripodModel3Object& model = conquestModel();
    if (!forgingScreen_) {
      forgingScreen_ = addTo(this, routes().refinement(model.getSelectStateId(), model.GetIsOccupyTheState()),
                             {.tag = kForgingScreenTag});
    }
    if (!forgingScreen_) return;
    forgingScreen_->setVisible(true);
    if (stateScreen_) stateScreen_->setVisible(false);
    shownScreen_ = kForgingShown;
  }
  markTabs(false);
}

void AskTripodContainerLayer::back() {
  playButtonSound();
  // A missing state screen also means closing directly, as there is no formation to save.
  if (!conquestModel().GetIsOccupyTheState() || !stateScreen_) return close();
  stateScreen_->SaveSoldierPhalanx();
}

void AskTripodContainerLayer::update(float dt) {
  Screen::update(dt);
  AskTripodModel3Object& model = conquestModel();
  if (model.getIsChangeBattleArrayOK()) {
    // Each flag is cleared before it is acted on, so a single reply is handled once.
    model.setIsChangeBattleArrayOK(false);
    setBusy(false);
    return close();
  }
  if (!model.getIsChangeBattleArrayFaile()) return;
  model.setIsChangeBattleArrayFaile(false);
  showTip(kSection, "IsChangeBattleArrayFaile");
  // The window stays busy for the second in which the tip can be read, and then closes even though
  // the save failed.
  setBusy(true);
  runAction(engine::Sequence::create(engine::Delay::create(kFailureShownFor), engine::Call::create([this] {
                                       setBusy(false);
                                       close();
                                     })));
}

}  // namespace tolvar
