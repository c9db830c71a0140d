#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/menu_item.h"
#include "screens/city/city_parts.h"

namespace tolvar {

/// What the city does by the clock: the harvest and the clock check, and the award for staying online.
class CityTimers : private CityPart {
 public:
  explicit CityTimers(const CityContext& city);

  /// Once a second, first: collects what the markets and farms have made, and checks the clock, every 20 s.
  void collect(float dt);
  /// Once a second, last.
  void countDownAward();
  void handle(int code);
  /// The clock keeps the occupation, and the army before the gate, for every part.
  void keepClock(bool occupied, int npcState, bool newMail);
  void keepLiberation();

 private:
  void harvestReadyBuildings();
  void checkClock();
  void addAwardButton(int awardsLeft);
  void takeAward();
  void showAward();
  void saveAwardCountdown(int seconds) const;
  long long serverId() const;
  // On the request's worker.
  void allBuildingHarvestCallback(int result);
  void clockCheckCallback(int result, bool occupied, int npcState, bool newMail);
  void getOnlineAwardCallback(int result, int awardsLeft, int award);

  float sinceHarvest_ = 0;
  engine::Retained<engine::SpriteItem> awardButton_;
  engine::Label* awardTime_ = nullptr;
  /// Negative while no award is pending.
  int awardCountdown_ = -1;
  int award_ = 0;
  int awardsLeft_ = 0;
};

}  // namespace tolvar
