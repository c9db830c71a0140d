/*
 * Drops touches outside the set rectangle before the base menu seeks an item.
 */
#include "screens/social/chat/partial_touch_menu.h"

namespace tolvar {

engine::MenuItem* PartialTouchMenu::itemForTouch(const engine::Touch& touch) {
  if (!touchRect_.contains(touch.location)) return nullptr;
  return Menu::itemForTouch(touch);
}

}  // namespace tolvar
