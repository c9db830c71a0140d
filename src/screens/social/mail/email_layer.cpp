/*
 * Runs the mailbox: it lists the mails of one section, shows the chosen one and starts the action
 * that its type offers. The dictionary in mails_ feeds refreshEmailMenu, which builds the rows and
 * chooses the first mail, and refreshEmailInfo then fills the labels and picks the button. Button
 * presses go through menuCallback to a request, a preparation or another screen. Request callbacks
 * store what arrived and post a code; handleUpdate does the work on the nodes when that code comes
 * in. Most actions depend on selectedMail_, which is null when nothing is chosen.
 */
#include "screens/social/mail/email_layer.h"

#include <algorithm>

#include "data/player_state.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "platform/ui_utilities.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/kit/scroll_arrows.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/routes.h"
#include "screens/social/mail/find_friend_dialog.h"
#include "screens/social/mail/mail_texts.h"
#include "screens/social/mail/send_email_dialog.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

using namespace mail_property;
using namespace mail_type;

enum Tag {
  kTagClose = 0,
  kTagDeleteAll,
  kTagDelete,
  kTagAccept,
  kTagReply,
  kTagRevenge,
  kTagFightAgain,
  kTagChallenge,
  kTagWriteToFriend,
  kTagTabs,
  kTagMenu,
  kTagList,
  kTagSender,
  kTagDate,
  kTagContent,
  kTagUpArrow,
  kTagDownArrow,
  // This tag is given to a child of the mailbox's parent, not of the mailbox itself.
  kTagFriendPicker = 17,
  kTagToast,
  kTagUnread,
  kTagRevengeScreen,
  kTagComposer,
  kTagBorder,
  kTagBusy,
};

// The buttons that depend on the mail's type. They are hidden together before one is shown, so a
// button returned by typeButton must also be listed here, or it would stay visible for the next
// mail.
constexpr Tag kTypeButtons[] = {kTagAccept, kTagReply, kTagRevenge, kTagFightAgain, kTagChallenge};
constexpr std::pair<int, const char*> kTabs[] = {{EmailLayer::kLetters, "pMessageSprite"},
                                                 {EmailLayer::kReports, "pBattleReportMenuItem"},
                                                 {EmailLayer::kFriendship, "pFriendMenuItem"}};
constexpr int kButtonZ = 1;
constexpr int kPickerZ = 20000;
constexpr float kSignSize = 18;

/// The button that a mail of this type offers, if any; a lost defence of the city alone offers revenge.
std::optional<Tag> typeButton(int type, bool won) {
  switch (type) {
    case kFriendRequest:
      return kTagAccept;
    case kLetter:
      return kTagReply;
    case kCityAttacked:
      // A defence that was won leaves nothing to avenge, so the mail gets no type button.
      if (won) return std::nullopt;
      return kTagRevenge;
    case kHoldingAttacked:
      return kTagRevenge;
    case kAttackReport:
      return kTagFightAgain;
    case kArenaRank:
      return kTagChallenge;
    default:
      return std::nullopt;
  }
}

}  // namespace

EmailLayer::EmailLayer(engine::Dictionary* mails) : selection_(layout_, "pBorder", {4, kTagBorder}), mails_(mails) {
  layout_.addAll(this, {"pBG", "pBG2", "pBG3", "pBG4"});
  addButtons();
  addTabs();
  list_ = layout_.scrollMenu(this, "pEmailMenu", {1, kTagList});
  ScrollArrows::attach(list_, layout_.sprite(this, "sprArrowUp", {4, kTagUpArrow}),
                       layout_.sprite(this, "sprArrowDown", {4, kTagDownArrow}));
  addDetails();
  addBusyIndicator({7, kTagBusy});
  addToast({6, kTagToast});
  setMenuItemVisible(0);
  // This needs the list, the labels and the menu, so it comes after all of them. It also chooses
  // the first mail, and if that one is unread its read mark is sent as soon as the mailbox opens.
  refreshEmailMenu();
  makeModal();
}

