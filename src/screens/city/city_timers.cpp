/*
 * Runs what the city does by time: every 20 seconds it harvests the ready markets and farms and
 * asks the server how the city stands, and each second it counts down to the online award. Request
 * callbacks store what the server said and then post a code; `handle` acts on the harvest and
 * award codes. The award countdown is also written to the user preferences, so that it goes on
 * when the city is next opened.
 */
#include "screens/city/city_timers.h"

#include <climits>

#include "data/ids.h"
#include "data/language_mgr.h"
#include "data/uuid_mapping_table.h"
#include "net/game_state.h"
#include "net/schedule.h"
#include "platform/number_text.h"
#include "platform/user_preferences.h"
#include "screens/city/city_codes.h"
#include "screens/city/city_parts.h"
#include "screens/city/city_texts.h"
#include "screens/common/kit/frame_loop.h"
#include "screens/common/tutorial/tutorial.h"

namespace tolvar {
namespace {

using kvo::UserPreferences;

constexpr float kHarvestSeconds = 20;
constexpr int kSecondsPerAward = 300;
constexpr int kSaveEverySeconds = 60;
constexpr const char* kSavedCountdown = "freeCashTime";
constexpr const char* kSavedPlayer = "freeCashTime_uuid";
constexpr Place kAwardPlace{11000, 70};
constexpr Place kAwardTimePlace{11002, 71};

// Goes by the server's time and asks for strictly more than the cycle: begun at 1000 with a cycle
// of 600, a building is ready at 1601, not at 1600.
bool isReady(const BuildingState& building) {
  if (building.getId() != building_id::kMarket && building.getId() != building_id::kFarm) return false;
  return Schedule::shareSchedule()->getServerTime() - building.get(building_property::kBeginTime) >
         building.get(building_property::kCd);
}

}  // namespace

CityTimers::CityTimers(const CityContext& city) : CityPart(city) {
  const int awardsLeft = state_.player()->getOnlineAwardCount();
  // Without the button `awardButton_` stays null, which turns `countDownAward` and `showAward`
  // into no-ops.
  if (awardsLeft > 0 && !tutorial::isRunning()) addAwardButton(awardsLeft);
}

void CityTimers::collect(float dt) {
  sinceHarvest_ += dt;
  if (sinceHarvest_ < kHarvestSeconds) return;
  sinceHarvest_ = 0;
  harvestReadyBuildings();
  if (!tutorial::isRunning()) checkClock();
}

// Leaves the busy indicator alone, which may be up for another request.
void CityTimers::checkClock() {
  GameState::shareState()->doClockCheck(requests_.cityNode(), calling(this, &CityTimers::clockCheckCallback));
}

void CityTimers::clockCheckCallback(int result, bool occupied, int npcState, bool newMail) {
  // The state is kept before the code is posted, so that a part handling the code finds the new
  // values.
  if (result == result::kGameOk) keepClock(occupied, npcState, newMail);
  requests_.postBackgroundReply(result, city_code::kClockChecked);
}

void CityTimers::keepClock(bool occupied, int npcState, bool newMail) {
  // The braces make an `OwnerKey<CityTimers>`, which only this class can construct.
  state_.setOccupied(occupied, {});
  state_.npcState = npcState;
  mailbox_.setIsNewMail(newMail);
}

void CityTimers::keepLiberation() { state_.setOccupied(false, {}); }

void CityTimers::handle(int code) {
  if (code == city_code::kAllHarvested) sink_.playerChanged();
  if (code == city_code::kAwardTaken) showAward();
}

void CityTimers::harvestReadyBuildings() {
  std::vector<int> ready;
  for (const BuildingState* building : state_.allBuildings()) {
    if (isReady(*building)) ready.push_back(building->getUuid());
  }
  if (ready.empty()) return;
  GameState* server = GameState::shareState();
  server->doBuildingHarvest(ready, server->getPlayerId(), requests_.cityNode(),
                            calling(this, &CityTimers::allBuildingHarvestCallback));
}

void CityTimers::allBuildingHarvestCallback(int result) {
  requests_.postBackgroundReply(result, city_code::kAllHarvested);
}

void CityTimers::addAwardButton(int awardsLeft) {
  awardButton_ = sink_.addMenuButton("mitDailyCash", kAwardPlace, [this] { takeAward(); });
  awardButton_->setEnabled(false);
  loopFrames(awardButton_->getNormalImage(), {"u_01_429.png", "u_01_430.png"}, 0.7f);
  awardTime_ = layout_.label(awardButton_, "pTtfFreeCashTime", "", kAwardTimePlace);
  awardTime_->setPositionX(awardButton_->getContentSize().width / 2);

  // The wait grows with the awards left: 3 awards give 900 seconds. The cap keeps the product
  // within an int.
  const int full = kSecondsPerAward * std::min(awardsLeft, INT_MAX / kSecondsPerAward);
  const int saved =
      UserPreferences::getInt64(kSavedPlayer) == serverId() ? UserPreferences::getInt32(kSavedCountdown, -1) : -1;
  // A saved 0 is valid and means that the award is already due. A value above the full wait is
  // dropped: 420 with one award left becomes 300.
  awardCountdown_ = saved < 0 || saved > full ? full : saved;
}

void CityTimers::countDownAward() {
  if (!awardButton_ || awardCountdown_ < 0) return;
  if (awardCountdown_ > 0) {
    awardTime_->setString(awardCountdownText(awardCountdown_--));
    // Saving once a minute means that reopening the city repeats less than a minute of the wait.
    if (awardCountdown_ % kSaveEverySeconds == 0) saveAwardCountdown(awardCountdown_);
    return;
  }
  // Negative from here on, so that later calls return early until `showAward` starts a new wait.
  awardCountdown_ = -1;
  awardTime_->setString("");
  awardButton_->setEnabled(true);
  saveAwardCountdown(0);
}

void CityTimers::takeAward() {
  requests_.awaitReply(GameState::shareState()->doGetOnlineAward(requests_.cityNode(),
                                                                 calling(this, &CityTimers::getOnlineAwardCallback)));
}

void CityTimers::getOnlineAwardCallback(int result, int awardsLeft, int award) {
  if (result == result::kGameOk) {
    awardsLeft_ = awardsLeft;
    award_ = award;
  }
  requests_.postReply(result, city_code::kAwardTaken);
}

void CityTimers::showAward() {
  if (!awardButton_) return;
  requests_.showTip(cityText("tip5") + std::to_string(award_) + cityText("tip6"));
  if (awardsLeft_ > 0) {
    awardCountdown_ = kSecondsPerAward * std::min(awardsLeft_, INT_MAX / kSecondsPerAward);
    awardButton_->setEnabled(false);
  } else {
    // The exchange holds the button until it is off its parent and leaves the member null, so that
    // the countdown stops touching the button and its label.
    std::exchange(awardButton_, nullptr)->removeFromParent();
  }
  // A saved -1 makes the next opening start from the full wait, until the new countdown saves its
  // first minute.
  saveAwardCountdown(-1);
  sink_.playerChanged();
}

// The player is saved with the seconds, so that another player on the same device does not take
// over this countdown.
void CityTimers::saveAwardCountdown(int seconds) const {
  UserPreferences::putInt32(kSavedCountdown, seconds);
  UserPreferences::putInt64(kSavedPlayer, serverId());
}

long long CityTimers::serverId() const {
  return UuidMappingTable::sharedMappingTable()->toUuid64(state_.player()->getUuid());
}

}  // namespace tolvar
