#pragma once

#include "data/building_state.h"
#include "net/request_types.h"
#include "screens/city/city_parts.h"
#include "screens/common/city/city_map.h"
#include "screens/common/kit/layout.h"
#include "screens/common/mailboxes/city_mailbox.h"

namespace tolvar {

class CityView;

/// Placing a new building and moving the existing ones, with the buttons of those two modes.
class CityPlacement : private CityPart {
 public:
  CityPlacement(const CityContext& city, CityView& view);

  void handle(int code);
  /// A tap on the map in each of the modes.
  void buildingConstract(CityTile tile);
  void buildingEditor(CityTile tile);
  /// Whether the building in hand may stand there.
  bool isSafeBuilding(int size, CityTile tile) const;
  /// The confirm, cancel, demolish and exit buttons of the two modes.
  void BuildingModeCallback(engine::Object* sender);

 private:
  CityTouchMode mode() const;
  int sizeInHand() const;
  CityTile currentTile(const BuildingState& building) const;
  void addButtons();
  void changeMode();
  void begin(CityTouchMode mode);
  void finish();
  void pickUp(CityTile tile);
  /// Moves the building in hand, of kind `id`, from where it stands, and colours its shadow by whether it may stand
  /// there.
  void moveBuilding(int id, CityTile fromTile, CityTile toTile, int size);
  void putBack();
  void letGo();
  void confirm();
  void cancel();
  void saveMoves();
  void undoMoves();
  void showBuilt();
  void askToDemolish();
  void isDestractBuildingCallback(engine::Object* sender);
  // On the request's worker.
  void buildingConstractCallback(int result, int newBuildingId);
  void buildingDestractCallback(int result);
  void buildingMoveCallback(int result);
  void showDemolished();

  CityView& view_;
  engine::Node* buttons_ = nullptr;
  engine::MenuItem* exit_ = nullptr;
  /// The building in hand: its sprite, where that stands, and its record unless it is a new one.
  engine::Retained<engine::Sprite> sprite_;
  CityTile marker_;
  engine::Retained<BuildingState> picked_;
  int builtId_ = 0;
  /// Moves that the player has confirmed and the server does not know yet.
  BuildingPositions moved_;
};

}  // namespace tolvar
