/*
 * Fills the shared ward with groups of wounded soldiers, one per type and rank, and counts down
 * the time that the selected group has left. The soldier code ties it together: it is the id of
 * the patient, the tag of his item, the key in the building's list and what a treatment request
 * names. Groups are looked up anew by that code whenever they are needed. When the selected
 * group's time runs out, update asks the server for the building's current state, and the reply
 * rebuilds the row.
 */
#include "screens/city/dialogs/soldier_hospital_layer.h"

#include "data/game_info.h"
#include "data/soldier_state.h"
#include "net/game_state.h"
#include "net/schedule.h"
#include "screens/city/dialogs/dialog_rules.h"
#include "screens/common/kit/format_text.h"

namespace tolvar {

SoldierHospitalLayer::SoldierHospitalLayer()
    : HospitalWard({.menu = "pSMenu",
                    .treat = "pCureMenuItem",
                    .treatCaption = "pBMFontCure",
                    .treatAll = "pAllCureMenuItem",
                    .treatAllCaption = "pBMFontAllCure",
                    .arrowLeft = "sprArrowLeft",
                    .arrowRight = "sprArrowRight",
                    .priceCaption = "pBMFontSoldierCureTip",
                    .price = "pSoldierCureCoin",
                    .priceIcon = "sprCoinIcon1",
                    .total = "pSoldierAllCureCoin",
                    .totalIcon = "sprCoinIcon2",
                    .hint = "pTtfTip",
                    .hintKey = "tip6",
                    .item = "pSoldierMenuItem",
                    .card = {"sprSoldierIcon", "sprSoldierShade", "sprNameBG", "pTtfSoldierName"},
                    .listTag = dialog_tag::kSoldierList}) {
  layout_.caption(this, "pBMFontInjureSoldierCount", "injureSoldierCount");
  count_ = layout_.label(this, "pInjuredSoldierCount", "", {.tag = dialog_tag::kWoundedCount});
  layout_.caption(this, "pBMFontCureTime", "cureTime");
  timeLeft_ = layout_.label(this, "pCureTime", "", {.tag = dialog_tag::kTimeLeft});
  const std::string highestRank = std::to_string(hospital().get(building_property::kSoldierMaxLevel));
  layout_.label(this, "pTtfTip2", layout_.text("tip8") + highestRank + layout_.text("tip9"),
                {.tag = dialog_tag::kHint});
  // Must follow the creation of count_ and timeLeft_, since selecting the first patient writes to
  // them.
  refreshSoldierMenu();
}

// Built afresh at each call, in the order of sortedByDeath, whose first group becomes the
// selection after a refresh. The count is widened before it is multiplied: 50,000 soldiers at
// 50,000 coin make 2,500,000,000, more than a 32-bit int holds.
std::vector<HospitalWard::Patient> SoldierHospitalLayer::patients() const {
  std::vector<Patient> patients;
  for (const InjureSoldierState* group : sortedByDeath(wounded())) {
    patients.push_back({soldierCode(group->getType(), group->getRank()),
                        CardFace::of(GameInfo::sharedInfo()->getSoldierInfo(group->getType(), group->getRank())),
                        static_cast<long long>(group->getCount()) * group->getTreatPrice()});
  }
  return patients;
}

// Null when nobody is selected, when there is no list, or when the list has no group under the
// code, so callers test the result.
const InjureSoldierState* SoldierHospitalLayer::selectedGroup() const {
  return wounded() && selectedId() != 0 ? wounded()->get<InjureSoldierState>(selectedId()) : nullptr;
}

void SoldierHospitalLayer::refreshSoldierMenu() { refreshList(); }

engine::MenuCallback SoldierHospitalLayer::patientCallback() {
  return {this, &SoldierHospitalLayer::injuredSoldierCallbcak};
}

void SoldierHospitalLayer::injuredSoldierCallbcak(engine::Object* item) { select(static_cast<engine::Node*>(item)); }
// Both replies rebuild the row through the ward's handleUpdate, but only kTreated goes on to the
// success tip and the refresh of the city's panel.
void SoldierHospitalLayer::treatSoldiersCallback(int result) { postReply(result, kTreated); }
void SoldierHospitalLayer::buildingHarvestCallback(int result) { postReply(result, kReloaded); }

// The time is only cleared here; for a selected group, update writes it.
void SoldierHospitalLayer::changeSoldierInfo() {
  const InjureSoldierState* group = selectedGroup();
  count_->setString(group ? std::to_string(group->getCount()) : "");
  if (!group) timeLeft_->setString("");
}

// Needs a list. The ward's menuCallback keeps to this by returning early when no patient is
// selected.
std::vector<int> SoldierHospitalLayer::allIds() const { return wounded()->keys(); }

// The soldier table's price, where the list shows the server's.
long long SoldierHospitalLayer::costOfOne(int code) const {
  const auto* group = wounded() ? wounded()->get<InjureSoldierState>(code) : nullptr;
  // The group may have left the list since the row was built.
  if (!group) return 0;
  const SoldierInfo* soldier = GameInfo::sharedInfo()->getSoldierInfo(group->getType(), group->getRank());
  return static_cast<long long>(group->getCount()) * orEmpty(soldier, &SoldierInfo::getMedicalPrice);
}

void SoldierHospitalLayer::treat(const std::vector<int>& codes, long long price) {
  // Coin equal to the price is enough. The price serves this test alone: the request carries the
  // codes and no amount.
  if (viewState_->getPlayerState()->getCoin() < price) return showTip("commonTips", "notEnoughCoin");
  awaitReply(GameState::shareState()->doTreatSoldiers(hospital().getUuid(), codes, this,
                                                      &SoldierHospitalLayer::treatSoldiersCallback));
}

void SoldierHospitalLayer::update(float dt) {
  HospitalWard::update(dt);
  const InjureSoldierState* group = selectedGroup();
  if (!group) return;
  // getDeathTime is a span counted from getBeginTime, not a moment: a span of 600 with 450 seconds
  // passed leaves 150.
  const double left = group->getDeathTime() - (Schedule::shareSchedule()->getServerTime() - group->getBeginTime());
  // Fractions are cut off, so the last second reads as 0 before the group expires.
  if (left >= 0) return timeLeft_->setString(countdownText(static_cast<int>(left)));

  // With nobody selected, no further request follows until the reply has rebuilt the list.
  select(nullptr);
  GameState* state = GameState::shareState();
  awaitReply(state->doBuildingHarvest({hospital().getUuid()}, state->getPlayerId(), this,
                                      &SoldierHospitalLayer::buildingHarvestCallback));
}

}  // namespace tolvar
