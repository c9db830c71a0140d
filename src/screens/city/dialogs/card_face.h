#pragma once

#include <string>

#include "screens/common/kit/layout.h"

namespace tolvar {

class BaseItemInfo;
class HeroInfo;
class HeroState;
class SoldierInfo;

/// The layout entries from which a card is made.
struct CardEntries {
  const char* icon;
  const char* shade;
  const char* plate;
  const char* name;
};

/// What a cell of a list shows of a hero, a soldier or an item: its picture in the frame of its grade, and its name.
struct CardFace {
  // A record that the tables lack gives a blank face.
  static CardFace of(const HeroInfo* hero);
  static CardFace of(const HeroState* hero);
  static CardFace of(const SoldierInfo* soldier);
  static CardFace of(const BaseItemInfo* item);

  /// With the name cut to what a narrow plate holds.
  CardFace shortened() const;
  /// Answers the picture's sprite. The frame of the grade goes on `shadeHolder` when one is given, behind the cell.
  engine::Sprite* addTo(engine::Node* cell, const Layout& layout, const CardEntries& entries,
                        engine::Node* shadeHolder = nullptr) const;

  std::string picture = "u_01_287.png";
  std::string shade = "u_01_287.png";
  std::string name;
  engine::Color3 color = engine::kWhite;
};

}  // namespace tolvar
