#pragma once

#include <optional>
#include <vector>

#include "fight_view/panels/card_lottery.h"
#include "fight_view/panels/result_panel.h"

namespace tolvar {

class LotterySettlementState;
class PlayerState;
struct LevelUps;

/// The panel that closes a won fight. Each `create` gives null for a null fight.
class FightVictoryLayer : public ResultPanel {
 public:
  // With the card lottery; the gains are paid when the player confirms.
  static FightVictoryLayer* create(FightState* fight);
  static FightVictoryLayer* create(FightState* fight, FightSettlementState* settlement);
  static FightVictoryLayer* create(FightState* fight, BattleSettlementState* settlement);
  // These only show what has been paid.
  static FightVictoryLayer* create(FightState* fight, NpcFightSettlementState* settlement);
  static FightVictoryLayer* create(FightState* fight, AskTripodSettlementState* settlement);
  static FightVictoryLayer* create(FightState* fight, SkyLevelSettlementState* settlement);

  void update(float dt) override;
  /// Takes the cash from a reloaded player record. The panel itself asks for the cash alone.
  void loadInfoPlayerCallback(int result, const PlayerState* player);

  // The replies; the confirmations' records replace those of the settlement.
  void fightFinishedConfirmCallback(int code, FightSettlementState* settlement);
  void battleFinishedConfirmCallback(int code, BattleSettlementState* settlement);
  void refreshFightLotteryCallback(int code, int reward, int refreshCost, int cash);
  void getMoneyPackInfoCallback(int code, const std::vector<int>& packIds, const std::vector<int>& packMoney,
                                const std::vector<double>& packPrices, bool isFirstPay);
  void getMoneyCallback(int code, int cash);

  // Queued for the next frame, as the workers' replies are.
  void fightPlayerUpgradeLayerCallback() { slot().post({kPlayerLevelUpClosed}); }
  void fightHeroUpgradeLayerCallback() { slot().post({kHeroLevelUpClosed}); }
  void itemMoveDoneCallback() { slot().post({kMarkerStepped}); }
  void itemMoveEndCallback() { slot().post({kRunEnded}); }

  /// 1 for a fight against a player, 2 for a campaign battle: the lottery's kind of fight.
  int getSettlementKind() const { return settlementKind_; }
  /// The level-up panels still open after the confirmation.
  int getOpenLevelUpPanels() const { return openLevelUpPanels_; }
  /// Whether the recharge dialog was open in the last frame.
  bool isRechargeOpen() const { return rechargeOpen_; }

 private:
  enum SettlementKind { kPlayerSettlement = 1, kCampaignSettlement = 2 };
  enum LayoutSet { kCommonSet, kPlayerSet, kCampaignSet, kNpcSet, kConquestSet, kTowerSet };
  enum Tag {
    kTagLeave = 2,
    kTagContinue = 3,
    kTagEnemyName = 8,
    kTagEnemyPortrait = 9,
    kTagLottery = 15,
    kTagLotteryAgain = 16,
    kTagLotteryCaption = 17,
    kTagRunPrice = 18,
    kTagSure = 19,
    kTagPlayerLevelUp = 20,
    kTagHeroLevelUp = 21,
    kTagPrestige = 22,
    kTagPlayerExp = 23,
    kTagHeroExp = 24,
    kTagFoodGained = 25,
    kTagMoney = 26,
    kTagRecharge = 27,
    kTagRechargeDialog = 28,
    kTagPlayerCash = 29,
    kTagSelection = 30,
    kTagBusy = 31,
    kTagToast = 32,
  };
  enum Update {
    kFightConfirmed = 1,
    kBattleConfirmed = 2,
    kRunBought = 3,
    kLeave = 4,
    kPlayerLevelUpClosed = 5,
    kHeroLevelUpClosed = 6,
    kMarkerStepped = 7,
    kRunEnded = 8,
    kPacksLoaded = 9,
    kCashLoaded = 10,
    kHeroesLoaded = 11,
  };
  /// A number on the panel that the prize multiplies.
  struct Gain {
    engine::Label* label;
    int value;
  };
  struct MoneyPacks {
    std::vector<int> packIds;
    std::vector<int> packMoney;
    std::vector<double> packPrices;
    bool isFirstPay = false;
  };

  static Layout layoutOf(LayoutSet set);
  static FightVictoryLayer* createEmpty(FightState* fight);
  void addFeedback();
  void menuItemCallback(engine::Object* item);
  void handleUpdate(int code) override;
  void handleFailure(int result) override;

  // victory_lottery.cpp
  void initWithParams();
  void initWithFightSettlementState(FightSettlementState* settlement);
  void initWithBattleSettlementState(BattleSettlementState* settlement);
  engine::Label* addPortrait(const std::string& side, const HeroState& hero, const std::string& name,
                             std::optional<int> groupTag = {}, std::optional<int> nameTag = {});
  void addPrizedGain(const Layout& layout, const char* name, const char* key, int value, int z, int tag);
  void showCash();
  void pressLottery();
  void startRun();
  void endRun();
  void buyRun();
  void confirmPrize();
  void showLevelUps(const LevelUps& panels);
  void closeLevelUp(Tag tag);
  void loadPacks();
  void loadCash();

  // victory_summaries.cpp
  void initWithNpcFightSettlementState(const NpcFightSettlementState& settlement);
  void initWithAskTripodSettlementState(const AskTripodSettlementState& settlement);
  void initWithSkyLevelSettlementState(const SkyLevelSettlementState& settlement);
  void addLeaveButton(const Layout& layout, const char* key);
  void addTowerExtra(const Layout& layout, int id, int number);
  void addTowerGains(const Layout& layout, const SkyLevelSettlementState& settlement);

  Layout layout_ = layoutOf(kCommonSet);
  std::optional<CardLottery> lottery_;
  engine::Retained<LotterySettlementState> drawn_;
  engine::Retained<FightSettlementState> fightSettlement_;
  engine::Retained<BattleSettlementState> battleSettlement_;
  std::vector<Gain> gains_;
  MoneyPacks packs_;
  engine::MenuItem* lotteryButton_ = nullptr;
  engine::MenuItem* sureButton_ = nullptr;
  engine::Label* lotteryCaption_ = nullptr;
  engine::Label* enemyName_ = nullptr;
  engine::Label* cashLine_ = nullptr;
  engine::Label* runPrice_ = nullptr;
  int cash_ = 0;
  int settlementKind_ = kPlayerSettlement;
  int openLevelUpPanels_ = 0;
  bool buyingRun_ = false;
  bool rechargeOpen_ = false;
};

}  // namespace tolvar
