/*
 * Shows a player's friends as a scrolling list with a detail area and buttons that act on the
 * chosen one. selectedFriend_ is the hub: refreshFriendMenu picks the first friend, friendCallback
 * changes the choice, and refreshFriendInfo redraws details and buttons from it. Replies to
 * searches and hero requests are stored in members and announced by a code, and handleUpdate then
 * opens the matching view. The friends dictionary can change from outside, so update compares it
 * with what is shown on every frame and rebuilds the list when they differ.
 */
#include "screens/social/friends/friend_layer.h"

#include "data/language_mgr.h"
#include "engine/widgets/sprite.h"
#include "net/game_state.h"
#include "screens/common/kit/scroll_arrows.h"
#include "screens/common/routes.h"
#include "screens/social/friends/add_friend_by_platforms_layer.h"
#include "screens/social/friends/search_player_dialog.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

enum Tag {
  kTagClose = 0,
  kTagAddFriend,
  kTagPlatforms,
  kTagMessage,
  kTagDelete,
  kTagVisit,
  kTagHeroes,
  kTagMenu,
  kTagList,
  kTagUpArrow,
  kTagDownArrow,
  kTagBorder,
  kTagPortraitFrame,
  kTagPortrait,
  kTagLevel,
  kTagVip,
  // Sixteen is left free here, and the tags below count on from 17, so kTagSearch is 18.
  kTagName = 17,
  kTagSearch,
  kTagComposer,
  kTagConfirmation,
  kTagHeroView,
  kTagPlatformPicker,
  kTagRank,
  kTagPalace,
  kTagHeroCount,
  kTagEmptyTip,
  kTagBusy,
  kTagToast,
};

// These buttons need a chosen friend. refreshFriendInfo enables and disables them together, and
// menuCallback handles the same four behind its check for a selection.
constexpr Tag kFriendButtons[] = {kTagMessage, kTagDelete, kTagVisit, kTagHeroes};
constexpr int kViewOnly = 4;
constexpr int kDialogZ = 5;
constexpr int kHeroViewZ = 12000;

}  // namespace

// The dictionary may be empty but not null, because the constructor already walks through it in
// refreshFriendMenu.
FriendLayer::FriendLayer(engine::Dictionary* friends)
    : selection_(layout_, "pBorder", {.tag = kTagBorder}), friends_(friends) {
  // A friendship that the visited city ended while no list was open is told by this one.
  useViewState(FriendLayerViewState::shareViewState(), PendingCode::kKept);
  addShade();
  layout_.addAll(this, {"sprBGHead", "pBG", "pBG2", "pBG3"});
  addButtons();
  addDetails();
  list_ = layout_.scrollMenu(this, "pFriendMenu", {1, kTagList});
  // A list that cannot scroll hides its down arrow and leaves the up one as it is.
  ScrollArrows::attach(list_, layout_.sprite(this, "sprArrowUp", {3, kTagUpArrow}),
                       layout_.sprite(this, "sprArrowDown", {3, kTagDownArrow}), ScrollArrows::Unscrolled::kStartLeft);
  addBusyIndicator({7, kTagBusy});
  addToast({6, kTagToast});
  // Has to follow the buttons, the details and the list, since it fills or switches all three.
  refreshFriendMenu();
  makeModal();
}

FriendLayer::~FriendLayer() { FriendLayerViewState::deleteFriendLayerViewState(); }

void FriendLayer::addButtons() {
  menu_ = layout_.menu(this, "pMenu", {1, kTagMenu});
  const engine::MenuCallback pressed{this, &FriendLayer::menuCallback};
  layout_.button(menu_, "pCancelMenuItem", pressed, {2, kTagClose});
  layout_.button(menu_, "pAddFriendMenuItem", pressed, "pBMFontAddFriend", "buttonTip6", {1, kTagAddFriend});
  layout_.button(menu_, "pMessageMenuItem", pressed, "pBMFontMessage", "buttonTip4", {1, kTagMessage});
  layout_.button(menu_, "pDelFriendMenuItem", pressed, "pBMFontDelFriend", "buttonTip2", {1, kTagDelete});
  layout_.button(menu_, "pVisitMenuItem", pressed, "pBMFontVisit", "buttonTip5", {1, kTagVisit});
  layout_.button(menu_, "pFriendHeroMenuItem", pressed, "pBMFontFriendHero", "buttonTip3", {1, kTagHeroes});
}

