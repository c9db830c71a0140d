#pragma once

#include <map>

#include "engine/widgets/label.h"
#include "screens/common/city/city_map.h"

namespace tolvar {

class BuildingState;
class MainGameLayerGrid;
struct CityContext;
struct CityState;
class Layout;
class MainGameLayerViewState;

/// What stands on the home city's map: ground and wall, the buildings with their shadows and name plates, the grid and
/// the occupier's flag.
class CityView {
 public:
  static constexpr int kTagShadow = 28;

  /// Lays the map on the city's screen.
  explicit CityView(const CityContext& city);

  CityMap& map() { return map_; }
  CityTile gate() const { return gate_; }

  /// Does not move the army before the gate, which the city does after.
  void initWithTileGround(int palaceLevel);
  void initWithTileBuliding();

  /// A sprite with its shadow and name plate, which belongs to no building until `adopt`.
  engine::Sprite* addBuilding(int id, int level, CityTile tile);
  void adopt(int clientId, engine::Sprite* sprite) { sprites_[clientId] = sprite; }
  /// Null for the wall. Tags cannot tell two of a kind apart while one is moved over the other.
  engine::Sprite* spriteOf(int clientId) const;
  void removeBuilding(int clientId);
  /// Shows a building's new level.
  void refreshBuildingIcon(const BuildingState& building);

  /// Shows or hides every building's shadow, in red.
  void setBuildingShadow(bool shown);
  /// Green for a building that may stand where it is, else red.
  static void showShadow(engine::Node* sprite, bool safe);
  void showBuildingInfo(bool shown);
  void showGrid(bool shown);
  void showOccupation();

  /// Townsfolk who walk between the palace and the gate.
  void movePeopleAnimation(int count);

 private:
  engine::Node* addPlate(engine::Node* parent, engine::Point position, const std::string& title, int z) const;
  void addWallPlate(const BuildingState& wall);

  const CityState& state_;
  MainGameLayerViewState& mailbox_;
  const Layout& layout_;
  CityMap map_;
  CityTile gate_;
  std::map<int, engine::Retained<engine::Sprite>> sprites_;
  MainGameLayerGrid* grid_;
  engine::Node* flag_;
  engine::Node* wallPlate_ = nullptr;
};

}  // namespace tolvar
