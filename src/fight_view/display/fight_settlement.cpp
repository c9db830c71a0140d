// The end of a fight: the display reports it to the server and opens the panels.

#include "data/game_info.h"
#include "data/settlement_state.h"
#include "engine/scene/director.h"
#include "fight_view/display/fight_message_layer.h"
#include "fight_view/display/soldier_strings.h"
#include "fight_view/panels/fight_fail_layer.h"
#include "fight_view/panels/fight_victory_layer.h"
#include "fight_view/panels/level_up_panels.h"
#include "net/game_state.h"

namespace tolvar {
namespace {

using engine::Director;

/// Shows a tip in the next frame, and so on the scene that a pop uncovers.
class TipAfterPop : public engine::Object {
 public:
  // The one instance is never deleted, so it outlives the display that asks for the tip and is
  // popped with its scene. A second call before the next frame replaces the text.
  static void show(std::string text) {
    static auto* const instance = new TipAfterPop;
    instance->text_ = std::move(text);
    engine::Scheduler::shared().scheduleUpdate(instance);
  }

  void update(float) override {
    // Unscheduled at the first update, so the tip is shown once for each request and not on every
    // frame.
    engine::Scheduler::shared().unscheduleUpdate(this);
    showTipOnScene(text_);
  }

 private:
  std::string text_;
};

/// The newcomer's attack on a player never reaches the server, and pays nothing.
FightSettlementState* practiceSettlement(bool won) {
  constexpr int kAmount = 100;
  constexpr int kPrize = 1;
  constexpr int kRefreshCost = 2;
  const std::vector<int> cards{412001, 2, 1, 412003, 2, 5, 1, 410002, 410003, 412004, 2, 412002, 5, 1, 10, 412005};
  auto* settlement = engine::make<FightSettlementState>();
  // Only a win brings the cards, the prize and the refresh cost; a loss passes an empty list and
  // zeros. The amounts of 100 are the same either way.
  settlement->initWithParams(kAmount, kAmount, kAmount, kAmount, kAmount, kAmount, kAmount, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             won ? cards : std::vector<int>{}, won ? kPrize : 0, won ? kRefreshCost : 0);
  return settlement;
}

/// The server would read 0 as full health.
int reportedHp(const FightHero* hero) { return std::max(hero->getHp(), 1); }

}  // namespace

template <class Record>
void FightMessageLayer::keepSettlement(int code, engine::Retained<Record>& field, Record* settlement) {
  // The record must be in its field before the code is posted: resultArrived tells the kind of
  // settlement only by which field is filled.
  field = settlement;
  postReply(code, kSettled);
}

void FightMessageLayer::fightFinishedCallback(int code, FightSettlementState* settlement) {
  keepSettlement(code, settlements_.fightSettlement, settlement);
}

void FightMessageLayer::battleFinishedCallback(int code, BattleSettlementState* settlement) {
  keepSettlement(code, settlements_.battleSettlement, settlement);
}

void FightMessageLayer::npcFightFinishedCallback(int code, NpcFightSettlementState* settlement) {
  keepSettlement(code, settlements_.npcFightSettlement, settlement);
}

// No record is kept, so after a good result resultArrived finds every field empty and leaves the
// fight without a panel.
void FightMessageLayer::rankBattleFinishedCallback(int code) { postReply(code, kSettled); }

void FightMessageLayer::askTripodFinishedCallback(int code, AskTripodSettlementState* settlement) {
  keepSettlement(code, settlements_.askTripodSettlement, settlement);
}

void FightMessageLayer::skyLevelFinishedCallback(int code, SkyLevelSettlementState* settlement) {
  keepSettlement(code, settlements_.skyLevelSettlement, settlement);
}

// Runs again for each retry, with the same result, so whatever it does must bear repeating. The
// outcome is written to the parameters first, also for test and demo fights, which then stop
// without a report.
void FightMessageLayer::settle(int result) {
  FightParams& params = *fightState_->fightParams();
  params.setIsFinished(true);
  params.setResult(result);
  const FightType type = params.getFightType();
  if (type == FightType::Test || type == FightType::Demo) return;
  if ((type == FightType::Player || type == FightType::PlayerOther) && params.getIsShowTutorial()) {
    // Takes the same callback as a real reply, so the practice fight goes through the same record,
    // code and panels as one the server settled.
    return fightFinishedCallback(result::kGameOk, practiceSettlement(result == FightParams::kWon));
  }
  awaitReply(sendSettlement(result));
}

int FightMessageLayer::sendSettlement(int result) {
  using enum SoldierString;
  using Self = FightMessageLayer;
  GameState& server = *GameState::shareState();
  const FightState& fight = *fightState_;
  const FightParams& params = *fight.fightParams();
  // These are lambdas so that each case builds only the strings it sends. Player, conquest and sky
  // level fights report the survivors of both sides; NPC fights and battles report the losses and
  // the enemy's types. Sides are taken from the followed hero's point of view.
  const auto own = [&](SoldierString kind) { return soldierString(fight.alliesOf(hero_), kind); };
  const auto enemy = [&](SoldierString kind) { return soldierString(fight.enemiesOf(hero_), kind); };
  const int player = fight.getPlayerId();
  const int heroId = hero_->getHeroState()->getUuid();
  const int hp = reportedHp(hero_);
  const int enemyHp = reportedHp(fight.getDeffenceHero());

  switch (fight.getFightType()) {
    case FightType::Player:
    case FightType::PlayerOther:
      return server.doFightFinished(player, fight.getFightId(), result, own(Survivors), enemy(Survivors), hp, enemyHp,
                                    this, &Self::fightFinishedCallback);
    case FightType::Npc:
      return server.doNpcFightFinished(player, result, heroId, own(Losses), hp, enemy(Losses), enemy(Types),
                                       fight.getDeffenceHero()->getHeroState()->getId(), this,
                                       &Self::npcFightFinishedCallback);
    case FightType::Battle:
      return server.doBattleFinished(player, fight.getCityId(), result, heroId, own(Losses), hp, enemy(Losses),
                                     enemy(Types), this, &Self::battleFinishedCallback);
    case FightType::RankBattle:
      return server.doRankBattleFinished(params.getRankBattleToken(), result, this, &Self::rankBattleFinishedCallback);
    case FightType::Conquest:
      return server.doFightStateFinished(player, params.getFightUuid(), result, own(Survivors), enemy(Survivors), hp,
                                         enemyHp, this, &Self::askTripodFinishedCallback);
    case FightType::SkyLevel:
      return server.doChallengeFinished(player, params.getSkyLevel(), result, own(Survivors), enemy(Survivors), hp,
                                        enemyHp, this, &Self::skyLevelFinishedCallback);
    default:
      // The remaining types send nothing.
      return 0;
  }
}

// The reply slot hands a settlement over on the main thread, the record first and then its code.
void FightMessageLayer::handleUpdate(int code) {
  if (code == kSettled) resultArrived(lastResult());
}

// A failed request takes the same path as a result code that reports an error, so both draw on the
// same retries.
void FightMessageLayer::handleFailure(int result) { resultArrived(result); }

void FightMessageLayer::resultArrived(int resultCode) {
  if (resultCode != result::kGameOk) {
    // The count is tested before it drops: from 3, the first three failures each send the
    // settlement again and the fourth leaves the fight. The count is not refilled, so it covers
    // the whole display.
    if (retriesLeft_-- > 0) {
      steps_.panelStepActive = false;
      return outcome_ == FightParams::kWon ? addVictoryLayerCallback() : addFailLayerCallback();
    }
    Director::shared().popScene();
    return TipAfterPop::show(GameInfo::sharedInfo()->getErrorTip(resultCode));
  }
  // Set before the panels open, because openPanels clears it again for a victory that shows its
  // level-ups itself.
  steps_.panelStepActive = true;
  // The records are tested in this order; each is let go once its panels are open.
  if (const auto held = std::exchange(settlements_.fightSettlement, {})) return openPanels(held.get());
  if (const auto held = std::exchange(settlements_.battleSettlement, {})) return openPanels(held.get());
  if (const auto held = std::exchange(settlements_.npcFightSettlement, {})) return openPanels(held.get());
  if (const auto held = std::exchange(settlements_.askTripodSettlement, {})) return openPanels(held.get());
  if (const auto held = std::exchange(settlements_.skyLevelSettlement, {})) return openPanels(held.get());
  // A good result without a record, as after a ranking battle, has nothing to show.
  Director::shared().popScene();
}

template <class Record>
void FightMessageLayer::openPanels(Record* settlement) {
  const bool won = outcome_ == FightParams::kWon;
  ResultPanel* panel = nullptr;
  if (won) {
    panel = FightVictoryLayer::create(fightState_, settlement);
  } else {
    panel = FightFailLayer::create(fightState_, settlement);
  }
  // Without a panel there would be nothing to close the fight with, so the scene is left at once.
  if (!panel) return Director::shared().popScene();

  // Only records with a lottery can bring level-ups. The others get their panel usable at once and
  // without a tag, so stepPanels does not find it and merely ends its stepping on the next frame.
  if constexpr (std::is_base_of_v<LotterySettlementState, Record>) {
    addChild(panel, kResultPanelZ, kTagResultPanel);
    // A victory is paid only once it is confirmed, so its panel shows the level-ups itself: these stay hidden.
    if (won) {
      steps_.panelStepActive = false;
    } else {
      // The failure panel is already in view but takes no input until stepPanels has gone through
      // the level-ups and enables it.
      panel->enableLayer(false);
    }
    const auto wait = [this](LevelUpPanel* levelUp, Tag tag, bool& pending) {
      // No level-up panel means no level gained: the flag stays false and stepPanels passes over
      // that step.
      if (!levelUp) return;
      levelUp->setVisible(false);
      levelUp->enableLayer(false);
      addChild(levelUp, kLevelUpZ, tag);
      pending = true;
    };
    const LevelUps levelUps = levelUpPanels(*fightState_->fightParams(), *settlement,
                                            {this, &FightMessageLayer::fightPlayerUpgradeLayerCallback},
                                            {this, &FightMessageLayer::fightHeroUpgradeLayerCallback});
    wait(levelUps.player, kTagPlayerLevelUp, steps_.playerUpgradePending);
    wait(levelUps.hero, kTagHeroLevelUp, steps_.heroUpgradePending);
  } else {
    addChild(panel, kResultPanelZ);
  }
}

void FightMessageLayer::fightPlayerUpgradeLayerCallback() {
  closeLevelUp(kTagPlayerLevelUp, steps_.playerUpgradePending);
}

void FightMessageLayer::fightHeroUpgradeLayerCallback() { closeLevelUp(kTagHeroLevelUp, steps_.heroUpgradePending); }

// The panel is only hidden and stays a child. Clearing the flag is what lets stepPanels go on to
// the next panel in the following frame.
void FightMessageLayer::closeLevelUp(Tag tag, bool& pending) {
  if (auto* levelUp = getChildByTag<LevelUpPanel>(tag)) {
    levelUp->setVisible(false);
    levelUp->enableLayer(false);
  }
  pending = false;
}

// With both level-ups pending after a loss, the player's panel is shown until its callback clears
// the flag, then the hero's, and then the failure panel is enabled and the stepping stops. Each
// return holds the later steps back.
void FightMessageLayer::stepPanels() {
  if (!steps_.panelStepActive) return;
  const auto bringUp = [this](Tag tag) {
    auto* levelUp = getChildByTag<LevelUpPanel>(tag);
    // This runs on every frame while the panel is open; the enabled flag makes it act only on the
    // first.
    if (!levelUp || levelUp->isLayerEnabled()) return;
    levelUp->enableLayer(true);
    levelUp->setVisible(true);
  };
  if (steps_.playerUpgradePending) return bringUp(kTagPlayerLevelUp);
  if (steps_.heroUpgradePending) return bringUp(kTagHeroLevelUp);
  // Only a failure panel waits here; once usable it stays so, whatever it does with itself later.
  steps_.panelStepActive = false;
  if (auto* panel = getChildByTag<ResultPanel>(kTagResultPanel); panel && !panel->isLayerEnabled()) {
    panel->enableLayer(true);
  }
}

}  // namespace tolvar
