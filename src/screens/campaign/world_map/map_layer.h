#pragma once

#include <vector>

#include "data/player_state.h"
#include "engine/base/array.h"
#include "screens/common/city/city_map.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

/// The world map: a handful of other players' cities, each of which opens its owner's card.
class MapLayer : public Screen {
 public:
  explicit MapLayer(const engine::Array* players);
  static MapLayer* create(const engine::Array* players) { return engine::make<MapLayer>(players); }
  static engine::Scene* scene(const engine::Array* players) { return sceneWith(create(players)); }

  static CityTile changePosToTile(const engine::TileMap& map, engine::Point point) {
    return CityMap::changePosToTile(map, point);
  }

  void onBackKey() override;

 private:
  using Players = std::vector<engine::Retained<FriendState>>;

  static Players snapshotOf(const engine::Array* players);

  void initWithCity();
  void addCity(int index, engine::Point position);
  void addTutorialCity();
  /// Draws the eye to one city that can be attacked.
  void actionUpdate();

  void menuBackCallback(Object* button);
  void cityCallback(Object* city);
  void loadWorldMapCallback(int result, engine::Array* players);
  void searchByNameCallback(int result, engine::Array* players);
  void handleUpdate(int code) override;
  void handleFailure(int result) override;
  /// The result code of the last failed request, which its tip reads.
  int getErrorCode() const { return errorCode_; }

  Layout layout_{"MapLayerUIConfig.xml"};
  Players players_;
  Players arrivedPlayers_;
  engine::Retained<engine::Array> searchResults_;
  engine::Menu* cities_ = nullptr;
  int errorCode_ = result::kGameOk;
};

}  // namespace tolvar
