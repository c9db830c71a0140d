#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// One picture cut into tiles, numbered from `firstId` row by row.
struct TileSet {
  std::uint32_t firstId = 1;
  Size tileSize;
  float margin = 0;
  float spacing = 0;
  Retained<Texture> texture;
};

/// What the layers of one map share.
struct TileGrid {
  int columns = 0;
  int rows = 0;
  Size tileSize;
  bool isometric = false;
  std::vector<TileSet> tileSets;

  Size extent() const;
};

/// A grid of tile ids; row 0 is at the top and id 0 is empty. Only visible tiles are drawn.
class TileLayer : public Node {
 public:
  TileLayer(std::shared_ptr<const TileGrid> grid, std::vector<std::uint32_t> tiles);

  /// Outside the map there is only 0, and setting does nothing.
  std::uint32_t getTile(int column, int row) const;
  void setTile(int column, int row, std::uint32_t id);
  /// The lower-left of the tile's box; also for cells outside the map.
  Point positionAt(int column, int row) const;
  Point positionAt(Point cell) const { return positionAt(static_cast<int>(cell.x), static_cast<int>(cell.y)); }
  /// The id of the first tile of the map's first tile set; 1 when the map has none.
  std::uint32_t firstTileId() const { return grid_->tileSets.empty() ? 1 : grid_->tileSets.front().firstId; }

  void draw(Renderer& renderer) override;

 private:
  bool contains(int column, int row) const;
  void drawTile(Renderer& renderer, int column, int row, const Rect& visible) const;

  std::shared_ptr<const TileGrid> grid_;
  std::vector<std::uint32_t> tiles_;
};

/// A ".tmx" map with CSV data, orthogonal or isometric. Layer n of the file is the child with z and tag n.
class TileMap : public Node {
 public:
  explicit TileMap(std::shared_ptr<const TileGrid> grid);
  /// Null, with a content warning, for a missing or malformed file.
  static TileMap* create(const std::string& tmxFile);

  /// Null for an unknown name.
  TileLayer* getLayer(std::string_view name) const;
  /// In tiles.
  Size getMapSize() const { return {static_cast<float>(grid_->columns), static_cast<float>(grid_->rows)}; }
  Size getTileSize() const { return grid_->tileSize; }
  const TileGrid& getGrid() const { return *grid_; }

 private:
  std::shared_ptr<const TileGrid> grid_;
};

}  // namespace engine
