#pragma once

#include "engine/widgets/tile_map.h"

namespace tolvar {

/// The lines over the buildable square while buildings are placed or moved.
class MainGameLayerGrid : public engine::Node {
 public:
  explicit MainGameLayerGrid(engine::TileMap* map);
  static MainGameLayerGrid* create(engine::TileMap* map) { return engine::make<MainGameLayerGrid>(map); }

  void setPalaceLevel(int level) { palaceLevel_ = level; }
  void draw(engine::Renderer& renderer) override;

 private:
  // A layer and not the map, which is this node's parent.
  engine::Retained<engine::TileLayer> ground_;
  engine::Size tileSize_;
  int palaceLevel_ = 1;
};

}  // namespace tolvar
