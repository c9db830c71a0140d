/*
 * Lets the player pick a friend, by name if wanted, and send that friend a titled message. The
 * name filter works on the dictionary passed in and asks the server for nothing; each refresh
 * rebuilds the rows and chooses the first match. All choices go through select, which keeps
 * selectedFriend_, the border and the addressee's name in step. Sending checks the choice and both
 * texts before it makes the request. The dialog stands in for the mailbox, which it shows again
 * when it closes.
 */
#include "screens/social/mail/find_friend_dialog.h"

#include "net/game_state.h"
#include "screens/common/kit/scroll_arrows.h"
#include "screens/social/mail/send_email_dialog.h"
#include "ui/widgets/scroll_menu.h"
#include "ui/widgets/text_field_ttf_with_cursor.h"

namespace tolvar {
namespace {

enum Tag {
  kTagClose = 0,
  kTagMenu,
  kTagList,
  kTagSearch,
  kTagSend,
  kTagUpArrow,
  kTagDownArrow,
  kTagTitle,
  kTagNameFilter,
  kTagContent,
  kTagToast,
  kTagName,
  kTagBorder,
  kTagBusy,
};

/// The mailbox, which hides while the picker is open.
constexpr int kTagMailbox = 100;

struct Entry {
  /// Where a touch opens its keyboard.
  engine::Rect rect;
  int maxLength;
  engine::Point place;
  /// The field's text stands at the top-left corner of its box, with this anchor: with (0, 0) it stands on the box,
  /// where the name's and the title's touch boxes lie.
  engine::Point anchor;
};
constexpr Entry kNameFilter{{{140, 107}, {205, 27}}, 10, {151, 73}, {0, 0}};
constexpr Entry kTitle{{{523, 314}, {135, 22}}, 6, {532, 283}, {0, 0}};
constexpr Entry kContent{{{453, 100}, {190, 190}}, 50, {453, 288}, {0, 1}};
constexpr float kFontSize = 18;

TextFieldTTFWithCursor* addEntry(engine::Node* parent, const Entry& entry, float height, int tag) {
  auto* field = TextFieldTTFWithCursor::textFieldWithWidthHeight(entry.rect.size.width, height, "", kFontSize);
  field->setMaxLength(entry.maxLength);
  field->setFontColor({0, 0, 0});
  field->setIsIsNeedToHideTTF(false);
  field->setAnchorPoint(entry.anchor);
  field->setPosition(entry.place);
  return addTo(parent, field, {4, tag});
}

}  // namespace

FindFriendDialog::FindFriendDialog(engine::Dictionary* friends)
    : selection_(layout_, "pBorder", {3, kTagBorder}), friends_(friends) {
  layout_.addAll(this, {"pBG", "pBG2", "pBG3", "sprInputFriendNameBG"});
  addEntries();
  engine::Menu* menu = layout_.menu(this, "pMenu", {1, kTagMenu});
  layout_.button(menu, "pCancelMenuItem", {this, &FindFriendDialog::closeDialog}, {2, kTagClose});
  layout_.button(menu, "pSendMenuItem", {this, &FindFriendDialog::send}, "pBMFontSendEmail", "buttonTip2",
                 {2, kTagSend});
  layout_.button(menu, "pSearchMenuItem", [this] { refreshEmailMenu(); }, "pBMFontSearch", "buttonTip1",
                 {2, kTagSearch});
  list_ = layout_.scrollMenu(this, "pFriendMenu", {1, kTagList});
  // A list that cannot scroll hides its down arrow and leaves the up one as it is.
  ScrollArrows::attach(list_, layout_.sprite(this, "sprArrowUp", {3, kTagUpArrow}),
                       layout_.sprite(this, "sprArrowDown", {1, kTagDownArrow}), ScrollArrows::Unscrolled::kStartLeft);
  addToast({5, kTagToast});
  addBusyIndicator({7, kTagBusy});
  // The first refresh reads the name filter and writes the addressee's label, so it has to follow
  // addEntries and the creation of the list.
  refreshEmailMenu();
  makeModal();
}

void FindFriendDialog::addEntries() {
  nameFilter_ = addEntry(this, kNameFilter, kNameFilter.rect.size.height, kTagNameFilter);
  layout_.caption(this, "pBMFontNameTitle", "addressee", {0});
  name_ = layout_.label(this, "pTtfName", "", {4, kTagName});
  layout_.caption(this, "pBMFontTitle", "title", {0});
  layout_.add(this, "sprTitleBG", {0});
  title_ = addEntry(this, kTitle, kTitle.rect.size.height, kTagTitle);
  layout_.add(this, "sprContentBG", {0});
  content_ = addEntry(this, kContent, 0, kTagContent);
}

void FindFriendDialog::onTouchEnded(const engine::Touch& touch) {
  // Each field is tested on its own, and the three boxes do not overlap, so a touch opens one
  // keyboard at most. A touch at (600, 320) lies in the title's box, x 523 to 658 and y 314 to
  // 336, so the title attaches and the other two detach. A touch outside them all detaches all
  // three.
  const auto toggle = [&](TextFieldTTFWithCursor* field, const Entry& entry) {
    entry.rect.contains(touch.location) ? field->attachWithIME() : field->detachWithIME();
  };
  toggle(title_, kTitle);
  toggle(nameFilter_, kNameFilter);
  toggle(content_, kContent);
}

void FindFriendDialog::refreshEmailMenu() {
  list_->removeAllChildren();
  // The old choice is dropped before the rows are rebuilt, since the filter may leave that friend
  // out.
  selection_.clear();
  selectedFriend_ = nullptr;
  name_->setString("");
  const auto chosen = withButtonSound({this, &FindFriendDialog::friendCallback});
  for (const FriendState* player : friends_->all<FriendState>()) {
    if (!filterFriendsByName(player->getNickname())) continue;
    engine::SpriteItem* row = layout_.cell(nullptr, "pMenuItem", createSprite(*player), createSprite(*player), chosen);
    // The friend's id is the row's tag, by which select finds the friend in the dictionary.
    list_->addChild(row, 1, player->getUuid());
  }
  list_->setPositionByMenuItemIndex(0);
  select(list_->getMenuItemByIndex(0));
}

// An empty filter lets everyone through. Otherwise the text may stand anywhere in the nickname,
// but upper and lower case count as different: "an" finds "Hanna", while "AN" does not.
bool FindFriendDialog::filterFriendsByName(const std::string& nickname) const {
  const std::string& part = nameFilter_->getString();
  return part.empty() || nickname.find(part) != std::string::npos;
}

engine::Node* FindFriendDialog::createSprite(const FriendState& player) const {
  engine::Node* row = layout_.sprite(nullptr, "sprPoint");
  layout_.sprite(row, "sprMenuItemElemBG");
  layout_.icon(row, "sprMenuItemElemIcon", player.getSquarePicture());
  layout_.label(row, "pTtfMenuItemElemName", player.getNickname());
  layout_.label(row, "pTtfMenuItemElemLv", std::to_string(player.getLv()) + layout_.text("level"));
  return row;
}

void FindFriendDialog::friendCallback(engine::Object* row) { select(static_cast<engine::Node*>(row)); }

// A null row, or a friend that the dictionary no longer holds, clears the choice, the border and
// the name together.
void FindFriendDialog::select(engine::Node* row) {
  selectedFriend_ = row ? friends_->get<FriendState>(row->getTag()) : nullptr;
  selection_.moveTo(selectedFriend_ ? row : nullptr);
  name_->setString(selectedFriend_ ? selectedFriend_->getNickname() : "");
}

void FindFriendDialog::send() {
  // The first thing missing decides the tip, in the order addressee, title, content, and nothing
  // is sent until all three are there.
  if (!selectedFriend_) return showTip(layout_.text("noPlayer"));
  if (title_->getString().empty()) return showTip(layout_.text("noTitle"));
  if (content_->getString().empty()) return showTip(layout_.text("noContent"));
  GameState* state = GameState::shareState();
  awaitReply(state->doSendMessageToFriend(state->getNickName(), selectedFriend_->getUuid(), title_->getString(),
                                          content_->getString(), this, &FindFriendDialog::sendMessageToFriendCallback));
}

void FindFriendDialog::closeDialog() {
  if (getParent()) {
    // EmailLayer hid itself when it opened this dialog, so closing without this step would leave
    // the mailbox invisible. It is found by its tag among the parent's children, and the search is
    // made before close() while the dialog still has that parent.
    if (engine::Node* mailbox = getParent()->getChildByTag(kTagMailbox)) mailbox->setVisible(true);
  }
  close();
}

void FindFriendDialog::handleUpdate(int code) {
  // The dialog stays open with its texts unchanged, so the same message can go to another friend
  // next.
  if (code == kSent) showTip(layout_.text("sendEmailSuccess"));
}

}  // namespace tolvar
