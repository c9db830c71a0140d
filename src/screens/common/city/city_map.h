#pragma once

#include <optional>
#include <string>

#include "engine/scene/touch.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tile_map.h"

namespace tolvar {

/// A cell of the city's map.
struct CityTile {
  int column = 0;
  int row = 0;

  static constexpr CityTile at(int position) { return {position / 100, position % 100}; }
  constexpr int position() const { return column * 100 + row; }
  constexpr bool operator==(const CityTile&) const = default;
};

/// The tiles on which buildings may stand.
enum class CityGround { Paved = 2, Lawn = 3, Garden = 4 };

/// Whose city a map shows: the player's own, or one that he visits, which stands a little apart in its scenery.
enum class CityOwner { Own, Visited };

/// The tile map of a city, the player's own or a visited one: its ground and wall, its buildings' sprites, and the
/// view.
class CityMap {
 public:
  static constexpr int kTiles = 23;
  static constexpr int kTagAnimation = 62;

  /// Covers the screen, with the city in the middle. A building's z is its column + its row + 2, or + 3 in a visited
  /// city.
  explicit CityMap(CityOwner owner = CityOwner::Own);

  /// The sheets of buildings and townsfolk.
  static void loadSheets();
  /// Adds the looping overlay of a building's level, if that has one.
  static void setBuildingAnimation(engine::Node* sprite, int id, int level);
  /// The tile under a point of the screen; the nearest one for a point beyond the map.
  static CityTile changePosToTile(const engine::TileMap& map, engine::Point point);
  /// A touch counts as a drag only when it has moved on both axes.
  static bool isTap(engine::Point start, engine::Point end);

  engine::TileMap* node() const { return map_; }
  engine::Size tileSize() const { return map_->getTileSize(); }
  /// The lower-left corner of the tile's box, in the map's space.
  engine::Point positionOf(CityTile tile) const;
  CityTile tileAt(engine::Point point) const { return changePosToTile(*map_, point); }

  /// Lays the buildable square, the wall and the scenery of a palace level. Answers the gate, if the wall has one.
  std::optional<CityTile> layGround(int palaceLevel, CityGround ground);
  bool isBuildable(CityTile tile) const;

  /// The picture and animation of a building's level, standing with its anchor on the tile.
  engine::Sprite* addBuilding(int id, int level, CityTile tile);
  void moveBuilding(engine::Node* sprite, int id, CityTile tile);

  /// Enlarges the view by `zoom`, having put the city's middle at `middle`.
  void frame(engine::Point middle, float zoom);
  /// One finger pans and two zoom.
  void follow(const engine::Touches& touches);

 private:
  engine::TileLayer* layer(const char* name) const;
  void addSurroundings(CityOwner owner);
  void zoomBy(float change);
  /// Keeps the map over the whole screen, but for a little room above.
  void keepInside();

  engine::Retained<engine::TileMap> map_;
  float baseScale_;
  int buildingZ_;
};

}  // namespace tolvar
