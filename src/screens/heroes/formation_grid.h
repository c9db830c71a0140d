#pragma once

#include <string>
#include <vector>

#include "screens/common/kit/layout.h"

namespace tolvar {

/// The nine cells of the hero screen: the current hero in the middle and a button for each phalanx round it.
class FormationGrid {
 public:
  // The screen adds the grid's parts in this order, its own between them: the labels of the eight soldier cells
  // (counts, then names), the portrait, the buttons, the soldier frames, the cell backgrounds and the name plates.
  void addLabels(const Layout& layout, engine::Node* screen);
  void addPortrait(const Layout& layout, engine::Node* screen);
  void addButtons(const Layout& layout, engine::Menu* menu, const engine::MenuCallback& tapped);
  void addFrames(const Layout& layout, engine::Node* screen);
  void addBackgrounds(const Layout& layout, engine::Node* screen);
  void addNamePlates(const Layout& layout, engine::Node* screen);
  /// The formation index of a cell's button.
  static int indexOfButton(int tag);

  void showPictures();
  void showTexts();

 private:
  struct Cell {
    int index;
    std::string place;
    engine::Label* count;
    engine::Label* name;
    engine::SpriteItem* button = nullptr;
    engine::Sprite* shade = nullptr;
  };

  std::vector<Cell> cells_;
  engine::Sprite* portrait_ = nullptr;
  engine::Sprite* portraitShade_ = nullptr;
};

}  // namespace tolvar
