/*
 * Lays the menu's items out in a row or column and steers one finger's touch to them. A touch that
 * begins on an item starts tracking, each move looks up the item under the finger afresh and holds
 * that one, and the end lets go and activates what was held. `stopTracking` also ends the hold
 * when the touch is cancelled, touch is switched off or the menu leaves the scene.
 */
#include "engine/widgets/menu.h"

namespace engine {
namespace {

void lineUp(const std::vector<Node*>& items, Point direction, float padding) {
  const auto lengthOf = [&](const Node* item) {
    const Size size = item->getBoundingBox().size;
    return direction.x != 0 ? size.width : size.height;
  };
  float total = -padding;
  for (const Node* item : items) total += lengthOf(item) + padding;
  // Widths of 40 and 60 with padding 10 make a total of 110, so the row starts at -55 and the
  // centres fall at -35 and 25.
  float at = -total / 2;
  for (Node* item : items) {
    item->setPosition(direction * (at + lengthOf(item) / 2));
    at += lengthOf(item) + padding;
  }
}

}  // namespace

Menu::Menu() {
  setPosition(kDesignSize.center());
  enableTargetedTouches(kMenuTouchPriority);
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
  auto* menu = make<Menu>();
  for (MenuItem* item : items) menu->addChild(item);
  return menu;
}

Menu* Menu::createAtOrigin(const std::vector<MenuItem*>& items) {
  Menu* menu = create(items);
  menu->setPosition(0, 0);
  return menu;
}

void Menu::alignItemsHorizontally(float padding) { lineUp(getChildren(), {1, 0}, padding); }
void Menu::alignItemsVertically(float padding) { lineUp(getChildren(), {0, -1}, padding); }

void Menu::setColor(Color3 color) {
  Layer::setColor(color);
  for (Node* item : getChildren()) item->setColor(color);
}

void Menu::setOpacity(std::uint8_t opacity) {
  Layer::setOpacity(opacity);
  for (Node* item : getChildren()) item->setOpacity(opacity);
}

MenuItem* Menu::itemForTouch(const Touch& touch) {
  sortChildren();
  for (Node* child : getChildren()) {
    auto* item = dynamic_cast<MenuItem*>(child);
    if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch.location)) return item;
  }
  return nullptr;
}

void Menu::holdItem(MenuItem* item) {
  if (held_ == item) return;
  // `held_` changes before either item is told, and `old` keeps the former item alive through
  // `unselected`.
  if (const Retained<MenuItem> old = std::exchange(held_, item)) old->unselected();
  if (item) item->selected();
}

void Menu::stopTracking() {
  tracking_ = false;
  holdItem(nullptr);
}

bool Menu::onTouchBegan(const Touch& touch) {
  if ((tracking_ && finger_ != touch.id) || !enabled_ || !isRunning() || !isVisibleInTree()) return false;
  holdItem(itemForTouch(touch));
  finger_ = touch.id;
  tracking_ = held_ != nullptr;
  return tracking_;
}

void Menu::onTouchMoved(const Touch& touch) {
  // Sliding off every item leaves `held_` null but tracking on, so sliding back selects an item
  // again.
  if (tracking_) holdItem(itemForTouch(touch));
}

void Menu::onTouchEnded(const Touch&) {
  const Retained<MenuItem> item = held_;
  // Letting go comes first, so the callback meets a menu that no longer tracks. An item that has
  // left the menu by then is not activated.
  stopTracking();
  if (item && item->getParent() == this) item->activate();
}

void Menu::onTouchCancelled(const Touch&) { stopTracking(); }

// Stops an item's lasting selected state from being lost to the touch that probes for the wheel.
bool Menu::onWheel(Point location, float) {
  if (!enabled_ || !isVisibleInTree()) return false;
  const MenuItem* item = itemForTouch({0, location, location, location});
  return item && item->isSelected();
}

void Menu::setTouchEnabled(bool enabled) {
  if (!enabled) stopTracking();
  Layer::setTouchEnabled(enabled);
}

void Menu::onExit() {
  stopTracking();
  Layer::onExit();
}

}  // namespace engine