void EmailLayer::addButtons() {
  menu_ = layout_.menu(this, "pMenu", {1, kTagMenu});
  const engine::MenuCallback pressed{this, &EmailLayer::menuCallback};
  layout_.button(menu_, "pCancelMenuItem", pressed, {2, kTagClose});
  struct Button {
    Tag tag;
    const char* name;
    const char* caption;
  };
  constexpr Button kButtons[] = {
      {kTagDelete, "Delete", "buttonTip0"},       {kTagDeleteAll, "DeleteAll", "buttonTip1"},
      {kTagRevenge, "Reprisal", "buttonTip2"},    {kTagFightAgain, "BattleAgain", "buttonTip3"},
      {kTagChallenge, "Challenge", "buttonTip7"}, {kTagAccept, "Agree", "buttonTip4"},
      {kTagReply, "Reply", "buttonTip6"},         {kTagWriteToFriend, "FindFriend", "buttonTip5"}};
  for (const Button& button : kButtons) {
    // The name makes both layout entries: "Reprisal" leads to "pReprisalMenuItem" for the button
    // and "pBMFontReprisal" for its caption.
    const std::string name = button.name;
    // Both delete buttons take their caption from the one entry, centred on each.
    const std::string caption = "pBMFont" + (button.tag == kTagDelete ? std::string("DeleteAll") : name);
    layout_.button(menu_, "p" + name + "MenuItem", pressed, caption, button.caption, {kButtonZ, button.tag});
  }
}

void EmailLayer::addTabs() {
  tabs_ = layout_.menu(this, "pSelectMailTypeMenu", {1, kTagTabs});
  for (const auto& [section, entry] : kTabs) {
    // The section number doubles as the tab's tag, so section_ finds the current tab and tagOf
    // gives the section of a pressed one.
    layout_.button(tabs_, entry, {this, &EmailLayer::selectMailTypeCallback}, {1, section});
  }
  tabs_->getChildByTag<engine::MenuItem>(section_)->selected();
}

void EmailLayer::addDetails() {
  const float signScale = kvo::UIUtilities::fontScale(kSignSize);
  layout_.caption(this, "pBMFontSenderSign", "sender", {3})->setScale(signScale);
  layout_.caption(this, "pBMFontDateSign", "date", {3})->setScale(signScale);
  sender_ = layout_.label(this, "pTtfSender", "", {3, kTagSender});
  date_ = layout_.label(this, "pTtfDate", "", {3, kTagDate});
  content_ = layout_.label(this, "pTtfContent", "", {3, kTagContent});
}

// Unread mails first, each group newest first; of equal times the later in the dictionary first.
void EmailLayer::refreshEmailMenu(bool markRead) {
  list_->removeAllChildren();
  selection_.clear();
  selectedMail_ = nullptr;
  auto mails = mails_->all<EmailState>();
  // The stable sort keeps the order of equal mails, so reversing first puts the later one ahead.
  // With A and B unread at time 3 and C read at time 9, the reversal gives C, B, A and the sort
  // gives B, A, C.
  std::ranges::reverse(mails);
  std::ranges::stable_sort(mails, [](const EmailState* a, const EmailState* b) {
    if (a->getIsNew() != b->getIsNew()) return a->getIsNew();
    return a->getTime() > b->getTime();
  });
  const auto chosen = withButtonSound({this, &EmailLayer::mailCallback});
  for (EmailState* mail : mails) {
    engine::SpriteItem* row = layout_.cell(nullptr, "pMenuItem", createSprite(*mail), createSprite(*mail), chosen);
    // The mail's id is the row's tag. mailCallback looks the mail up by it, and handleUpdate finds
    // the row whose unread sign has to go.
    list_->addChild(row, 1, mail->getUuid());
    if (mail->getIsNew()) layout_.sprite(row, "sprNewEmailIcon", {2, kTagUnread});
  }
  if (!mails.empty()) {
    // Rows were added in sorted order, so the front mail and the item at index 0 belong together.
    selectedMail_ = mails.front();
    selection_.moveTo(list_->getMenuItemByIndex(0));
  }
  list_->setPositionByMenuItemIndex(0);
  refreshEmailInfo(markRead);
}

// Always shown afresh, so that a deleted mail leaves neither its text nor its button behind.
void EmailLayer::refreshEmailInfo(bool markRead) {
  EmailState* mail = selectedMail_;
  if (!mail) {
    sender_->setString("");
    date_->setString("");
    content_->setString("");
    // With no mail chosen, the type 0 only serves to hide the type buttons.
    return setMenuItemVisible(0);
  }
  if (markRead && mail->getIsNew()) sendReadMark(mail);
  sender_->setString(mailSenderText(*mail));
  date_->setString(mailDateText(mail->getTime()));
  content_->setString(mailBodyText(*mail));
  setMenuItemVisible(mail->getEmailType());
}

