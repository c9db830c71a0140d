/*
 * Finds tiles and buildings of the home city on screen and taps them through a Journey. Opening a
 * building goes through selecting it, which goes through the screen point of one of its tiles, and
 * these wait for the MainGameLayer first. The other helpers move the server's clock and the game's
 * together, and judge a button's lettering from the pixels of its picture's source file.
 */
#include "tests/support/city_steps.h"

#include "data/ids.h"
#include "engine/base/files.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/graphics/texture.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/sprite.h"
#include "net/schedule.h"
#include "screens/city/building_menu.h"
#include "screens/city/city_view.h"
#include "screens/city/main_game_layer.h"

namespace tolvar::test {

engine::Point cityTilePoint(Journey& journey, int column, int row) {
  CityMap& map = journey.waitFor<MainGameLayer>()->view().map();
  return map.node()->convertToWorldSpace(map.positionOf({column, row}) + map.tileSize().center());
}

void selectBuilding(Journey& journey, int id) {
  auto* city = journey.waitFor<MainGameLayer>();
  const BuildingState* building = city->state().firstOfKind(id);
  if (!building) throw std::runtime_error("the city has no building " + std::to_string(id));
  // The menu of the building selected before may cover this one.
  city->buildingMenu().initDate();
  const CityTile anchor = CityTile::at(building->getPos());
  // The tap goes one column up and one row down from the anchor: a building anchored at {10, 10}
  // is tapped at {11, 9}.
  const CityTile tile = id == building_id::kWall ? city->view().gate() : CityTile{anchor.column + 1, anchor.row - 1};
  journey.tapAt(cityTilePoint(journey, tile.column, tile.row));
}

void openBuilding(Journey& journey, int id) {
  selectBuilding(journey, id);
  journey.tap("pBuildingFunctionMenuItem");
}

void skipTime(sandbox::Sandbox& server, int seconds) {
  // The server moves first, because the game's clock is then set from the server's new time.
  server.advanceClock(seconds);
  Schedule::shareSchedule()->setServerTime(static_cast<double>(server.now()));
}

int letteringUnderFace(const engine::Node* button) {
  // The face's shadow ends a point above the bottom edge; the words reach below it.
  constexpr float kStripTop = 6, kStripBottom = 2;
  const auto* item = dynamic_cast<const engine::SpriteItem*>(button);
  const auto* image = item ? dynamic_cast<const engine::Sprite*>(item->getNormalImage()) : nullptr;
  const engine::SpriteFrame* frame = image ? image->getFrame() : nullptr;
  if (!frame) return -1;
  const engine::TextureRecord& record = frame->getTexture()->getRecord();
  const auto bytes = engine::files::read(record.fileName);
  const auto sheet = bytes ? engine::Image::decode(*bytes) : std::nullopt;
  // A missing picture or unreadable file gives -1, which differs from the 0 of a bare button and
  // still fails the minimum below.
  if (!sheet) return -1;
  const engine::Rect rect = frame->getRect();
  const engine::Point density = record.density;
  int drawn = 0;
  // Frame rectangles are in points and the sheet is in pixels. With maxY 100 and density 2, the
  // rows run from 188 to 195.
  for (int y = static_cast<int>((rect.maxY() - kStripTop) * density.y); y < (rect.maxY() - kStripBottom) * density.y;
       ++y) {
    for (int x = static_cast<int>(rect.minX() * density.x); x < rect.maxX() * density.x; ++x) {
      if (sheet->pixelAt(x, y).a > 128) ++drawn;
    }
  }
  return drawn;
}

void expectButtonWords(Journey& journey, std::initializer_list<const char*> buttons) {
  constexpr int kFewestLetterPixels = 20;
  for (const char* name : buttons) {
    engine::Node* button = journey.find(name);
    // This assertion leaves the function at the first missing button, so the names after it go
    // unchecked.
    ASSERT_TRUE(button) << name;
    EXPECT_FALSE(button->findByName("pBMFontCaption") || button->findByName("pBMFontFunctionCaption"))
        << name << " has a caption of its own";
    EXPECT_GE(letteringUnderFace(button), kFewestLetterPixels) << name << " shows no words";
  }
}

}  // namespace tolvar::test
