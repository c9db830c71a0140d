/*
 * Builds a TileMap from the text of an XML file. create reads the file, mapOf parses it, gridOf
 * gathers the dimensions and tile sets, and tilesOf reads a layer's ids. The grid is complete
 * before the first layer is made, because the layers share it. Faults found on the way are thrown
 * as Malformed, which create turns into a warning and null.
 */
#include "engine/widgets/tile_map.h"

#include <tinyxml.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/xml_limits.h"
#include "engine/graphics/property_list.h"
#include "engine/graphics/texture_cache.h"

namespace engine {
namespace {

// Bounds each side, so that columns times rows stays within 1,048,576 and fits an int.
constexpr int kMostTilesAcross = 1024;

struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A null element counts like a missing attribute, so callers can pass the result of a child lookup
// unchecked.
std::string textOf(const TiXmlElement* element, const char* attribute, const char* fallback = "") {
  const char* text = element ? element->Attribute(attribute) : nullptr;
  return text ? text : fallback;
}

Size tileSizeOf(const TiXmlElement* element) {
  const Size size{parseFloat(textOf(element, "tilewidth")), parseFloat(textOf(element, "tileheight"))};
  // Negated so that NaN, which fails both comparisons, is refused as well.
  if (!(size.width >= 1 && size.height >= 1)) throw Malformed("a tile size is missing");
  return size;
}

TileSet tileSetOf(const TiXmlElement* element, const std::string& file) {
  const std::string picture = textOf(element->FirstChildElement("image"), "source");
  TileSet set{static_cast<std::uint32_t>(parseInt(textOf(element, "firstgid", "1"))), tileSizeOf(element),
              parseFloat(textOf(element, "margin")), parseFloat(textOf(element, "spacing")),
              picture.empty() ? nullptr : TextureCache::shared().addImage(besideFile(file, picture))};
  if (!set.texture) throw Malformed("a tile set has no picture");
  if (!(set.margin >= 0 && set.spacing >= 0)) throw Malformed("a tile set has a bad margin or spacing");
  return set;
}

std::shared_ptr<TileGrid> gridOf(const TiXmlElement* map, const std::string& file) {
  const std::string orientation = textOf(map, "orientation");
  if (orientation != "orthogonal" && orientation != "isometric")
    throw Malformed("it is neither orthogonal nor isometric");
  auto grid = std::make_shared<TileGrid>(TileGrid{parseInt(textOf(map, "width")), parseInt(textOf(map, "height")),
                                                  tileSizeOf(map), orientation == "isometric"});
  // Checked before the loop below, so that a map of a bad size loads no pictures.
  if (std::min(grid->columns, grid->rows) < 1 || std::max(grid->columns, grid->rows) > kMostTilesAcross)
    throw Malformed("its size is out of range");
  for (const auto* set = map->FirstChildElement("tileset"); set; set = set->NextSiblingElement("tileset"))
    grid->tileSets.push_back(tileSetOf(set, file));
  // TileLayer::drawTile searches this list from the back and firstTileId takes its front, so both
  // need ascending order.
  std::ranges::sort(grid->tileSets, {}, &TileSet::firstId);
  return grid;
}

std::vector<std::uint32_t> tilesOf(const TiXmlElement* layer, const TileGrid& grid) {
  const TiXmlElement* data = layer->FirstChildElement("data");
  // A layer without data stays empty: TileLayer fills the missing cells with 0.
  if (!data || !data->FirstChild()) return {};
  if (textOf(data, "encoding") != "csv" || !data->GetText()) throw Malformed("a layer's data is not CSV");
  std::vector<std::uint32_t> tiles;
  std::istringstream cells(data->GetText());
  // Read as 64 bits because a flip can set the top bit: 2147483653 is tile 5 mirrored, too large
  // for a signed 32-bit integer. The cast keeps the low 32 bits.
  for (std::string cell; std::getline(cells, cell, ',');) tiles.push_back(static_cast<std::uint32_t>(parseInt64(cell)));
  if (std::ssize(tiles) != std::ptrdiff_t{grid.columns} * grid.rows)
    throw Malformed("a layer has the wrong number of tiles");
  return tiles;
}

TileMap* mapOf(const std::string& text, const std::string& file) {
  if (const auto refusal = xmlRefusal(text)) throw Malformed("it " + *refusal);
  TiXmlDocument document;
  document.Parse(text.c_str());
  const TiXmlElement* root = document.FirstChildElement("map");
  if (document.Error() || !root) throw Malformed("it is not a map in XML");

  const auto grid = gridOf(root, file);
  auto* map = make<TileMap>(grid);
  int index = 0;
  for (const auto* element = root->FirstChildElement("layer"); element;
       element = element->NextSiblingElement("layer"), ++index) {
    auto* layer = make<TileLayer>(grid, tilesOf(element, *grid));
    layer->setName(textOf(element, "name"));
    layer->setVisible(textOf(element, "visible") != "0");
    // Only layer elements advance the index, which serves as both z and tag, so later layers get a
    // higher z.
    map->addChild(layer, index, index);
  }
  return map;
}

}  // namespace

TileMap* TileMap::create(const std::string& tmxFile) {
  const auto text = files::read(tmxFile);
  if (!text) return nullptr;
  try {
    // Only Malformed is caught here; other exceptions pass on to the caller.
    return mapOf(*text, tmxFile);
  } catch (const Malformed& fault) {
    contentWarning("cannot use the map \"" + tmxFile + "\": " + fault.what());
    return nullptr;
  }
}

}  // namespace engine