void EmailLayer::setMenuItemVisible(int type) {
  // Hiding them all first means that at most one type button is visible, whatever the previous
  // mail offered.
  for (const Tag tag : kTypeButtons) menu_->getChildByTag(tag)->setVisible(false);
  if (const auto button = typeButton(type, selectedMail_ && selectedMail_->get(kIsWin))) {
    menu_->getChildByTag(*button)->setVisible(true);
  }
}

engine::Node* EmailLayer::createSprite(const EmailState& mail) const {
  engine::Node* row = layout_.sprite(nullptr, "sprRow");
  const std::string title = mailRowTitle(mail);
  layout_.label(row, "pTtfTitle", kvo::UIUtilities::getProperString(title, layout_.constant("titleWidth")));
  return row;
}

void EmailLayer::mailCallback(engine::Object* row) {
  auto* cell = static_cast<engine::Node*>(row);
  // If the dictionary no longer holds the mail, the lookup gives null; the border is then taken
  // off the row and the details are emptied.
  selectedMail_ = mails_->get<EmailState>(cell->getTag());
  selection_.moveTo(selectedMail_ ? cell : nullptr);
  refreshEmailInfo(true);
}

void EmailLayer::selectMailTypeCallback(engine::Object* tab) {
  const int section = tagOf(tab);
  // The order matters when the current tab is pressed again: it is unselected, then selected, and
  // so stays marked before the early return.
  tabs_->getChildByTag<engine::MenuItem>(section_)->unselected();
  tabs_->getChildByTag<engine::MenuItem>(section)->selected();
  if (section == section_) return;
  section_ = section;
  // The old rows stay until the reply arrives, but with no mail chosen the actions that need one
  // do nothing. The next refreshEmailMenu chooses again.
  selectedMail_ = nullptr;
  // Until the first change of section the button keeps the layout's visibility.
  menu_->getChildByTag(kTagWriteToFriend)->setVisible(section_ == kFriendship);
  setMenuItemVisible(0);
  awaitReply(GameState::shareState()->doGetEmail(section_, this, &EmailLayer::getEmailCallback));
}

void EmailLayer::menuCallback(engine::Object* sender) {
  GameState* state = GameState::shareState();
  EmailState* mail = selectedMail_;
  switch (tagOf(sender)) {
    case kTagClose:
      return close();
    case kTagDeleteAll: {
      // An empty section sends no request. Otherwise the ids cover what mails_ holds, which is one
      // section and not the whole mailbox.
      if (mails_->empty()) return;
      std::vector<int> ids;
      for (const EmailState* each : mails_->all<EmailState>()) ids.push_back(each->getUuid());
      return awaitReply(state->doDeleteMails(ids, this, &EmailLayer::deleteMailsCallback));
    }
    case kTagDelete:
      if (!mail) return;
      return awaitReply(state->doDeleteMails({mail->getUuid()}, this, &EmailLayer::deleteMailsCallback));
    case kTagAccept:
      if (!mail) return;
      // The reply carries only a result, so the name is kept here for the tip that handleUpdate
      // shows.
      acceptedName_ = mail->getSenderName();
      return awaitReply(state->doAcceptFriend(mail->getUuid(), this, &EmailLayer::getAcceptFriendCallback));
    case kTagReply:
      if (!mail) return;
      addTo(this, routes().mailComposer(mail->getSenderUuid(), mail->getSenderName(), true, {}), {5, kTagComposer});
      return;
    case kTagRevenge:
      if (!mail) return;
      // The opponent's id and name stand in different properties by type: a city attack names the
      // attacker, while the other mail with a revenge button names the other player. A repeated
      // fight below uses the mail's sender.
      if (mail->getEmailType() == kCityAttacked) return startRevenge(mail->get(kAttackerId), mail->get(kAttackerName));
      return startRevenge(mail->get(kOtherPlayerId), mail->get(kOtherPlayerName));
    case kTagFightAgain:
      if (!mail) return;
      return startRevenge(mail->getSenderUuid(), mail->getSenderName());
    case kTagChallenge: {
      if (!routes().arena.available()) return;
      return awaitReply(state->doGetRankBattle(state->getPlayerId(), this, &EmailLayer::getRankBattleCallback));
    }
    case kTagWriteToFriend:
      return awaitReply(state->doGetFriends(this, &EmailLayer::getFriendsCallback));
  }
}

