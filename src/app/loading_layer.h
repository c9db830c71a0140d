#pragma once

#include <vector>

#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "net/request_types.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

class PlayerState;

/// Lies over the title after the game-server login: fetches the player's data, preloads the art, checks the fight
/// tables, and opens the city or a new player's first fight.
class LoadingLayer : public Screen {
 public:
  LoadingLayer();
  static LoadingLayer* create() { return engine::make<LoadingLayer>(); }

  void update(float dt) override;
  void menuYESMenuItemCallback() { close(); }
  void LodingAPartOk() {}
  void LoadingDone() {}

  void loadInfoPlayerCallback(int result, PlayerState* player);
  void loadInfoPlayerBuildingCallback(int result, engine::Dictionary* buildings);
  void loadInfoPlaySoldierListCallback(int result, SoldierCounts* soldiers);
  void getClockCheckCallback(int result, bool occupied, int npcState, bool newMail);
  void GetAchievementCompleteListCallback(int result, engine::Dictionary* claimed);
  void GetAchievementCountListCallback(int result, engine::Array* counters);
  void loadInfoPlayerHeroList(int result, engine::Dictionary* heroes);
  void InvitCodeAllowedCallback(int result, bool allowed);

 private:
  void handleFailure(int result) override;

  void addProgressBar();
  void addDots();
  void sendRequests();
  /// Adds a successful reply's share to the target; queues a failure, and answers false.
  bool credit(int result, float share, const char* callback);
  void handOverAchievements();
  void advanceBar();
  void animateDots();
  void finish();

  CommonBarNode* bar_;
  engine::Node* runner_;
  std::vector<engine::Node*> dots_;
  int dotFrame_ = 0;

  /// The bar climbs one percent a frame towards the target, which replies and stages raise.
  int shown_ = 0;
  float target_ = 0;
  std::size_t sheetStep_ = 0;
  std::size_t preloadStep_ = 0;
  bool hasPlayer_ = false;
  bool hasBuildings_ = false;
  bool finished_ = false;
  engine::Retained<engine::Dictionary> claimedAchievements_;
  engine::Retained<engine::Array> achievementCounters_;
};

}  // namespace tolvar
