/*
 * Scrolls announcements through a clipped strip while the layer is on stage. The announcement
 * manager raises an event for each message; the layer answers with a label that moves left, asks
 * the manager for the next message once there is room behind it, and removes itself at the end.
 * Two labels can thus be under way at once.
 */
#include "screens/city/announcement_layer.h"

#include <algorithm>

#include "data/message_state.h"
#include "engine/actions/actions.h"
#include "engine/base/notification_center.h"
#include "engine/graphics/renderer.h"
#include "engine/widgets/label.h"
#include "net/announcement_manager.h"
#include "net/game_state.h"

namespace tolvar {
namespace {

using namespace engine;

constexpr Rect kStrip{145, 30, 510, 40};
constexpr Color3 kSystemColor{0, 255, 0};
constexpr Color3 kPlayerColor{255, 255, 0};

AnnouncementManager& manager() { return *GameState::shareState()->getAnnouncementManager(); }

}  // namespace

bool AnnouncementLayer::init() { return layout_.initWithFile("xml/ui_config/AnnouncementLayer.xml"); }

void AnnouncementLayer::onEnter() {
  // Entering restarts the rotation, and a message still under way would start a second one.
  removeAllChildren();
  Layer::onEnter();
  // Observing starts before the request below, so that a message raised during the request is not
  // missed.
  NotificationCenter::shared().addObserver(this, &AnnouncementLayer::_onShowOneMessage,
                                           AnnouncementManager::s_showOneMessageEvent);
  manager().requestUpdateAnnouncementLayerMessage();
  manager().resetAutoUpdateAnnouncementLayerMessageState();
  manager().enableAutoUpdateAnnouncementLayerMessage(true);
}

void AnnouncementLayer::onExit() {
  NotificationCenter::shared().removeObserver(this, AnnouncementManager::s_showOneMessageEvent);
  manager().enableAutoUpdateAnnouncementLayerMessage(false);
  Layer::onExit();
}

void AnnouncementLayer::visit(Renderer& renderer) {
  // The scope needs a name: an unnamed one would end at once, before the children are drawn.
  const ClipScope clip(renderer, kStrip);
  Layer::visit(renderer);
}

void AnnouncementLayer::_onShowOneMessage(Object* payload) {
  // A payload of another type becomes null and is ignored. The message is retained because the
  // callback below hands it back to the manager seconds later.
  const Retained<BaseMessageState> message = dynamic_cast<BaseMessageState*>(payload);
  if (!message) return;
  Label* label = layout_.createLabelByXml("lbMessage", "[" + message->getSenderName() + "]:" + message->getContent());
  if (!label) return;
  label->setColor(message->getMsgType() == BaseMessageState::kSystemMessage ? kSystemColor : kPlayerColor);
  addChild(label, 1);

  const auto gap = static_cast<float>(layout_.getConstant("messageInterval"));
  // At least 1, since the scroll time is distance divided by speed.
  const auto speed = static_cast<float>(std::max(layout_.getConstant("speed"), 1));
  const auto scroll = [speed](float by) { return MoveBy::create(by / speed, {-by, 0}); };
  const auto askForNext = [this, message] { _messageActionPart1FinishCallback(message); };
  const auto leave = [this](Node* scrolled) { _messageActionPart2FinishCallback(scrolled); };
  // With a label 200 wide, a gap of 50 and a showRectWidth of 510, the next message is requested
  // after 250 and the label removed after 460 more. The total, 710, is label plus showRectWidth,
  // whatever the gap.
  label->runAction(Sequence::create(scroll(label->getContentSize().width + gap), Call::create(askForNext),
                                    scroll(static_cast<float>(layout_.getConstant("showRectWidth")) - gap),
                                    Call::create(leave)));
}

// The message has made room for the next one, which may start behind it.
void AnnouncementLayer::_messageActionPart1FinishCallback(BaseMessageState* message) {
  manager().showNextAnnouncementLayerMessage(message);
}

void AnnouncementLayer::_messageActionPart2FinishCallback(Node* label) { label->removeFromParent(); }

}  // namespace tolvar
