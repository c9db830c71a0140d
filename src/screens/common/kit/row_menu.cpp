/*
 * Adds a button menu to a list row and ignores touches outside the list's visible part.
 */
#include "screens/common/kit/row_menu.h"

#include "ui/widgets/scroll_menu.h"

namespace tolvar {

RowMenu* RowMenu::add(const Layout& layout, const std::string& name, Node* row, const ScrollMenu& list) {
  // Built without a parent, this entry only lends its position and z order to the `RowMenu`.
  const engine::Menu* entry = layout.menu(nullptr, name);
  auto* menu = engine::make<RowMenu>(list);
  menu->setName(name);
  menu->setPosition(entry->getPosition());
  return addTo(row, menu, {entry->getZOrder()});
}

engine::MenuItem* RowMenu::itemForTouch(const engine::Touch& touch) {
  const Node* owner = list_.getParent();
  // The touch is converted to the space of the list's parent before the comparison.
  const bool shown = owner && list_.getVisitRect().contains(owner->convertToNodeSpace(touch.location));
  return shown ? Menu::itemForTouch(touch) : nullptr;
}

}  // namespace tolvar
