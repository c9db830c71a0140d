#pragma once

#include "engine/widgets/menu.h"

namespace tolvar {

/// A menu that answers only inside a rectangle of the screen, so that items scrolled out of a clipped list are dead.
class PartialTouchMenu : public engine::Menu {
 public:
  static PartialTouchMenu* create(const std::vector<engine::MenuItem*>& items = {}) {
    auto* menu = engine::make<PartialTouchMenu>();
    for (engine::MenuItem* item : items) menu->addChild(item);
    return menu;
  }

  void setTouchRect(const engine::Rect& rect) { touchRect_ = rect; }

 protected:
  engine::MenuItem* itemForTouch(const engine::Touch& touch) override;

 private:
  engine::Rect touchRect_{{0, 0}, {800, 480}};
};

}  // namespace tolvar
