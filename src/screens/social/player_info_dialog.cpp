/*
 * Shows another player's card and runs what can be done from it: befriend or unfriend, attack,
 * write and visit. The buttons start requests or flows, and their outcomes come back as codes to
 * handleUpdate, which opens the next screen, shows a tip or swaps the friend button. The composer
 * and the hero selection are added to the card's parent, so they are not tied to the card's own
 * life. The truce time decides both the sign on the portrait and whether attacking is possible.
 */
#include "screens/social/player_info_dialog.h"

#include <algorithm>

#include "data/language_mgr.h"
#include "net/game_state.h"
#include "screens/common/kit/duration_text.h"
#include "screens/common/routes.h"
#include "screens/common/tutorial/tutorial.h"

namespace tolvar {
namespace {

enum Tag {
  kTagClose,
  kTagMenu,
  kTagAddFriend,
  kTagDeleteFriend,
  kTagAttack,
  kTagMessage = 6,
  kTagVisit,
  kTagConfirmation,
  kTagTruceTime,
  kTagTruceSign,
  kTagBusy,
  kTagToast,
};

constexpr int kButtonZ = 3;
// On the card's parent.
constexpr Place kHeroSelectionPlace{8, 3};
constexpr Place kComposerPlace{1008, 2};

// Fits an int, whose 32-bit maximum is 2147483647; converting a float beyond that range would be
// undefined.
constexpr float kLongestTruce = 2e9f;
// Baron Grubb's sergeant, a hero of the tables whom no tavern offers.
constexpr int kDrillSergeant = 820001;

/// The weak hero who defends the tutorial's city, which no server knows, with the drill's ten sentries.
HeroState* tutorialDefender() {
  // A new hero is made on each call, so one tutorial attack cannot alter the defender of the next.
  auto* hero = engine::make<HeroState>();
  hero->initWithParams(/*uuid*/ 9999, /*id*/ kDrillSergeant, /*lv*/ 1, /*exp*/ 1, /*hp*/ 0, /*sp*/ 100, /*str*/ 71,
                       /*int*/ 39,
                       /*vit*/ 52, /*lead*/ 58, /*phalanxes*/ 5, /*state*/ 0, /*soldiers*/ 10, {},
                       engine::Dictionary::create(), false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  return hero;
}

}  // namespace

std::string truceText(float truce) {
  // Written as a negation so that NaN also ends here, as it fails every comparison. A truce of 0.5
  // gives an empty text, which callers take to mean no truce.
  if (!(truce >= 1)) return {};
  // The limit must be applied before the cast, not after it.
  const int seconds = static_cast<int>(std::min(truce, kLongestTruce));
  // The test is strict, so exactly one minute is still written as seconds.
  return seconds > kSecondsPerMinute ? durationText(seconds) : secondsText(seconds);
}

PlayerInfoDialog::PlayerInfoDialog(FriendState* player) : player_(player) {
  useViewState(PlayerInfoDialogViewState::shareViewState());
  layout_.addAll(this, {"pBG", "pBG2", "pBG3", "pBG4"});
  addShade();
  addPortrait();
  addButtons();
  addFacts();
  addBusyIndicator({6, kTagBusy});
  addToast({7, kTagToast});
  makeModal();
}

void PlayerInfoDialog::addPortrait() {
  // The picture is a child of the frame at depth -1, so the frame's border is drawn over it.
  layout_.icon(layout_.sprite(this, "sprPlayerIconFrame", {5}), "sprPlayerIcon", player_->getSquarePicture(), {-1});
  const std::string truce = truceText(player_->getTruceTime());
  // Sign and label are created in either case and merely hidden when there is no truce text.
  layout_.sprite(this, "sprTruce", {5, kTagTruceSign})->setVisible(!truce.empty());
  layout_.label(this, "pBMFontTruceTime", truce, {1, kTagTruceTime})->setVisible(!truce.empty());
}

void PlayerInfoDialog::addButtons() {
  // Must be set before showFriendButton, which adds its button to this menu.
  menu_ = layout_.menu(this, "pMenu", {2, kTagMenu});
  layout_.button(menu_, "menuItemCancel", [this] { close(); }, {kButtonZ, kTagClose});
  showFriendButton(player_->getIsFriend());
  auto* attackButton = layout_.button(menu_, "menuItemAttack", {this, &PlayerInfoDialog::attack}, "pBMFontAttack",
                                      "buttonTip3", {kButtonZ, kTagAttack});
  // Any truce above 0 bars the attack, even one under a second, for which the portrait shows no
  // sign. It is read once, while the card is being built.
  if (player_->getTruceTime() > 0) setButtonEnabled(attackButton, false);
  layout_.button(menu_, "menuItemMessage", {this, &PlayerInfoDialog::writeMail}, "pBMFontMessage", "buttonTip4",
                 {kButtonZ, kTagMessage});
  const auto visit = [this] { visit_.begin(player_->getUuid()); };
  layout_.button(menu_, "menuItemVisit", visit, "pBMFontVisit", "buttonTip5", {kButtonZ, kTagVisit});
}

void PlayerInfoDialog::addFacts() {
  layout_.caption(this, "pBMFontPlayerInfo", "playerInfo", {1});
  // One name serves two layout entries: "Rank" gives the caption "pBMFontRank" and the value
  // "pTtfRank".
  const auto addFact = [this](const std::string& entry, const char* key, const std::string& value) {
    layout_.caption(this, "pBMFont" + entry, key, {0});
    layout_.label(this, "pTtf" + entry, value, {1});
  };
  addFact("Name", "playerName", player_->getNickname());
  addFact("Prestige", "prestige", std::to_string(player_->getTotalPrestige()));
  addFact("Level", "level", std::to_string(player_->getLv()));
  addFact("Rank", "rank", player_->getRank());
}

void PlayerInfoDialog::showFriendButton(bool isFriend) {
  // The old button goes first so that the two never share the menu; on the first call there is
  // none to remove.
  if (friendButton_) friendButton_->removeFromParent();
  friendButton_ = isFriend ? layout_.button(menu_, "menuItemDeleteFriend", {this, &PlayerInfoDialog::askToDeleteFriend},
                                            "pBMFontDelete", "buttonTip2", {kButtonZ, kTagDeleteFriend})
                           : layout_.button(menu_, "menuItemAddFriend", {this, &PlayerInfoDialog::sendFriendRequest},
                                            "pBMFontAdd", "buttonTip1", {kButtonZ, kTagAddFriend});
}

void PlayerInfoDialog::sendFriendRequest() {
  // The button stays as it is after the reply, since a request sent is not yet a friendship.
  awaitReply(GameState::shareState()->doSendFriendRequest(player_->getUuid(), this, replyWith(kRequestSent)));
}

void PlayerInfoDialog::askToDeleteFriend() {
  // Nothing is deleted yet: the request goes out when handleUpdate receives kDeleteConfirmed.
  confirm(languageText("friendLayer", "delFriend"), kDeleteConfirmed, {8, kTagConfirmation});
}

void PlayerInfoDialog::attack() {
  // The tutorial supplies its defender locally because the server does not know that city.
  if (tutorial::isRunning()) return attack_.beginAgainst(player_, tutorialDefender());
  attack_.begin(player_);
}

void PlayerInfoDialog::writeMail() {
  addTo(getParent(), routes().mailComposer(player_->getUuid(), player_->getNickname(), true, {}), kComposerPlace);
}

void PlayerInfoDialog::handleUpdate(int code) {
  switch (code) {
    case kCityArrived:
      close();
      return visit_.pushScene();
    case kAttackReady:
      // The hero selection is added before the card closes, because getParent needs the card to be
      // still attached.
      addTo(getParent(), attack_.createHeroSelection(), kHeroSelectionPlace);
      return close();
    case kRequestSent:
      return showTip(layout_.text("sendFriendRequestSuccess"));
    case kDeleteConfirmed:
      // Second of three steps: the confirmation leads to this request, and its reply arrives as
      // kFriendDeleted.
      return awaitReply(GameState::shareState()->doDeleteFriend(player_->getUuid(), this, replyWith(kFriendDeleted)));
    case kFriendDeleted:
      // Puts the add button in place of the delete button without rebuilding the card, so the
      // player can be invited again at once.
      showFriendButton(false);
      return showTip(layout_.text("deleteFriendSuccess"));
  }
}

}  // namespace tolvar
