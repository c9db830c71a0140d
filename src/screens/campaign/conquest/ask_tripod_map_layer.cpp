/*
 * Draws the state map and turns touches into state windows. Building the screen places a region,
 * an icon and an owner label for each state, then fills them from the shared model. A touch
 * becomes a city index, passes the entry rules and goes out as a request; the reply is kept in a
 * member until handleUpdate moves it into the model and opens the window. Apart from that, update
 * polls a model flag that asks for a reload, and its reply takes the same path to refresh the
 * owners.
 */
#include "screens/campaign/conquest/ask_tripod_map_layer.h"

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "screens/campaign/conquest/ask_tripod_container_layer.h"
#include "screens/campaign/conquest/ask_tripod_model.h"
#include "screens/campaign/conquest/conquest_map_rules.h"

namespace tolvar {
namespace {

using engine::Dictionary;
using engine::Node;

constexpr char kLayoutFile[] = "AskTripodMapLayerUIConfig.xml";
constexpr char kSection[] = "AskTripodMapLayer";
constexpr char kSheet[] = "plist/conquest.plist";
constexpr engine::Point kOwnerOffset{27, -30};
constexpr engine::Color3 kClosedTint{166, 166, 166};
constexpr int kMenuZ = 1;
constexpr int kContainerZ = 2;
constexpr int kTopZ = 100;

// The regions are tagged 0 to 8 directly on the layer, so the menu there starts at 9. The icon and
// owner tags 1 and 2 may repeat such numbers because they are looked up below a region, not on the
// layer.
enum Tag { kIconTag = 1, kOwnerTag = 2, kMenuTag = 9, kBackLabelTag = 10, kBackTag = 11, kBusyTag = 12, kToastTag };
enum Update { kStateLoaded = 1, kStatesReloaded = 2 };

GameState& server() { return *GameState::shareState(); }

}  // namespace

engine::Scene* AskTripodMapLayer::scene() {
  AskTripodMapLayer* layer = create();
  if (!layer) return nullptr;
  engine::Scene* scene = sceneWith(layer);
  const engine::Size window = engine::Director::shared().getWindowSize();
  scene->setAnchorPoint({});
  // The two axes scale separately, so the design fills the window and is stretched when the
  // proportions differ.
  scene->setScale(window.width / engine::kDesignSize.width, window.height / engine::kDesignSize.height);
  return scene;
}

bool AskTripodMapLayer::init() {
  engine::SpriteFrameCache::shared().addSheet(kSheet);
  const Layout layout(kLayoutFile, kSection);
  layout.add(this, "spr_bg");
  auto* menu = addTo(this, engine::Menu::createAtOrigin(), {kMenuZ, kMenuTag});
  // The states' pictures are needed nowhere else; sprites that still show them keep theirs.
  const auto back = [this] {
    // The steps after this one use only shared objects, since the layer may be gone once its
    // parent lets go of it.
    removeFromParent();
    engine::SpriteFrameCache::shared().removeSheet(kSheet);
    engine::Director::shared().popScene();
  };
  Node* backButton = layout.button(menu, "mis_back", back, {.tag = kBackTag});
  centered(layout.caption(backButton, "bmf_back", "Back", {.tag = kBackLabelTag}));
  addToast({kTopZ, kToastTag});
  addBusyIndicator({kTopZ, kBusyTag});

  for (int index = 0; index < conquest::kStateCount; ++index) {
    const conquest::StateSite& site = conquest::siteOf(index);
    regions_[index] = layout.icon(this, "spr_city", conquest::regionFrame(index), {.tag = index});
    icons_[index] = layout.icon(regions_[index], "spr_city_icon", conquest::iconFrame(index), {.tag = kIconTag});
    // Positions are relative to the region, the parent of both nodes: an icon at (100, 80) puts
    // the owner label at (127, 50).
    icons_[index]->setPosition(site.icon);
    owners_[index] = layout.label(regions_[index], "label_city_owner", {}, {.tag = kOwnerTag});
    owners_[index]->setPosition(site.icon + kOwnerOffset);
  }
  // Needs the three arrays filled, as it writes through their pointers unchecked.
  showOwners();
  makeModal();
  return true;
}

void AskTripodMapLayer::showOwners() {
  const Dictionary* states = conquestModel().GetDictAllStateInfo();
  for (int index = 0; index < conquest::kStateCount; ++index) {
    // Without loaded states, or without an entry for this one, the region keeps what it shows.
    const auto* entry = states ? states->get<Dictionary>(conquest::siteOf(index).stateId) : nullptr;
    if (!entry) continue;
    // A missing is_lock counts as locked; only a stored 0 skips the tint.
    if (AskTripodModel3Object::GetIntValue(entry, "is_lock").value_or(1) != 0) {
      regions_[index]->setColor(kClosedTint);
      icons_[index]->setColor(kClosedTint);
    }
    std::string owner = AskTripodModel3Object::GetStringValue(entry, "nick_name").value_or("");
    if (owner.empty()) owner = languageText(kSection, "DefaultOwner");
    owners_[index]->setString("[" + owner + "]");
  }
}

bool AskTripodMapLayer::onTouchBegan(const engine::Touch& touch) {
  const int cityIndex = conquest::cityIndexAt(convertToNodeSpace(touch.getLocation()));
  if (cityIndex != conquest::kNoState) openState(cityIndex);
  return true;
}

void AskTripodMapLayer::openState(int cityIndex) {
  AskTripodModel3Object& model = conquestModel();
  refusal_ = conquest::refusalToEnter(
      cityIndex, {model.GetDictAllStateInfo(), server().getPlayerState(), model.GetAvailableHeroNumber()});
  // An empty refusal means entry is allowed. A refused touch returns before the selection changes,
  // so the model keeps the state chosen earlier.
  if (!refusal_.empty()) return showTip(refusal_);
  const int stateId = conquest::siteOf(cityIndex).stateId;
  model.setSelectStateId(stateId);
  awaitReply(
      server().doGetStateInfo(server().getPlayerId(), stateId, this, &AskTripodMapLayer::GetStateMenuItemCallback));
}

void AskTripodMapLayer::GetAllStateInfoCallback(int result, Dictionary* states) {
  // Stored before the code is posted, because handleUpdate takes no data and reads this member.
  states_ = states;
  postReply(result, kStatesReloaded);
}

void AskTripodMapLayer::GetStateMenuItemCallback(int result, Dictionary* record) {
  record_ = record;
  postReply(result, kStateLoaded);
}

void AskTripodMapLayer::update(float dt) {
  Screen::update(dt);
  // A window opened over the map has a close button of its own, at the corner of the map's Back.
  const bool windowOpen = holdsAWindow(*this);
  if (Node* menu = getChildByTag(kMenuTag)) {
    if (Node* back = menu->getChildByTag(kBackTag)) back->setVisible(!windowOpen);
  }
  AskTripodModel3Object& model = conquestModel();
  if (!model.getIsNeedUpdateAskTripodmapLayer()) return;
  // Cleared when the request leaves, not when the reply comes, so a flag set in between starts
  // another load.
  model.setIsNeedUpdateAskTripodmapLayer(false);
  awaitReply(server().doGetAllStateInfo(server().getPlayerId(), this, &AskTripodMapLayer::GetAllStateInfoCallback));
}

void AskTripodMapLayer::handleUpdate(int code) {
  AskTripodModel3Object& model = conquestModel();
  switch (code) {
    case kStateLoaded:
      model.SetStateInfo(record_);
      // A record without an owner gives an empty optional, which equals no player id, so the state
      // counts as not occupied.
      model.SetIsOccupyTheState(AskTripodModel3Object::GetIntValue(record_, "owner_player_id") ==
                                server().getPlayerId());
      addTo(this, AskTripodContainerLayer::create(), {kContainerZ});
      return;
    case kStatesReloaded:
      model.SetDictAllStateInfo(states_);
      return showOwners();
  }
}

}  // namespace tolvar
