#pragma once

#include "data/building_state.h"
#include "data/city_defence.h"
#include "data/player_state.h"
#include "engine/base/dictionary.h"
#include "net/request_types.h"
#include "screens/city/city_parts.h"

namespace tolvar {

class CityView;

/// What the function button of the selected building does: the requests on the way to its dialog, a levy, or buying the
/// city free.
class BuildingDoors : private CityPart {
 public:
  BuildingDoors(const CityContext& city, CityView& view);

  void enter();
  void harvestSelected();
  void handle(int code);

 private:
  using Held = engine::Retained<engine::Dictionary>;

  BuildingState* selected() const;
  void loadPlayer();
  void loadHeroes();
  void loadItems();
  void afterHeroes();
  void afterHarvest();
  void openTavern();
  void openBarracks();
  void quoteLevy();
  void askToLevy();
  void levy();
  void askToLiberate();
  void showLiberated();
  void levyConfirmCallback(engine::Object* sender);
  void isLiberateCallback(engine::Object* sender);

  // Each keeps what its reply brings and posts the code of the next step, on the request's worker.
  void loadInfoBuildingCallback(int result, BuildingState* building);
  void buildingHarvestCallback(int result);
  void loadInfoPlayerSoldierListCallback(int result, SoldierCounts* counts);
  void loadInfoPlayerCallback(int result, PlayerState* player);
  void buildingForcedCallback(int result);
  void loadInfoPlayerHeroListCallback(int result, engine::Dictionary* heroes);
  void getCityDefenceCallback(int result, CityDefence defence);
  void liberateCallback(int result);
  void loadInfoPlayerItemListCallback(int result, engine::Dictionary* items, engine::Dictionary* equipment,
                                      engine::Dictionary* treasures);
  void getBuildingForceInfoCallback(int result, int freeLevies, int moneyNeeded);

  CityView& view_;
  // What the replies bring, until the next frame opens their dialog.
  Held heroes_, items_, equipment_, treasures_;
  engine::Retained<BuildingState> flag_;
  CityDefence defence_;
  int freeLevies_ = 0;
  int levyPrice_ = 0;
};

}  // namespace tolvar
