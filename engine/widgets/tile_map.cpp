/*
 * Draws grids of tile ids, using a grid description that a map shares with its layers. For each
 * cell, drawTile splits the flips from the id, finds the tile set that owns it, skips it if out of
 * sight, and has sourceOf turn the index within the set into a texture rectangle. Cells are stored
 * row by row from the top, whereas positions grow upwards, so positionAt turns the rows over.
 */
#include "engine/widgets/tile_map.h"

#include <algorithm>

#include "engine/graphics/renderer.h"

namespace engine {
namespace {

// A map editor keeps flips in the top bits of an id.
constexpr std::uint32_t kFlippedX = 0x80000000;
constexpr std::uint32_t kFlippedY = 0x40000000;
// Strips the flips: 0x80000005 is tile 5 mirrored left to right.
constexpr std::uint32_t kIdBits = 0x1FFFFFFF;

/// Where a tile lies in its set's picture; nothing for an index beyond it.
std::optional<Rect> sourceOf(const TileSet& set, std::uint32_t index) {
  const Size picture = set.texture->getContentSize();
  const Point step{set.tileSize.width + set.spacing, set.tileSize.height + set.spacing};
  const auto fitting = [&](float length, float pitch) {
    // Spacing is added back because the last tile needs none after it: tiles of 32 with margin and
    // spacing 2 in a width of 272 give 272 / 34 = 8. The max keeps a negative result out of the
    // unsigned cast.
    return static_cast<std::uint32_t>(std::max(0.0F, (length - set.margin + set.spacing) / pitch));
  };
  const std::uint32_t columns = fitting(picture.width, step.x);
  if (columns == 0 || index / columns >= fitting(picture.height, step.y)) return std::nullopt;
  const Point cell{index % columns, index / columns};
  // Half a pixel in, so that filtering never reaches the next tile.
  const float inset = 0.5F / set.texture->getRecord().density.x;
  return Rect{set.margin + cell.x * step.x + inset, set.margin + cell.y * step.y + inset,
              set.tileSize.width - 2 * inset, set.tileSize.height - 2 * inset};
}

}  // namespace

Size TileGrid::extent() const {
  const Size cells = isometric ? Size{columns + rows, columns + rows} * 0.5F : Size{columns, rows};
  return {cells.width * tileSize.width, cells.height * tileSize.height};
}

TileLayer::TileLayer(std::shared_ptr<const TileGrid> grid, std::vector<std::uint32_t> tiles)
    : grid_(std::move(grid)), tiles_(std::move(tiles)) {
  // Fills a short or empty list with 0, so that the index of a cell within the grid is always
  // valid.
  tiles_.resize(static_cast<std::size_t>(grid_->columns) * grid_->rows);
  Node::setContentSize(grid_->extent());
}

bool TileLayer::contains(int column, int row) const {
  return column >= 0 && row >= 0 && column < grid_->columns && row < grid_->rows;
}

std::uint32_t TileLayer::getTile(int column, int row) const {
  return contains(column, row) ? tiles_[row * grid_->columns + column] & kIdBits : 0;
}

void TileLayer::setTile(int column, int row, std::uint32_t id) {
  // Flip bits are stored with the id and take effect when drawn, though getTile leaves them out.
  if (contains(column, row)) tiles_[row * grid_->columns + column] = id;
}

Point TileLayer::positionAt(int column, int row) const {
  // In an isometric map a step in column goes half a tile right and half down, a step in row half
  // left and half down.
  const Point steps = grid_->isometric
                          ? Point{grid_->columns + column - row - 1, 2 * grid_->rows - column - row - 2} / 2
                          : Point{column, grid_->rows - row - 1};
  return {steps.x * grid_->tileSize.width, steps.y * grid_->tileSize.height};
}

void TileLayer::draw(Renderer& renderer) {
  const Rect visible = renderer.visibleRect();
  for (int row = 0; row < grid_->rows; ++row) {
    for (int column = 0; column < grid_->columns; ++column) drawTile(renderer, column, row, visible);
  }
}

void TileLayer::drawTile(Renderer& renderer, int column, int row, const Rect& visible) const {
  const std::uint32_t tile = tiles_[row * grid_->columns + column];
  const std::uint32_t id = tile & kIdBits;
  if (id == 0) return;
  // Relies on ascending firstId: with sets from 1 and 65, id 70 is index 5 of the second and id 64
  // index 63 of the first.
  const auto set = std::find_if(grid_->tileSets.rbegin(), grid_->tileSets.rend(),
                                [id](const TileSet& candidate) { return candidate.firstId <= id; });
  if (set == grid_->tileSets.rend()) return;
  // The box has the set's tile size, not the grid's, so a taller tile sticks out above its cell.
  const Rect box{positionAt(column, row), set->tileSize};
  if (!box.intersects(visible)) return;
  const auto source = sourceOf(*set, id - set->firstId);
  if (!source) return;
  const bool flipX = (tile & kFlippedX) != 0;
  const bool flipY = (tile & kFlippedY) != 0;
  renderer.drawQuad(set->texture, box, QuadCoords::of(*set->texture, *source).part({flipX, flipY}, {!flipX, !flipY}),
                    drawColor());
}

TileMap::TileMap(std::shared_ptr<const TileGrid> grid) : grid_(std::move(grid)) {
  Node::setContentSize(grid_->extent());
}

TileLayer* TileMap::getLayer(std::string_view name) const {
  for (Node* child : getChildren()) {
    if (auto* layer = child->getName() == name ? dynamic_cast<TileLayer*>(child) : nullptr) return layer;
  }
  return nullptr;
}

}  // namespace engine