void FriendLayer::addDetails() {
  portraitFrame_ = layout_.sprite(this, "sprFriendIconFrame", {3, kTagPortraitFrame});
  engine::Node* levelPlate = layout_.sprite(portraitFrame_, "sprLvBG", {3});
  // The layout gives x relative to the frame's right edge. With a frame 80 wide, an entry of -10
  // ends up at 70.
  levelPlate->setPositionX(levelPlate->getPositionX() + portraitFrame_->getContentSize().width);
  level_ = layout_.label(this, "pBMFontLv", "", {4, kTagLevel});
  layout_.sprite(this, "sprNameBG", {0});
  name_ = layout_.label(this, "pTtfFriendName", "", {4, kTagName});
  // Builds both layout names from one stem: PlayerRank gives the caption pBMFontPlayerRankTip and
  // the value label pTtfPlayerRank. The value stays empty until refreshFriendInfo writes it.
  const auto fact = [this](const char* name, const char* key, int tag) {
    layout_.caption(this, std::string("pBMFont") + name + "Tip", key, {0});
    return layout_.label(this, std::string("pTtf") + name, "", {4, tag});
  };
  rank_ = fact("PlayerRank", "rank", kTagRank);
  palace_ = fact("PlayerCityLevel", "cityLv", kTagPalace);
  heroCount_ = fact("PlayerHeroCount", "heroCount", kTagHeroCount);
}

void FriendLayer::refreshFriendMenu() {
  list_->removeAllChildren();
  // The marker and the selection refer to cells and friends of the old list, so both are reset
  // before the new one is built.
  selection_.clear();
  selectedFriend_ = nullptr;
  const auto chosen = withButtonSound({this, &FriendLayer::friendCallback});
  for (FriendState* player : friends_->all<FriendState>()) {
    auto* cell = engine::SpriteItem::create(createSprite(*player), createSprite(*player), chosen);
    // The uuid serves as the cell's tag, and friendCallback uses it as the key into the
    // dictionary. The dictionary must therefore be keyed by uuid.
    list_->addChild(cell, 1, player->getUuid());
    // The first friend in the dictionary becomes the selection, and later ones only get their
    // cell.
    if (selectedFriend_) continue;
    selectedFriend_ = player;
    selection_.moveTo(cell);
  }
  // Remembers the size this list was built from. If it were not updated, showsFriends would report
  // a difference on every frame and the list would be rebuilt each time.
  shownCount_ = friends_->count();
  list_->setPositionByMenuItemIndex(0);
  // The old tip goes first, so repeated refreshes of an empty list leave a single one.
  removeChildByTag(kTagEmptyTip);
  if (friends_->empty()) layout_.caption(this, "pTtfTip", "tip1", {4, kTagEmptyTip});
  refreshFriendInfo();
}

void FriendLayer::refreshFriendInfo() {
  const FriendState* player = selectedFriend_;
  // The pointer doubles as the on or off flag: without a selection all four buttons are disabled.
  for (const Tag tag : kFriendButtons) setButtonEnabled(menu_->getChildByTag<engine::MenuItem>(tag), player);
  // Nobody's face stays behind once the last friend has gone.
  portraitFrame_->setVisible(player);
  level_->setVisible(player);
  if (!player) {
    for (engine::Label* label : {name_, rank_, palace_, heroCount_}) label->setString("");
    return;
  }
  if (auto* portrait = portraitFrame_->getChildByTag<engine::Sprite>(kTagPortrait)) {
    portrait->setFrameName(player->getSquarePicture());
  } else {
    layout_.icon(portraitFrame_, "sprFriendIcon", player->getSquarePicture(), {-1, kTagPortrait});
  }
  // The portrait is reused, but the VIP icon is made anew. The next friend may have none, and a
  // fresh icon starts from its layout place, so the shift below is added once.
  portraitFrame_->removeChildByTag(kTagVip);
  if (player->getVipLv() > 0) {
    engine::Node* vip = layout_.icon(portraitFrame_, "sprVipIcon", player->getVipLvIcon(), {3, kTagVip});
    // The layout's y counts from the top edge of the frame, so the frame's height is added.
    vip->setPositionY(vip->getPositionY() + portraitFrame_->getContentSize().height);
  }
  level_->setString(std::to_string(player->getLv()));
  name_->setString(player->getNickname());
  rank_->setString(player->getRank());
  palace_->setString(std::to_string(player->getPalaceLevel()));
  heroCount_->setString(std::to_string(player->getHeroCount()) + "/" + std::to_string(player->getHeroCountMax()));
}

