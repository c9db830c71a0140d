/*
 * Draws a black grid over the square of ground that the city rules open for building at the
 * current palace level, worked out afresh at each draw.
 */
#include "screens/city/main_game_layer_grid.h"

#include "data/rules/city_rules.h"
#include "engine/graphics/renderer.h"

namespace tolvar {
namespace {

constexpr engine::Color4 kLineColor{0, 0, 0, 255};
// In the map's points, so that the lines thin out with it.
constexpr float kLineWidth = 2;

}  // namespace

MainGameLayerGrid::MainGameLayerGrid(engine::TileMap* map)
    : ground_(map->getLayer("ground")), tileSize_(map->getTileSize()) {}

void MainGameLayerGrid::draw(engine::Renderer& renderer) {
  const rules::Footprint square = rules::buildableGround(palaceLevel_);
  // The rule names the square's last row, so with row 20 and size 5 the first is 16.
  const int topRow = square.row - square.size + 1;
  const auto corner = [&](int column, int row) {
    return ground_->positionAt(square.column + column, topRow + row) +
           engine::Point(tileSize_.width / 2, tileSize_.height);
  };
  const float width = kLineWidth * getParent()->getScale();
  // Runs up to and including the size, as 5 tiles need 6 lines each way.
  for (int line = 0; line <= square.size; ++line) {
    renderer.drawLine(corner(line, 0), corner(line, square.size), kLineColor, width);
    renderer.drawLine(corner(0, line), corner(square.size, line), kLineColor, width);
  }
}

}  // namespace tolvar
