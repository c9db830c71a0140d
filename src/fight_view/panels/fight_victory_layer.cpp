/*
 * Creates the victory panel in its variants and routes everything that happens on it afterwards.
 * The player and campaign variants build on create(fight), while the other three start from
 * createEmpty and fill in a summary. Button presses arrive in menuItemCallback by tag; replies and
 * closed sub-panels arrive in handleUpdate as codes, after their data has been stored in members.
 * A frame check in update notices when the recharge dialog has gone.
 */
#include "fight_view/panels/fight_victory_layer.h"

#include "data/settlement_state.h"
#include "fight/fight_params.h"
#include "fight_view/panels/level_up_panels.h"
#include "screens/common/routes.h"

namespace tolvar {
namespace {

constexpr int kRechargeZ = 10;
// Above kRechargeZ, so that the busy sign and the toast still show over an open recharge dialog.
constexpr int kFeedbackZ = 100;

}  // namespace

Layout FightVictoryLayer::layoutOf(LayoutSet set) {
  return Layout("FightVictoryLayerUIConfig.xml", "FightVictoryLayer", set);
}

// Only keeps the fight and its parameters. The summary variants skip initWithParams, so they must
// not count on anything it sets up.
FightVictoryLayer* FightVictoryLayer::createEmpty(FightState* fight) {
  auto* panel = engine::make<FightVictoryLayer>();
  return panel->keepFight(fight) ? panel : nullptr;
}

FightVictoryLayer* FightVictoryLayer::create(FightState* fight) {
  FightVictoryLayer* panel = createEmpty(fight);
  if (panel) panel->initWithParams();
  return panel;
}

FightVictoryLayer* FightVictoryLayer::create(FightState* fight, FightSettlementState* settlement) {
  FightVictoryLayer* panel = create(fight);
  if (panel) panel->initWithFightSettlementState(settlement);
  return panel;
}

FightVictoryLayer* FightVictoryLayer::create(FightState* fight, BattleSettlementState* settlement) {
  FightVictoryLayer* panel = create(fight);
  if (panel) panel->initWithBattleSettlementState(settlement);
  return panel;
}

FightVictoryLayer* FightVictoryLayer::create(FightState* fight, NpcFightSettlementState* settlement) {
  FightVictoryLayer* panel = createEmpty(fight);
  if (panel) panel->initWithNpcFightSettlementState(*settlement);
  return panel;
}

FightVictoryLayer* FightVictoryLayer::create(FightState* fight, AskTripodSettlementState* settlement) {
  FightVictoryLayer* panel = createEmpty(fight);
  if (panel) panel->initWithAskTripodSettlementState(*settlement);
  return panel;
}

FightVictoryLayer* FightVictoryLayer::create(FightState* fight, SkyLevelSettlementState* settlement) {
  FightVictoryLayer* panel = createEmpty(fight);
  if (panel) panel->initWithSkyLevelSettlementState(*settlement);
  return panel;
}

void FightVictoryLayer::addFeedback() {
  addBusyIndicator({kFeedbackZ, kTagBusy});
  addToast({kFeedbackZ, kTagToast});
}

// A tag without a case does nothing, unlike on the failure panel, where it leaves.
void FightVictoryLayer::menuItemCallback(engine::Object* item) {
  switch (tagOf(item)) {
    case kTagLeave:
      return leave();
    case kTagLottery:
      return pressLottery();
    case kTagLotteryAgain:
      return buyRun();
    case kTagSure:
      return confirmPrize();
    case kTagRecharge:
      return loadPacks();
    case kTagContinue:
      return loadHeroes(kHeroesLoaded);
  }
}

void FightVictoryLayer::update(float dt) {
  ResultPanel::update(dt);
  // Read before the flag is renewed, to catch the one frame in which the dialog goes. Open then
  // gone gives true and false, so the cash is reloaded once; the next frame has false twice and
  // does nothing.
  const bool wasOpen = isRechargeOpen();
  rechargeOpen_ = getChildByTag(kTagRechargeDialog) != nullptr;
  if (wasOpen && !rechargeOpen_) loadCash();
}

void FightVictoryLayer::handleUpdate(int code) {
  switch (code) {
    // Each confirmation reads its own settlement member, which has to be set before the code is
    // posted.
    case kFightConfirmed:
      return showLevelUps(levelUpPanels(params(), *fightSettlement_,
                                        {this, &FightVictoryLayer::fightPlayerUpgradeLayerCallback},
                                        {this, &FightVictoryLayer::fightHeroUpgradeLayerCallback}));
    case kBattleConfirmed:
      return showLevelUps(levelUpPanels(params(), *battleSettlement_,
                                        {this, &FightVictoryLayer::fightPlayerUpgradeLayerCallback},
                                        {this, &FightVictoryLayer::fightHeroUpgradeLayerCallback}));
    case kRunBought:
      // The purchase is over, so a later failure of some other request must not enable the menu on
      // its account.
      buyingRun_ = false;
      showCash();
      return startRun();
    case kLeave:
      return leave();
    case kPlayerLevelUpClosed:
      return closeLevelUp(kTagPlayerLevelUp);
    case kHeroLevelUpClosed:
      return closeLevelUp(kTagHeroLevelUp);
    case kMarkerStepped:
      return lottery_->step();
    case kRunEnded:
      return endRun();
    case kPacksLoaded:
      // The tag is what update looks for, so the dialog must keep it for its closing to be
      // noticed.
      addTo(this, routes().recharge(packs_.packIds, packs_.packMoney, packs_.packPrices, packs_.isFirstPay),
            {kRechargeZ, kTagRechargeDialog});
      return;
    case kCashLoaded:
      return showCash();
    case kHeroesLoaded:
      // After a win at level 7 the selection opens at 8, as a new fight and not a repeat.
      return openTowerSelection(params().getSkyLevel() + 1, false, kTagSelection);
  }
}

void FightVictoryLayer::handleFailure(int result) {
  // The exchange reads and clears the flag at once. The menu is enabled again only if the failure
  // ended a pending purchase; otherwise it stays as it was.
  if (std::exchange(buyingRun_, false)) enableLayer(true);
  ResultPanel::handleFailure(result);
}

}  // namespace tolvar