engine::Node* FriendLayer::createSprite(const FriendState& player) const {
  engine::Node* cell = engine::Sprite::create("png/point.png");
  engine::Node* background = layout_.add(cell, "sprBG");
  // The root is a small point picture, and it takes over the background's size so that the cell as
  // a whole has the area that is drawn.
  cell->setContentSize(background->getContentSize());
  layout_.sprite(background, "sprMenuItemFriendIconFrame", {3});
  layout_.icon(background, "sprMenuItemFriendIcon", player.getSquarePicture(), {2});
  if (player.getVipLv() > 0) layout_.icon(background, "sprMenuItemVipIcon", player.getVipLvIcon(), {3});
  // Makes three lines: the nickname, the level followed by its word, and the rank.
  const std::string info = player.getNickname() + "\n" + std::to_string(player.getLv()) +
                           languageText("playerInfoDialog", "lv") + "\n" + player.getRank();
  layout_.label(background, "pTtfInfo", info);
  return cell;
}

void FriendLayer::friendCallback(engine::Object* cell) {
  auto* node = static_cast<engine::Node*>(cell);
  selectedFriend_ = friends_->get<FriendState>(node->getTag());
  // A friend who has left the dictionary since the list was drawn gives null. The marker is then
  // removed, and the details go blank.
  selection_.moveTo(selectedFriend_ ? node : nullptr);
  refreshFriendInfo();
}

void FriendLayer::menuCallback(engine::Object* sender) {
  GameState* state = GameState::shareState();
  const int tag = tagOf(sender);
  if (tag == kTagClose) return close();
  if (tag == kTagAddFriend) return awaitReply(state->doSearchByName("", 1, this, &FriendLayer::searchByNameCallback));
  if (tag == kTagPlatforms)
    return void(addTo(this, AddFriendByPlatformsLayer::create(), {kDialogZ, kTagPlatformPicker}));
  // Closing, searching and the platform picker work without a friend. Everything below reads the
  // selection, so the check has to stand between them.
  if (!selectedFriend_) return;
  const int id = selectedFriend_->getUuid();
  switch (tag) {
    case kTagMessage:
      addTo(this, routes().mailComposer(id, selectedFriend_->getNickname(), true, {}), {kDialogZ, kTagComposer});
      return;
    case kTagDelete:
      // Nothing is deleted yet. Agreeing posts kDeleteConfirmed, and handleUpdate passes that on
      // to delFriendComfirmCallback.
      return confirm(layout_.text("delFriend"), kDeleteConfirmed, {kDialogZ, kTagConfirmation});
    case kTagVisit:
      return visit_.begin(id);
    case kTagHeroes:
      // The picker is what will display the reply, so without one the heroes are not even
      // requested.
      if (!routes().heroPicker.available()) return;
      return awaitReply(state->doGetFriendHeroList(id, this, &FriendLayer::getFriendHeroListCallback));
  }
}

void FriendLayer::delFriendComfirmCallback() {
  // Checked again because update may have rebuilt the list while the question was open, and an
  // empty list leaves no selection.
  if (!selectedFriend_) return;
  awaitReply(
      GameState::shareState()->doDeleteFriend(selectedFriend_->getUuid(), this, &FriendLayer::deleteFriendCallback));
}

void FriendLayer::searchByNameCallback(int result, engine::Array* players) {
  // Stored before posting, because the posted code carries no data and handleUpdate reads the
  // players from this member.
  searchResults_ = players;
  postReply(result, kSearched);
}

void FriendLayer::getFriendHeroListCallback(int result, engine::Dictionary* heroes) {
  friendHeroes_ = heroes;
  postReply(result, kHeroesArrived);
}

void FriendLayer::update(float dt) {
  Screen::update(dt);
  if (!showsFriends()) refreshFriendMenu();
}

bool FriendLayer::showsFriends() const {
  if (friends_->count() != shownCount_) return false;
  // Compares the object and not just the id. If the count stays at 5 but the chosen friend was
  // replaced by a new object under the same uuid, the list is rebuilt and the details do not go on
  // showing the old one.
  return !selectedFriend_ || friends_->get<FriendState>(selectedFriend_->getUuid()) == selectedFriend_.get();
}

void FriendLayer::handleUpdate(int code) {
  switch (code) {
    case kSearched:
      addTo(this, SearchPlayerDialog::create(searchResults_), {kDialogZ, kTagSearch});
      return;
    case kDeleteConfirmed:
      return delFriendComfirmCallback();
    case kCityArrived:
      // Second half of a visit: the visit button calls begin with the friend's id, and the scene
      // is pushed once the city has arrived.
      return visit_.pushScene();
    case kHeroesArrived:
      addTo(this, routes().heroPicker(friendHeroes_, kViewOnly, {}, 0), {kHeroViewZ, kTagHeroView});
      return;
    case FriendLayerViewState::kFriendDeleted:
      showTip(languageText("playerInfoDialog", "deleteFriendSuccess"));
      // The question may still be open when the deletion is reported, so it is taken down before
      // the list is redrawn.
      removeChildByTag(kTagConfirmation);
      return refreshFriendMenu();
  }
}

}  // namespace tolvar
