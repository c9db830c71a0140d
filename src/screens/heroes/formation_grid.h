#pragma once

#include <vector>

#include "screens/common/kit/layout.h"

namespace tolvar {

/// The nine cells of the hero screen: the current hero in the middle and a button for each phalanx round it.
class FormationGrid {
 public:
  void build(const Layout& layout, engine::Node* screen, engine::Menu* menu, const engine::MenuCallback& tapped);
  /// The formation index of a cell's button.
  static int indexOfButton(int tag);

  void showPictures();
  void showTexts();

 private:
  struct Cell {
    int index;
    engine::SpriteItem* button;
    engine::Sprite* shade;
    engine::Label* count;
    engine::Label* name;
  };

  std::vector<Cell> cells_;
  engine::Sprite* portrait_ = nullptr;
  engine::Sprite* portraitShade_ = nullptr;
};

}  // namespace tolvar
