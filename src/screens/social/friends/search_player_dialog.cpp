/*
 * Lists the players that a name search found and lets the player search again without leaving the
 * dialog. The constructor fills the list from the opener's results; a new search puts its players
 * into arrived_, and handleUpdate moves them to results_ and rebuilds the rows. Rows and results_
 * must change together, because a row knows its player only by position. A tap on a row opens that
 * player's card beside the dialog.
 */
#include "screens/social/friends/search_player_dialog.h"

#include "data/player_state.h"
#include "net/game_state.h"
#include "screens/common/kit/scroll_arrows.h"
#include "screens/common/routes.h"
#include "screens/social/mail/send_email_dialog.h"
#include "ui/widgets/scroll_menu.h"
#include "ui/widgets/text_field_ttf_with_cursor.h"

namespace tolvar {
namespace {

enum Tag { kTagClose = 0, kTagUpArrow, kTagDownArrow, kTagToast, kTagList, kTagBusy, kTagSearch, kTagName };

// On the dialog's parent.
constexpr Place kCardPlace{9, 1};

// Retains each player in a list of its own, so a later refill of the array leaves the list as it
// was. A null array gives an empty list, and a null entry ends the copy: {A, null, B} gives A
// alone.
std::vector<engine::Retained<FriendState>> playersOf(engine::Array* players) {
  std::vector<engine::Retained<FriendState>> list;
  if (!players) return list;
  for (FriendState* player : players->all<FriendState>()) {
    if (!player) break;
    list.emplace_back(player);
  }
  return list;
}

}  // namespace

SearchPlayerDialog::SearchPlayerDialog(engine::Array* results) : results_(playersOf(results)) {
  addShade();
  layout_.addAll(this, {"pBG", "pBG2"});
  engine::Menu* menu = layout_.menu(this, "pMenu", {5});
  layout_.button(menu, "menuItemCancel", [this] { close(); }, {2, kTagClose});
  layout_.button(menu, "menuItemSearch", [this] { search(); }, "pBMFontSearch", "buttonTip1", {2, kTagSearch});
  layout_.add(this, "sprInputFrame", {0});
  name_ = addTextEntry(layout_, this, "pTxtName", {6, kTagName});
  for (const auto& [entry, key] : {std::pair{"pBMFontSearchList", "searchList"},
                                   {"pBMFontNickName", "playerNickName"},
                                   {"pBMFontLevel", "level"},
                                   {"pBMFontPlayerRank", "playerRank"}}) {
    layout_.caption(this, entry, key, {0});
  }
  list_ = layout_.scrollMenu(this, "pPlayerInfoMenu", {5, kTagList});
  refreshPlayerInfoMenu();
  ScrollArrows::attach(list_, layout_.sprite(this, "sprArrowUp", {4, kTagUpArrow}),
                       layout_.sprite(this, "sprArrowDown", {4, kTagDownArrow}));
  addBusyIndicator({7, kTagBusy});
  addToast({8, kTagToast});
  makeModal();
}

void SearchPlayerDialog::refreshPlayerInfoMenu() {
  list_->removeAllChildren();
  const auto chosen = withButtonSound({this, &SearchPlayerDialog::playerInfoCallback});
  for (std::size_t index = 0; index < results_.size(); ++index) {
    const FriendState& player = *results_[index];
    engine::SpriteItem* row =
        layout_.cell(nullptr, "pMenuItemSprite", createSprite(player), createSprite(player), chosen);
    // The tag is the position in results_, which playerInfoCallback uses to find the player again.
    list_->addChild(row, 1, static_cast<int>(index));
  }
  list_->setPositionByMenuItemIndex(0);
}

engine::Node* SearchPlayerDialog::createSprite(const FriendState& player) const {
  engine::Node* row = layout_.sprite(nullptr, "sprRow");
  layout_.label(row, "pTtfPlayerName", player.getNickname());
  layout_.label(row, "pTtfPlayerLevel", std::to_string(player.getLv()));
  layout_.label(row, "pTtfPlayerRank", player.getRank());
  return row;
}

void SearchPlayerDialog::playerInfoCallback(engine::Object* row) {
  const auto index = static_cast<std::size_t>(tagOf(row));
  // A negative tag turns into a huge unsigned number in the cast, so this one test rejects it as
  // well as a position past the end.
  if (index >= results_.size()) return;
  addTo(getParent(), routes().playerCard(results_[index]), kCardPlace);
}

void SearchPlayerDialog::search() {
  const auto found = [this](int result, engine::Array* players) {
    // The players wait in arrived_ until handleUpdate takes them over. Writing to results_ here
    // would leave the old rows pointing at new players.
    arrived_ = playersOf(players);
    postReply(result, kFound);
  };
  awaitReply(GameState::shareState()->doSearchByName(name_->getString(), 1, this, found));
}

void SearchPlayerDialog::onTouchEnded(const engine::Touch& touch) {
  kInputRect.contains(touch.location) ? name_->attachWithIME() : name_->detachWithIME();
}

void SearchPlayerDialog::handleUpdate(int code) {
  if (code != kFound) return;
  results_ = std::move(arrived_);
  refreshPlayerInfoMenu();
}

}  // namespace tolvar