// The mark goes without the busy indicator; its reply names the mail that it was for.
void EmailLayer::sendReadMark(EmailState* mail) {
  // The callback keeps its own reference to the mail, because the player may choose another one,
  // or the list may be rebuilt, before the reply comes.
  const auto marked = [this, mail = engine::Retained<EmailState>(mail)](int result, bool newMails) {
    markedMail_ = mail;
    setEmailReadCallback(result, newMails);
  };
  // A request that could not be started is reported under the same code as a reply, so both kinds
  // of failure take one path.
  if (!GameState::shareState()->doSetMailRead(mail->getUuid(), this, marked)) {
    postBackgroundReply(result::kFailed, kMarkedRead);
  }
}

void EmailLayer::getEmailCallback(int result, engine::Dictionary* mails) {
  // A failed request leaves the previous dictionary in place, so the rows can still be rebuilt
  // from it.
  if (result == result::kGameOk) mails_ = mails;
  postReply(result, kMailsArrived);
}

void EmailLayer::getAcceptFriendCallback(int result) { postReply(result, kFriendAccepted); }
void EmailLayer::deleteMailsCallback(int result) { postReply(result, kMailsDeleted); }

void EmailLayer::setEmailReadCallback(int result, bool newMails) {
  hasNewMail_ = newMails;
  postBackgroundReply(result, kMarkedRead);
}

void EmailLayer::getFriendsCallback(int result, engine::Dictionary* friends) {
  friends_ = friends;
  postReply(result, kFriendsArrived);
}

void EmailLayer::getRankBattleCallback(int result, engine::Dictionary* standing, engine::Array* left,
                                       engine::Array* right, HeroState* hero) {
  arena_ = {standing, left, right, hero};
  postReply(result, kArenaArrived);
}

// The opponent does not stand under a truce for the hero selection's sake.
void EmailLayer::startRevenge(int opponentId, const std::string& opponentName) {
  if (!routes().revenge.available()) return;
  auto* opponent = engine::make<FriendState>();
  // Only the id, the name and the friend flag come from the mail; the other values are filled with
  // ones. The flag is read from selectedMail_, which must not be null here: menuCallback returns
  // before each call when no mail is chosen.
  opponent->initWithParams(opponentId, opponentName, 1, 1, 1, 1, 1, 1, 1, 1, 1, selectedMail_->get(kIsFriend), 1.0f);
  revenge_.begin(opponent);
}

void EmailLayer::update(float dt) {
  Screen::update(dt);
  // A finger that slides off the current tab leaves it unselected.
  tabs_->getChildByTag<engine::MenuItem>(section_)->selected();
}

void EmailLayer::handleUpdate(int code) {
  switch (code) {
    case kMailsArrived:
    case kFriendAccepted:
      // Accepting a friend first shows the tip and then rebuilds the list just as newly arrived
      // mails do.
      if (code == kFriendAccepted) showTip(layout_.text("tip1") + acceptedName_ + layout_.text("tip2"));
      return refreshEmailMenu();
    case kMailsDeleted:
      return refreshEmailMenu();
    case kMarkedRead:
      if (markedMail_) {
        // The row can be missing, for instance when the section changed while the mark was on its
        // way; then there is no sign to remove.
        if (auto* row = list_->getChildByTag(markedMail_->getUuid())) row->removeChildByTag(kTagUnread);
      }
      if (auto* city = MainGameLayerViewState::shareViewState()) city->setIsNewMail(hasNewMail_);
      return;
    case kRevengeReady:
      addTo(this, revenge_.createRevenge(), {5, kTagRevengeScreen});
      return;
    case kFriendsArrived:
      return openFriendPicker();
    case kArenaArrived:
      return openArena();
  }
}

void EmailLayer::handleFailure(int result) {
  Screen::handleFailure(result);
  // The list is rebuilt without sending a read mark, so that handling one failure does not start
  // another request by itself.
  refreshEmailMenu(false);
}

void EmailLayer::openFriendPicker() {
  // The picker is a sibling of the mailbox; as a child it would vanish together with it on the
  // next line. Its closeDialog makes the mailbox visible again, and if no picker was made the
  // mailbox stays in view.
  engine::Node* picker = addTo(getParent(), FindFriendDialog::create(friends_), {kPickerZ, kTagFriendPicker});
  if (picker) setVisible(false);
}

void EmailLayer::openArena() {
  addTo(engine::Director::shared().getRunningScene(),
        routes().arena(arena_.standing, arena_.left, arena_.right, arena_.hero));
}

}  // namespace tolvar
