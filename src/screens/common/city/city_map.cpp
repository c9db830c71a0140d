/*
 * Builds a city's tile map and controls how it is seen. The constructor loads the map, finds the
 * scale at which it covers the screen and centers the city. layGround then writes the tiles of a
 * palace level into three layers, and the building methods place sprites in the map's own space,
 * with z and tag derived from their tile. Touches enter through follow, which pans or zooms and
 * then pulls the map back within its limits.
 */
#include "screens/common/city/city_map.h"

#include <algorithm>
#include <span>

#include "data/game_info.h"
#include "data/rules/city_rules.h"
#include "engine/actions/actions.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/graphics/texture_cache.h"
#include "platform/ini_file_cache.h"
#include "screens/common/kit/frame_loop.h"

namespace tolvar {
namespace {

using engine::kDesignSize;
using engine::Point;

// Serves to turn tiles into positions; layGround writes to the other three layers and leaves this
// one alone.
constexpr const char* kReferenceLayer = "ground";
constexpr const char* kGroundLayer = "ground2";
constexpr const char* kSceneryLayer = "ground3";
constexpr const char* kWallTopLayer = "cityWallTop";
// A building's z is at most 22 + 22 + 3 = 47, so the wall's top and the scenery lie over every
// building and the surroundings beneath.
enum ZOrder { kSurroundingsZ = -1000, kWallTopZ = 11003, kSceneryZ = 11004 };

constexpr CityTile kMiddleTile{10, 9};
constexpr float kTapSlack = 5;
// Fingers that move 40 points further apart add 40 * 0.005 = 0.2 to the scale.
constexpr float kZoomPerPoint = 0.005f;
// How far the view may pass the map's top and bottom, which the panel and the marquee cover.
constexpr float kOverscroll = 80;
constexpr float kAnimationSeconds = 0.15f;

struct Surrounding {
  const char* file;
  Point position;
};

constexpr Surrounding kOwnSurroundings[] = {
    {"png/map_3.png", {481, 770}},  {"png/map_3.png", {1448, 195}}, {"png/map_3.png", {486, 13}},
    {"png/map_3.png", {1450, 949}}, {"png/map_2.png", {482, 721}},  {"png/map_2.png", {1447, 245}},
    {"png/map_1.png", {487, 247}},  {"png/map_1.png", {1447, 721}},
};
constexpr Surrounding kVisitedSurroundings[] = {
    {"png/map_3.png", {481, 775}},  {"png/map_3.png", {1448, 191}}, {"png/map_3.png", {482, 10}},
    {"png/map_3.png", {1448, 952}}, {"png/map_2.png", {482, 721}},  {"png/map_2.png", {1447, 245}},
    {"png/map_1.png", {482, 245}},  {"png/map_1.png", {1447, 721}},
};
constexpr int kOwnBuildingZ = 2;
constexpr int kVisitedBuildingZ = 3;

bool isGate(int tileId) { return tileId == 21 || tileId == 54 || tileId == 92; }

/// Sets the tiles that a section lists, and answers the last gate among them.
std::optional<CityTile> laySection(engine::TileLayer& layer, const std::string& section) {
  const kvo::KVOIniFile* file = kvo::KVOIniFileCache::sharedKVOIniFileCache()->getIniFileByPath("ini/NewCity.ini");
  // The cap of 23 * 23 = 529 entries bounds the loop when the file gives a larger count. Entries
  // are numbered from 1: posX_1, posY_1, gid_1.
  const int count = std::min(file->getInt(section, "count"), CityMap::kTiles * CityMap::kTiles);
  std::optional<CityTile> gate;
  for (int entry = 1; entry <= count; ++entry) {
    const std::string number = std::to_string(entry);
    const CityTile tile{file->getInt(section, "posX_" + number), file->getInt(section, "posY_" + number)};
    const int tileId = file->getInt(section, "gid_" + number);
    layer.setTile(tile.column, tile.row, tileId);
    if (isGate(tileId)) gate = tile;
  }
  return gate;
}

std::shared_ptr<const engine::TileGrid> blankGrid() {
  return std::make_shared<engine::TileGrid>(engine::TileGrid{CityMap::kTiles, CityMap::kTiles, {84, 42}, true, {}});
}

// A damaged map has been warned about; the city still works on a blank one.
engine::TileMap* loadMap() {
  engine::TileMap* map = engine::TileMap::create("tmx/TMXcity.tmx");
  if (!map) map = engine::make<engine::TileMap>(blankGrid());
  // Every layer named here exists afterwards, which lets layGround and positionOf use layer()
  // without a null check. A new layer name needs a place in this list.
  for (const char* name : {kReferenceLayer, kGroundLayer, kSceneryLayer, kWallTopLayer}) {
    if (map->getLayer(name)) continue;
    auto* layer = engine::make<engine::TileLayer>(blankGrid(), std::vector<std::uint32_t>{});
    layer->setName(name);
    map->addChild(layer);
  }
  return map;
}

}  // namespace

CityMap::CityMap(CityOwner owner)
    : map_(loadMap()), buildingZ_(owner == CityOwner::Own ? kOwnBuildingZ : kVisitedBuildingZ) {
  loadSheets();
  const engine::Size extent = map_->getContentSize();
  // The larger ratio wins, so that the map covers both sides of the screen. For a screen of 960 by
  // 640 and a map of 1932 by 966 the ratios are about 0.50 and 0.66, and 0.66 is taken.
  baseScale_ = std::max(kDesignSize.width / extent.width, kDesignSize.height / extent.height);
  layer(kWallTopLayer)->setZOrder(kWallTopZ);
  layer(kSceneryLayer)->setZOrder(kSceneryZ);
  addSurroundings(owner);
  // Needs baseScale_, so it comes after the scale has been worked out.
  frame(kDesignSize.center(), 1);
}

// Every city draws the first sheet's buildings; the others' come with higher levels and the army, and are decoded when
// first drawn: held decoded ahead, the three took some thirty megabytes in a city that never drew them.
void CityMap::loadSheets() {
  engine::SpriteFrameCache::shared().addSheet("plist/building01.plist");
  // Again on the way to it, for a screen that came between may have let its pixels go.
  engine::TextureCache::shared().decodeAhead("plist/building01.png");
  for (const std::string sheet : {"building02", "building03", "npc"}) {
    engine::SpriteFrameCache::shared().addSheet("plist/" + sheet + ".plist", engine::Decoding::WhenDrawn);
  }
}

engine::TileLayer* CityMap::layer(const char* name) const { return map_->getLayer(name); }
Point CityMap::positionOf(CityTile tile) const { return layer(kReferenceLayer)->positionAt(tile.column, tile.row); }

void CityMap::addSurroundings(CityOwner owner) {
  for (const auto& [file, position] : owner == CityOwner::Own ? std::span(kOwnSurroundings) : kVisitedSurroundings) {
    engine::Sprite* piece = engine::Sprite::create(file);
    piece->setPosition(position);
    map_->addChild(piece, kSurroundingsZ);
  }
}

CityTile CityMap::changePosToTile(const engine::TileMap& map, Point point) {
  const engine::Size tile = map.getTileSize() * map.getScale();
  const engine::Size tiles = map.getMapSize();
  const float across = (point.x - map.getPositionX()) / tile.width;
  const float up = (point.y - map.getPositionY()) / tile.height;
  return {static_cast<int>(std::clamp(tiles.height - up + across - tiles.width / 2, 0.0f, tiles.width - 1)),
          static_cast<int>(std::clamp(tiles.height - up - across + tiles.width / 2, 0.0f, tiles.height - 1))};
}

bool CityMap::isTap(Point start, Point end) {
  // One quiet axis is enough: from (100, 100) to (140, 104) is still a tap, as 4 is within the
  // slack of 5.
  return std::abs(end.x - start.x) <= kTapSlack || std::abs(end.y - start.y) <= kTapSlack;
}

// Rewrites every tile of the three layers first, so nothing of an earlier level remains, and then
// lays the sections of the level's group. The gate is taken from the wall's top alone.
std::optional<CityTile> CityMap::layGround(int palaceLevel, CityGround ground) {
  engine::TileLayer& bottom = *layer(kGroundLayer);
  engine::TileLayer& scenery = *layer(kSceneryLayer);
  engine::TileLayer& top = *layer(kWallTopLayer);
  const rules::Footprint square = rules::buildableGround(palaceLevel);
  for (int row = 0; row < kTiles; ++row) {
    for (int column = 0; column < kTiles; ++column) {
      // The value of the enum is itself the tile id, and isBuildable reads it back from this
      // layer.
      bottom.setTile(column, row, square.covers(column, row) ? static_cast<int>(ground) : 0);
      scenery.setTile(column, row, 0);
      top.setTile(column, row, 0);
    }
  }
  const std::string group = std::to_string(rules::groundGroup(palaceLevel));
  laySection(scenery, "ground3_" + group);
  // Shares the layer with the square and must follow it, or the loop would wipe the wall's foot.
  laySection(bottom, "cityWallBottom_" + group);
  return laySection(top, "cityWallTop_" + group);
}

// Judges by the ground tile only; whether a building already stands there is not considered.
bool CityMap::isBuildable(CityTile tile) const {
  const auto ground = static_cast<CityGround>(layer(kGroundLayer)->getTile(tile.column, tile.row));
  return ground == CityGround::Paved || ground == CityGround::Lawn || ground == CityGround::Garden;
}

engine::Sprite* CityMap::addBuilding(int id, int level, CityTile tile) {
  const BuildingInfo* info = GameInfo::sharedInfo()->getBuildingInfo(id, level);
  engine::Sprite* sprite = engine::Sprite::createWithFrameName(info ? info->getPicture() : "");
  // positionOf answers a lower-left corner, so the sprite is anchored by its own.
  sprite->setAnchorPoint({0, 0});
  map_->addChild(sprite);
  moveBuilding(sprite, id, tile);
  setBuildingAnimation(sprite, id, level);
  return sprite;
}

void CityMap::moveBuilding(engine::Node* sprite, int id, CityTile tile) {
  const BuildingBaseInfo* kind = GameInfo::sharedInfo()->getBuildingBaseInfo(id);
  if (!kind) return;
  // Each step of size above 1 lowers the sprite by half a tile: size 3 on tiles 42 high gives (3 -
  // 1) * 42 / 2 = 42.
  sprite->setPosition(positionOf(tile) - Point(0, (kind->getSize() - 1) * tileSize().height / 2));
  // Column plus row grows towards the bottom of the screen, so nearer buildings cover those
  // behind. Tile 10, 9 gives 21 in the player's own city and 22 in a visited one.
  sprite->setZOrder(tile.column + tile.row + buildingZ_);
  // The tag changes with the tile: id 1000 on tile 10, 9 gets 10000 + 1009 = 11009. A search by
  // tag must use the present tile.
  sprite->setTag(id * 10 + tile.position());
}

void CityMap::setBuildingAnimation(engine::Node* sprite, int id, int level) {
  const BuildingInfo* info = GameInfo::sharedInfo()->getBuildingInfo(id, level);
  // frames.front() below needs at least one frame. An overlay added earlier is not removed here.
  if (!info || info->getCount() <= 0) return;
  std::vector<std::string> frames;
  for (int index = 0; index < info->getCount(); ++index) {
    frames.push_back(info->getIconName() + std::to_string(index) + ".png");
  }
  engine::Sprite* overlay = engine::Sprite::createWithFrameName(frames.front());
  overlay->setAnchorPoint({0, 0});
  overlay->setPosition(info->getPos());
  sprite->addChild(overlay, 0, kTagAnimation);
  loopFrames(overlay, frames, kAnimationSeconds);
}

void CityMap::frame(Point middle, float zoom) {
  map_->setScale(baseScale_ * zoom);
  // The offset is scaled along with the map, so the middle tile lands at middle * zoom: with
  // middle (100, 50) and zoom 2 it stands at (200, 100). The limits of keepInside are not applied.
  map_->setPosition((middle - positionOf(kMiddleTile) * baseScale_) * zoom);
}

void CityMap::follow(const engine::Touches& touches) {
  if (touches.size() == 1) {
    map_->setPosition(map_->getPosition() + touches[0].getDelta());
  } else if (touches.size() == 2) {
    const float apart = distance(touches[0].location, touches[1].location);
    zoomBy((apart - distance(touches[0].previousLocation, touches[1].previousLocation)) * kZoomPerPoint);
  } else {
    return;
  }
  keepInside();
}

// Sideways the map's edges never come inside the screen, while up and down it may pass by
// kOverscroll. With a screen height of 640 and a map height of 966, y runs from 640 - 80 - 966 =
// -406 to 80.
void CityMap::keepInside() {
  const engine::Size extent = map_->getContentSize() * map_->getScale();
  const float lowest = kDesignSize.height - kOverscroll - extent.height;
  map_->setPosition(std::min(std::max(map_->getPositionX(), kDesignSize.width - extent.width), 0.0f),
                    std::min(std::max(map_->getPositionY(), lowest), kOverscroll));
}

void CityMap::zoomBy(float change) {
  // Taken before the scale changes; afterwards the map is shifted until this point lies under the
  // middle of the screen again.
  const Point underMiddle = map_->convertToNodeSpace(kDesignSize.center());
  // The scale stays between baseScale_ and 1. The outer max lets baseScale_ win should it exceed
  // 1, so the screen remains covered.
  map_->setScale(std::max(baseScale_, std::min(map_->getScale() + change, 1.0f)));
  map_->setPosition(map_->getPosition() + kDesignSize.center() - map_->convertToWorldSpace(underMiddle));
}

}  // namespace tolvar
