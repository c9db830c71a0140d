/*
 * Lays out the hero screen's formation, a portrait in the middle and the soldier cells round it,
 * and refreshes it from heroModel. addLabels fills cells_, and the later methods that add buttons,
 * frames and name plates walk that vector, so it has to run first and once. A cell has two
 * numbers: its formation index, which counts the hero's cell, and its order in cells_, which
 * doesn't.
 */
#include "screens/heroes/formation_grid.h"

#include "data/rules/army_rules.h"
#include "screens/heroes/hero_model.h"
#include "screens/heroes/hero_screen.h"

namespace tolvar {
namespace {

// Each kTagFirst value starts a run: nine backgrounds from 3 to 11, then eight each of shades from
// 12, counts from 29, names from 37 and buttons from 46. The runs must not overlap.
enum Tag {
  kTagPortrait = 0,
  kTagPortraitShade = 1,
  kTagFirstBackground = 3,
  kTagFirstShade = 12,
  kTagFirstCount = 29,
  kTagFirstName = 37,
  kTagFirstButton = 46,
};

constexpr int kColumns = 3;
constexpr int kCountZ = 20;
constexpr int kNameZ = 1;
constexpr engine::Point kNamePlateOffset{-1, -18};

/// A cell's name in the layout: its row and column, from 11 to 33.
std::string placeOf(int index) { return std::to_string(index / kColumns + 1) + std::to_string(index % kColumns + 1); }

}  // namespace

void FormationGrid::addLabels(const Layout& layout, engine::Node* screen) {
  for (int index = 0; index < rules::kFormationCells; ++index) {
    // Leaving out the hero's cell shifts the order of those after it: index 5, place 23, is the
    // fifth entry, so its order is 4 and its count's tag is 33.
    if (index == rules::kHeroCell) continue;
    const std::string place = placeOf(index);
    const int order = static_cast<int>(cells_.size());
    cells_.push_back({index, place,
                      layout.label(screen, "SoldierPhalanx" + place + "Label", "", {kCountZ, kTagFirstCount + order}),
                      nullptr});
  }
  // A second pass, so that all the counts are added to the screen before the first name.
  for (std::size_t order = 0; order < cells_.size(); ++order) {
    cells_[order].name = layout.label(screen, "SoldierPhalanxName" + cells_[order].place + "Label", "",
                                      {kNameZ, kTagFirstName + static_cast<int>(order)});
  }
}

void FormationGrid::addPortrait(const Layout& layout, engine::Node* screen) {
  portrait_ = layout.sprite(screen, "HeroSprite", {.tag = kTagPortrait});
  portraitShade_ = layout.sprite(screen, "sprShade", {.tag = kTagPortraitShade});
}

// The tag holds the order and not the formation index; indexOfButton turns it back for the tap
// handler.
void FormationGrid::addButtons(const Layout& layout, engine::Menu* menu, const engine::MenuCallback& tapped) {
  for (std::size_t order = 0; order < cells_.size(); ++order) {
    const std::string stem = "SoldierPhalanx" + cells_[order].place;
    cells_[order].button = layout.cell(menu, "mis" + stem + "MenuItem", layout.sprite(nullptr, stem + "MenuItem"),
                                       layout.sprite(nullptr, stem + "MenuItemSelected"), tapped,
                                       {.tag = kTagFirstButton + static_cast<int>(order)});
  }
}

void FormationGrid::addFrames(const Layout& layout, engine::Node* screen) {
  for (std::size_t order = 0; order < cells_.size(); ++order) {
    cells_[order].shade = layout.sprite(screen, "SoldierPhalanx" + cells_[order].place + "Shade",
                                        {.tag = kTagFirstShade + static_cast<int>(order)});
  }
}

// Goes by formation index and not by cells_, because the hero's cell has a background too.
void FormationGrid::addBackgrounds(const Layout& layout, engine::Node* screen) {
  for (int index = 0; index < rules::kFormationCells; ++index) {
    layout.sprite(screen, "SoldierPhalanx" + placeOf(index) + "Sprite", {.tag = kTagFirstBackground + index});
  }
}

void FormationGrid::addNamePlates(const Layout& layout, engine::Node* screen) {
  for (const Cell& cell : cells_) {
    const int row = cell.index / kColumns;
    const int column = cell.index % kColumns;
    auto* plate = addTo(screen, engine::Sprite::createWithFrameName("u_01_286.png"));
    plate->setAnchorPoint({0, 0});
    // Rows go down the screen as y falls. Index 5 is row 1, column 2, so its plate lies at x + 2dx
    // - 1 and y - dy - 18.
    plate->setPosition(kNamePlateOffset + engine::Point(layout.number("x") + layout.number("dx") * column,
                                                        layout.number("y") - layout.number("dy") * row));
  }
}

// Puts back the hero's cell that the order leaves out: with it at index 4, tag 49 gives 3 and tag
// 50 gives 5. The tag must be that of a grid button, as no range is checked.
int FormationGrid::indexOfButton(int tag) {
  const int order = tag - kTagFirstButton;
  return order < rules::kHeroCell ? order : order + 1;
}

// Needs the portrait, the buttons and the frames, whose pointers are null until their add methods
// have run.
void FormationGrid::showPictures() {
  const HeroModel3Object& model = heroModel();
  portrait_->setFrameName(model.hero().getPicture());
  portraitShade_->setFrameName(model.hero().getShade());
  for (const Cell& cell : cells_) {
    showOnButton(cell.button, model.getCurrentHeroPhalanxNPlacePicture(cell.index));
    cell.shade->setFrameName(model.getCurrentHeroPhalanxNPlaceShade(cell.index));
  }
}

// Needs only addLabels. A count of 0 is hidden, while the name is still set.
void FormationGrid::showTexts() {
  const HeroModel3Object& model = heroModel();
  for (const Cell& cell : cells_) {
    const int count = model.getCurrentHeroPhalanxNPlaceNum(cell.index);
    cell.count->setString(std::to_string(count));
    cell.count->setVisible(count != 0);
    cell.name->setString(model.getCurrentHeroPhalanxNPlaceSoldierName(cell.index));
    cell.name->setColor(model.getCurrentHeroPhalanxNPlaceSoldierColor(cell.index));
  }
}

}  // namespace tolvar
