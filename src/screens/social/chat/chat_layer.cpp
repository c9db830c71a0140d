/*
 * Draws the chat window and turns its touches into calls on the chat manager, whose answers come
 * back as notifications. onEnter subscribes to them, switches polling on and asks for a first
 * batch; onExit drops the subscriptions and stops the polling. A batch of messages rebuilds the
 * list from scratch, and links_ ties the tag of a clickable name to the player a mail would go to.
 * A sent line leads to a fresh batch, so the player's own message arrives by the same path as the
 * others. The busy indicator goes up before a request and comes down in the handlers of its
 * replies.
 */
#include "screens/social/chat/chat_layer.h"

#include <algorithm>

#include "data/message_state.h"
#include "engine/base/boxed.h"
#include "engine/base/notification_center.h"
#include "engine/widgets/font_label.h"
#include "engine/widgets/menu_item.h"
#include "net/chat_manager.h"
#include "net/game_state.h"
#include "screens/common/routes.h"
#include "screens/social/chat/partial_touch_menu.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/widgets/text_field_ttf_with_cursor.h"

namespace tolvar {
namespace {

// The fixed tags stay below kFirstLinkTag because names in the list are numbered upwards from it.
// A new fixed tag has to go before it and push it up, or menuCallback could take a control for a
// player's name.
enum Tag {
  kTagMenu = 0,
  kTagSend = 1,
  kTagClose = 2,
  kTagHornCount = 3,
  kTagEntry = 4,
  kTagList = 5,
  kTagLinks = 6,
  kTagBusy = 7,
  kTagToast = 8,
  kTagScrollBar = 9,
  kTagComposer = 10,
  kTagNoHorns = 11,
  kTagHorn = 12,
  kFirstLinkTag = 13,
};

constexpr int kSystemMessage = 1;
constexpr float kFontSize = 16;
constexpr float kEntryFontSize = 22;
constexpr int kEntryLength = 20;
constexpr float kRowGap = 5;
constexpr engine::Point kEntryPlace{160, 7};
constexpr engine::Color3 kSystemColor{0, 255, 0};
constexpr engine::Color3 kNameColor{255, 255, 0};
constexpr const char* kHornFrame = "u_01_153.png";
constexpr const char* kCashFrame = "u_01_07.png";

// Follows both pointers unchecked, so the game state must already hold a chat manager when the
// layer enters the stage.
ChatManager& manager() { return *GameState::shareState()->getChatManager(); }

}  // namespace

ChatLayer::ChatLayer() {
  layout_.add(this, "sprBg", {0});
  engine::Menu* menu = layout_.menu(this, "menu", {3, kTagMenu});
  layout_.item(menu, "itmSend", {this, &ChatLayer::menuCallback}, {.tag = kTagSend});
  layout_.caption(this, "lbSendButton", "send_button", {4});
  addHorns();

  // The list is set up before scrollBar_ exists, which is why scrollViewDidScroll has to cope with
  // a null bar.
  list_ = addTo(this, engine::ScrollView::create(kListRect.size), {1, kTagList});
  list_->setPosition(kListRect.origin);
  list_->setDelegate(this);
  list_->setContentOffset({0, 0});

  entry_ = TextFieldTTFWithCursor::textFieldWithWidthHeight(kEntryRect.size.width, kEntryRect.size.height, "",
                                                            kEntryFontSize, engine::HAlign::Left);
  entry_->setAnchorPoint({0, 0});
  entry_->setPosition(kEntryPlace);
  entry_->setMaxLength(kEntryLength);
  entry_->setFontColor({255, 255, 255});
  entry_->setIsIsNeedToHideTTF(false);
  addTo(this, entry_, {5, kTagEntry});

  scrollBar_ = layout_.sprite(this, "sprScrollBar", {6, kTagScrollBar});
  scrollBar_->setPosition(kScrollBarTop);
  addBusyIndicator({100, kTagBusy});
  addToast({100, kTagToast});
}

void ChatLayer::addHorns() {
  horn_ = layout_.sprite(this, "sprSpeaker", {2, kTagHorn});
  // Until the first count arrives the caption shows the bare sign without a number.
  hornCount_ = layout_.caption(this, "lbHornCount", "mul_sign", {2, kTagHornCount});
}

void ChatLayer::onEnter() {
  Screen::onEnter();
  enableTargetedTouches(1);
  list_->setTouchEnabled(true);
  auto& center = engine::NotificationCenter::shared();
  // The observers are in place before the first request goes out at the end of onEnter, so even an
  // immediate answer finds its handler.
  center.addObserver(this, &ChatLayer::_onUpdateMessageSuccess, ChatManager::s_updateChatLayerMessageSuccessEvent);
  center.addObserver(this, &ChatLayer::_onUpdateMessageError, ChatManager::s_updateChatLayerMessageErrorEvent);
  center.addObserver(this, &ChatLayer::_onSendMessageSuccess, ChatManager::s_sendChatMessageSuccessEvent);
  center.addObserver(this, &ChatLayer::_onSendMessageError, ChatManager::s_sendChatMessageErrorEvent);
  center.addObserver(this, &ChatLayer::_onUpdateHornRemainSuccess, ChatManager::s_updateHornRemainSuccessEvent);
  center.addObserver(this, &ChatLayer::_onUpdateHornRemainError, ChatManager::s_updateHornRemainErrorEvent);
  manager().enableAutoUpdateChatLayerMessage(true);
  _requestUpdateMessage();
}

void ChatLayer::onExit() {
  setTouchEnabled(false);
  list_->setTouchEnabled(false);
  // Matches the six registrations of onEnter. Without it they would pile up with every return to
  // the stage, and a late reply would reach a layer that is no longer shown.
  engine::NotificationCenter::shared().removeAllObservers(this);
  manager().enableAutoUpdateChatLayerMessage(false);
  Screen::onExit();
}

void ChatLayer::_requestUpdateMessage() {
  setBusy(true);
  manager().requestUpdateChatLayerMessage();
}

bool ChatLayer::onTouchBegan(const engine::Touch& touch) {
  // A touch on the entry line opens the keyboard, and a touch anywhere else that reaches the layer
  // puts it away.
  kEntryRect.contains(touch.location) ? entry_->attachWithIME() : entry_->detachWithIME();
  return true;
}

// Pulling the list past its newest message asks at once.
void ChatLayer::onTouchEnded(const engine::Touch& touch) {
  // At rest the offset is 0 with the newest message at the bottom edge, and scrolling back to
  // older ones makes it negative. A positive offset therefore means that the content has been
  // dragged up beyond its end.
  if (!kListRect.contains(touch.location) || list_->getContentOffset().y <= 0) return;
  _requestUpdateMessage();
  // The manager's automatic cycle is reset along with the manual request.
  manager().resetAutoUpdateChatLayerMessageState();
}

// A list exactly as tall as its view would divide by nothing; its bar rests at the bottom.
void ChatLayer::scrollViewDidScroll(engine::ScrollView* view) {
  if (!scrollBar_) return;  // the list scrolls once while it is set up
  const float height = view->getScrollSize().height;
  if (height == kListRect.size.height) return scrollBar_->setPosition(kScrollBarBottom);
  const float travel = kScrollBarTop.y - kScrollBarBottom.y;
  // The offset runs from 0 at the newest message down to view height minus content height at the
  // oldest. With content 520 high the divisor is 260 - 520 = -260, so offset 0 gives y 100, offset
  // -130 gives 100 + 0.5 * 230 = 215, and offset -260 gives 330, the top.
  const float y = kScrollBarBottom.y + view->getContentOffset().y / (kListRect.size.height - height) * travel;
  // Dragging past either end yields a value outside 100 to 330, and the clamp keeps the bar on its
  // track.
  scrollBar_->setPosition({kScrollBarTop.x, std::clamp(y, kScrollBarBottom.y, kScrollBarTop.y)});
}

void ChatLayer::menuCallback(engine::Object* sender) {
  const int tag = tagOf(sender);
  if (tag == kTagSend) {
    setBusy(true);
    // The text stays in the entry line while the request runs. It is cleared on success, so a
    // refused message can be sent again without retyping.
    return manager().sendChatMessage(entry_->getString());
  }
  if (tag == kTagClose) return close();
  const auto link = links_.find(tag);
  // Names share this callback with the fixed buttons. A tag below the link range, or one without
  // an entry in links_, is ignored.
  if (tag < kFirstLinkTag || link == links_.end()) return;
  engine::Node* composer =
      routes().mailComposer(link->second.playerId, link->second.name, false, {this, &ChatLayer::dialogCloseCallback});
  // Polling pauses only when a composer was really added. Otherwise no close callback would follow
  // to switch it on again.
  if (!addTo(this, composer, {7, kTagComposer})) return;
  manager().enableAutoUpdateChatLayerMessage(false);
}

void ChatLayer::dialogCloseCallback() {
  // onExit has already stopped the polling if the layer is off the stage by now. Without the check
  // a composer closing late would start it again with no list to fill.
  if (isRunning()) manager().enableAutoUpdateChatLayerMessage(true);
}

// Newest first in the array, newest at the bottom of the list.
void ChatLayer::_updateByVecMessage(engine::Array* messages) {
  list_->getContainer()->removeAllChildren();
  auto* container = engine::Layer::create();
  container->setAnchorPoint({0, 0});
  container->setPosition({0, 0});
  list_->setContainer(container);
  auto* menu = PartialTouchMenu::create();
  // The rectangle is in screen coordinates and stays put while the menu moves with the scrolled
  // container, so a name pushed out of view stops reacting.
  menu->setTouchRect(kListRect);
  menu->setPosition({0, 0});
  container->addChild(menu, 1, kTagLinks);

  float height = 0;
  int nextTag = kFirstLinkTag;
  for (auto* message : messages->all<BaseMessageState>()) {
    // The first empty entry ends the list, and whatever follows it in the array is not drawn.
    if (!message) break;
    const auto* chat = dynamic_cast<const ChatMessageState*>(message);
    const std::string name = "[" + message->getSenderName() + "]: ";
    auto* text = engine::FontLabel::create(message->getContent(), "", kFontSize, {kListRect.size.width, 0},
                                           engine::HAlign::Left);
    // The y axis points up, so the first and newest message sits at 0 and older ones stack above
    // it.
    text->setPosition({0, height});
    engine::Node* nameNode = nullptr;
    // A name becomes a link only when the message carries a player id, which takes a
    // ChatMessageState, and is not a system message.
    if (message->getMsgType() == kSystemMessage || !chat) {
      // An announcement names nobody who could be written to.
      auto* label = engine::FontLabel::create(name, "", kFontSize);
      label->setColor(message->getMsgType() == kSystemMessage ? kSystemColor : kNameColor);
      label->setAnchorPoint({0, 0});
      label->setPosition({0, height});
      container->addChild(label);
      nameNode = label;
    } else {
      auto* link = engine::TextItem::create(name, kFontSize, {this, &ChatLayer::menuCallback});
      link->setAnchorPoint({0, 0});
      link->setPosition({0, height});
      link->setColor(kNameColor);
      menu->addChild(link, 1, nextTag);
      // The tag advances for links alone. If a player, an announcement and another player follow
      // one another, the players get 13 and 14 and the announcement none.
      links_[nextTag++] = {chat->getPlayerID(), message->getSenderName()};
      if (chat->getPlayerID() == GameState::shareState()->getPlayerId()) {
        // One's own name looks like the others' but does not react.
        link->setEnabled(false);
        link->getLabel()->setColor(kNameColor);
      }
      nameNode = link;
    }
    height += nameNode->getContentSize().height + kRowGap;
    text->setAnchorPoint({0, 0});
    // The text begins where the name ends, so the name node has to exist and be measured first.
    text->setPositionX(nameNode->getContentSize().width);
    container->addChild(text);
  }
  list_->setScrollSize({kListRect.size.width, height});
  list_->setContentOffset({0, 0});
  // Sets the bar for the new content height even when the offset was already 0.
  scrollViewDidScroll(list_);
}

void ChatLayer::_onUpdateMessageSuccess(engine::Object* messages) {
  setBusy(false);
  // A payload of another type leaves the old list standing.
  if (auto* array = dynamic_cast<engine::Array*>(messages)) _updateByVecMessage(array);
}

void ChatLayer::_onUpdateMessageError(engine::Object* code) {
  setBusy(false);
  if (auto* number = dynamic_cast<engine::Integer*>(code)) showErrorTip(number->getValue());
}

void ChatLayer::_onSendMessageSuccess(engine::Object* text) {
  setBusy(false);
  if (auto* tip = dynamic_cast<engine::Text*>(text); tip && !tip->getValue().empty()) showTip(tip->getValue());
  // This raises the busy indicator again for the refresh, so it has to come after the
  // setBusy(false) above.
  _requestUpdateMessage();
  entry_->setString("");
}

void ChatLayer::_onSendMessageError(engine::Object* reason) {
  setBusy(false);
  // The reason arrives either as ready text, shown as it is, or as a result code. Running out of
  // horns is the one code that gets a dialog instead of the error tip.
  if (auto* text = dynamic_cast<engine::Text*>(reason)) return showTip(text->getValue());
  auto* code = dynamic_cast<engine::Integer*>(reason);
  if (!code) return;
  if (code->getValue() != result::kNoHorns) return showErrorTip(code->getValue());
  // Takes away an earlier notice first, so that repeated refusals do not stack dialogs under the
  // same tag.
  removeChildByTag(kTagNoHorns);
  auto* notice =
      ConfirmDialog::create(ConfirmDialogType::OneButton, layout_.text("horn_remain_zero"),
                            withButtonSound({this, &ChatLayer::confirmDialogCallback}), engine::HAlign::Left);
  addTo(this, notice, {100, kTagNoHorns});
  notice->setPosition(engine::kDesignSize.center() - notice->getContentSize().center());
}

void ChatLayer::confirmDialogCallback() { removeChildByTag(kTagNoHorns); }

void ChatLayer::_onUpdateHornRemainSuccess(engine::Object* count) {
  auto* number = dynamic_cast<engine::Integer*>(count);
  if (!number) return;
  const int horns = number->getValue();
  // With 3 left the horn picture stands beside a 3. With 0 or less the picture changes to
  // kCashFrame and the number to 1.
  horn_->setFrameName(horns > 0 ? kHornFrame : kCashFrame);
  hornCount_->setString(layout_.text("mul_sign") + std::to_string(horns > 0 ? horns : 1));
}

void ChatLayer::_onUpdateHornRemainError(engine::Object* text) {
  setBusy(false);
  if (auto* tip = dynamic_cast<engine::Text*>(text)) showTip(tip->getValue());
}

}  // namespace tolvar
