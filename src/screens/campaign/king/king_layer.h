#pragma once

#include <array>

#include "data/city_defence.h"
#include "data/player_state.h"
#include "engine/base/dictionary.h"
#include "net/request_types.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

/// The king's hall over the city: the player's standing, the cities that he holds and the famous heroes that he has
/// met, one tab at a time. Each opening starts from a fresh model.
class KingLayer : public Screen {
 public:
  KingLayer(PlayerState* player, SoldierCounts* soldierCounts, const CityDefence& defence);
  static KingLayer* create(PlayerState* player, SoldierCounts* soldierCounts, const CityDefence& defence) {
    return player ? engine::make<KingLayer>(player, soldierCounts, defence) : nullptr;
  }

 private:
  enum Update { kShowInformation = 1, kShowHeroRecord = 3, kShowTerritory = 4 };

  void selecteIndexMenu(int index);
  void hideAllLayer();
  /// Selects the tab's item and hides the others; false when the tab is shown already.
  bool switchTo(int tab);
  /// Shows a tab that is built once and then kept; false, and marked as built, when it is yet to be built.
  bool showKept(int tab, int tag);
  void showInformation();
  void showTerritory();
  void showHeroRecord();

  void menuCallback(engine::Object* item);
  void getOccupyDetailCallback(int result, engine::Dictionary* cities, int occupyNum, int occupyNumMax);
  void getBookGeneralsCallback(int result, engine::Dictionary* record);
  void handleUpdate(int code) override;
  void handleFailure(int result) override;
  /// The result code of the last failed request, which its tip reads.
  int getErrorCode() const { return errorCode_; }

  Layout layout_{"KingLayerUIConfig.xml", "KingLayer"};
  std::array<engine::MenuItem*, 3> tabs_{};
  int currentTab = -1;
  engine::Retained<engine::Dictionary> bookGenerals_;
  engine::Retained<engine::Dictionary> occupyDetail_;
  int occupyNum_ = 0;
  int occupyNumMax_ = 0;
  int errorCode_ = -1;  // no request has failed yet
};

/// A scene that holds only the hall; nothing opens it, since the hall lies over the city.
class KingScene {
 public:
  static engine::Scene* scene(PlayerState* player, SoldierCounts* soldierCounts, const CityDefence& defence) {
    return sceneWith(KingLayer::create(player, soldierCounts, defence));
  }
};

}  // namespace tolvar
