#pragma once

#include "data/building_state.h"
#include "data/player_state.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"
#include "screens/common/kit/selection_border.h"

namespace tolvar {

/// The picker of a building to put up. A tap on a card shows it, and a second one hands it to the city for placing.
class BuildingConstructDialog : public Screen {
 public:
  BuildingConstructDialog();
  static BuildingConstructDialog* create(PlayerState* player, engine::Dictionary* buildings) {
    return engine::makeWithInit<BuildingConstructDialog>(player, buildings);
  }
  bool init(PlayerState* player, engine::Dictionary* buildings);

 private:
  void addCard(ScrollMenu* list, const BuildingBaseInfo& kind);
  bool isLocked(const BuildingBaseInfo& kind) const;
  bool isFull(const BuildingBaseInfo& kind) const;
  /// How many of the kind the player owns.
  int buildingCount(int id) const;
  void buildingCallback(engine::Node* card, const BuildingBaseInfo& kind);
  /// The cancel button; an item tagged 1 would hand the selected kind on without looking at the level.
  void menuCallback(engine::Object* item);
  /// Hands the kind to the city, unless the coin or the count forbids it.
  void choose(const BuildingBaseInfo& kind);
  void changeBuildingInfo(const BuildingBaseInfo& kind);
  /// How a kind's pictures are fitted: index and type 0 are its card, 1 to 3 its three stages.
  static float getBuildingScale(const BuildingBaseInfo& info, int index);
  static engine::Point getBuildingPos(const BuildingBaseInfo& info, engine::Point point, int type);

  Layout layout_;
  SelectionBorder border_;
  engine::Retained<engine::Dictionary> buildings_;
  int level_ = 0;
  int coin_ = 0;
  engine::Label* name_ = nullptr;
  engine::Label* price_ = nullptr;
};

}  // namespace tolvar
