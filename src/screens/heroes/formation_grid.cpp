#include "screens/heroes/formation_grid.h"

#include "data/rules/army_rules.h"
#include "screens/heroes/hero_model.h"
#include "screens/heroes/hero_screen.h"

namespace tolvar {
namespace {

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
constexpr engine::Point kNamePlateOffset{-1, -18};

}  // namespace

void FormationGrid::build(const Layout& layout, engine::Node* screen, engine::Menu* menu,
                          const engine::MenuCallback& tapped) {
  portrait_ = layout.sprite(screen, "HeroSprite", {.tag = kTagPortrait});
  portraitShade_ = layout.sprite(screen, "sprShade", {.tag = kTagPortraitShade});

  for (int index = 0; index < rules::kFormationCells; ++index) {
    const int row = index / kColumns;
    const int column = index % kColumns;
    const std::string place = std::to_string(row + 1) + std::to_string(column + 1);
    const std::string stem = "SoldierPhalanx" + place;
    layout.sprite(screen, stem + "Sprite", {.tag = kTagFirstBackground + index});
    if (index == rules::kHeroCell) continue;

    auto* plate = addTo(screen, engine::Sprite::createWithFrameName("u_01_286.png"));
    plate->setAnchorPoint({0, 0});
    plate->setPosition(kNamePlateOffset + engine::Point(layout.number("x") + layout.number("dx") * column,
                                                        layout.number("y") - layout.number("dy") * row));

    const int order = static_cast<int>(cells_.size());
    cells_.push_back({
        index,
        layout.cell(menu, "mis" + stem + "MenuItem", layout.sprite(nullptr, stem + "MenuItem"),
                    layout.sprite(nullptr, stem + "MenuItemSelected"), tapped, {.tag = kTagFirstButton + order}),
        layout.sprite(screen, stem + "Shade", {.tag = kTagFirstShade + order}),
        layout.label(screen, stem + "Label", "", {kCountZ, kTagFirstCount + order}),
        layout.label(screen, "SoldierPhalanxName" + place + "Label", "", {1, kTagFirstName + order}),
    });
  }
}

int FormationGrid::indexOfButton(int tag) {
  const int order = tag - kTagFirstButton;
  return order < rules::kHeroCell ? order : order + 1;
}

void FormationGrid::showPictures() {
  const HeroModel3Object& model = heroModel();
  portrait_->setFrameName(model.hero().getPicture());
  portraitShade_->setFrameName(model.hero().getShade());
  for (const Cell& cell : cells_) {
    showOnButton(cell.button, model.getCurrentHeroPhalanxNPlacePicture(cell.index));
    cell.shade->setFrameName(model.getCurrentHeroPhalanxNPlaceShade(cell.index));
  }
}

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
