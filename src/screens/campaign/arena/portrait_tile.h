#pragma once

#include <optional>
#include <string>

#include "screens/common/kit/layout.h"

namespace tolvar {

/// The picture of a hero type, or the empty portrait when the tables lack it.
std::string heroPictureOf(int heroType);

/// The rank's and the level's size on a tile's picture, whatever the picture's own scale.
inline constexpr float kTileNumberScale = 0.65f;

/// One standing of the arena's portrait row or of the weekly list.
struct PortraitTile {
  int rank = 0;
  std::string nickname;
  int heroType = 0;
  int level = 0;
  engine::Point at;
  float scale = 1;
  /// Enlarges the picture alone, for the player's own tile.
  float factor = 1;
  int tag = 0;
  /// The layout's entry for the picture; empty for a plain sprite.
  std::string pictureEntry;
  /// Makes the frame a button.
  engine::MenuCallback touched;
  /// The rank's size on the picture; none leaves the rank at the size that the layout gives it.
  std::optional<float> rankScale = kTileNumberScale;
};

/// Adds the portrait to `parent`. What lies on it is built from `layout` and undoes the portrait's scale.
engine::Sprite* addPortraitTile(const Layout& layout, engine::Node* parent, const PortraitTile& tile);

}  // namespace tolvar
