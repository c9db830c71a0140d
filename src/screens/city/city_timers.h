#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/menu_item.h"

namespace tolvar {

class MainGameLayer;

/// What the city does by the clock: the harvest and the clock check, the help text and the award for staying online.
class CityTimers {
 public:
  explicit CityTimers(MainGameLayer& city);

  /// Once a second.
  void tick(float dt);
  void handle(int code);

 private:
  void harvestReadyBuildings();
  void rotateHelp(float dt);
  void addAwardButton(int awardsLeft);
  void countDownAward();
  void takeAward();
  void showAward();
  void saveAwardCountdown(int seconds) const;
  long long serverId() const;
  // On the request's worker.
  void allBuildingHarvestCallback(int result);
  void getOnlineAwardCallback(int result, int awardsLeft, int award);

  MainGameLayer& city_;
  float sinceHarvest_ = 0;
  float sinceHelp_ = 0;
  int helpIndex_ = 0;
  engine::Retained<engine::SpriteItem> awardButton_;
  engine::Label* awardTime_ = nullptr;
  /// Negative while no award is pending.
  int awardCountdown_ = -1;
  int award_ = 0;
  int awardsLeft_ = 0;
};

}  // namespace tolvar
