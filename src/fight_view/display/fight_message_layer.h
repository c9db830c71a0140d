#pragma once

#include <optional>

#include "data/settlement_state.h"
#include "fight/fight_state.h"
#include "fight_view/display/command_bar.h"
#include "fight_view/display/global_state_row.h"
#include "fight_view/display/skill_bar.h"
#include "fight_view/subscription.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

class LevelUpPanel;
class ResultPanel;

/// The display over the field: the hero, its skills, the army's orders and both sides' numbers. When the fight is
/// decided it has the server settle it, and opens the result panel.
class FightMessageLayer : public Screen, public FightUnitListener, public FightStateListener {
 public:
  /// Null without the fight, the player's hero or the layout.
  static FightMessageLayer* create(FightState* fight, FightHero* hero);

  void update(float dt) override;
  bool onTouchBegan(const engine::Touch& touch) override { return touchBegan(touch); }
  void onTouchMoved(const engine::Touch& touch) override { touchMoved(touch); }
  void onTouchEnded(const engine::Touch& touch) override { touchEnded(touch); }
  /// Keeps touches on the tool bar from the field.
  bool touchBegan(const engine::Touch& touch) { return toolBar_->containsWorldPoint(touch.location); }
  void touchMoved(const engine::Touch&) {}
  void touchEnded(const engine::Touch&) {}

  /// The field follows the hero again.
  void portraitCallback() { fightState_->setIsSceneFollowHero(true); }

  void addHpFightUnitHandler(FightUnit*, int, bool, bool) override { showHeroBars(); }
  void addSpFightHeroHandler(FightUnit*, int) override { showHeroBars(); }
  void dieFightUnitHandler(FightUnit*) override { skillBar_->greyOut(); }

  void addSkillHandler(Skill* skill) override { skillBar_->markCast(skill); }
  void enterSelectTargetModeHandler() override { skillBar_->markAimed(fightState_->getSelectedSkill()); }
  void exitSelectTargetModeHandler() override { skillBar_->unmark(); }
  void setPromptMessageHandler(const std::string& text) override;
  void setFightDefianceStageHandler(FightDefianceStage stage) override;
  void changeSoldierCountHandler() override;
  void addFightGlobalStateHandler(FightUnitSideType side, int id) override;
  void removeFightGlobalStateHandler(FightUnitSideType side, int id) override;
  void winHandler() override { announceOutcome(FightParams::kWon); }
  void loseHandler() override { announceOutcome(FightParams::kLost); }

  // Have the server settle a won or a lost fight.
  void addVictoryLayerCallback() { settle(FightParams::kWon); }
  void addFailLayerCallback() { settle(FightParams::kLost); }

  // The settlement's replies, by the kind of fight.
  void fightFinishedCallback(int code, FightSettlementState* settlement);
  void battleFinishedCallback(int code, BattleSettlementState* settlement);
  void npcFightFinishedCallback(int code, NpcFightSettlementState* settlement);
  void rankBattleFinishedCallback(int code);
  void askTripodFinishedCallback(int code, AskTripodSettlementState* settlement);
  void skyLevelFinishedCallback(int code, SkyLevelSettlementState* settlement);

  // A level-up panel was closed.
  void fightPlayerUpgradeLayerCallback();
  void fightHeroUpgradeLayerCallback();

  // For a button that leaves the fight and for one that rests; the display has neither at present.
  void exitCallback();
  void skillCountdownCallback(Node* item);

 private:
  enum Tag {
    kTagHeroName = 2,
    kTagHpBar,
    kTagHp,
    kTagSpBar,
    kTagSp,
    kTagToolBar,
    kTagOffenceCount,
    kTagDefenceCount,
    kTagMenu,
    kTagPrompt = 25,
    kTagResultPanel = 32,
    kTagPlayerLevelUp,
    kTagHeroLevelUp,
    kTagBusy = 104,
    kTagToast,
  };
  enum ZOrder { kPortraitFrameZ = 11, kOutcomeZ = 20, kResultPanelZ = 25, kLevelUpZ, kFeedbackZ = 100 };
  enum Update { kSettled = 1 };
  static constexpr int kRetries = 3;

  /// A bar with its "value/maximum".
  struct Gauge {
    CommonBarNode* bar = nullptr;
    engine::Label* label = nullptr;

    void show(int value, int maximum) const;
  };

  bool initWithParams(FightState* fight, FightHero* hero);
  void addHero();
  void addArmies();
  void showHeroBars();
  void announceOutcome(int outcome);

  // fight_settlement.cpp
  void settle(int result);
  /// The starter's answer.
  int sendSettlement(int result);
  template <class Record>
  void keepSettlement(int code, engine::Retained<Record>& field, Record* settlement);
  void handleUpdate(int code) override;
  void handleFailure(int result) override;
  /// A settlement's result code has come back: open its panels, send it again, or leave the fight.
  void resultArrived(int resultCode);
  template <class Record>
  void openPanels(Record* settlement);
  /// The player's level-up comes first, then the hero's, then the failure panel.
  void stepPanels();
  void closeLevelUp(Tag tag, bool& pending);

  Layout layout_{"FightMessageLayerUIConfig.xml", "FightMessageLayer"};
  Subscription<FightState, FightStateListener> fightState_{this};
  Subscription<FightHero, FightUnitListener> hero_{this};

  Node* toolBar_ = nullptr;
  engine::Menu* menu_ = nullptr;
  Gauge hp_;
  Gauge sp_;
  engine::Label* offenceCount_ = nullptr;
  engine::Label* defenceCount_ = nullptr;
  SimpleTipDialog* prompts_ = nullptr;
  std::optional<SkillBar> skillBar_;
  std::optional<CommandBar> commandBar_;
  std::optional<GlobalStateRow> globalStates_;

  int outcome_ = FightParams::kUndecided;
  int retriesLeft_ = kRetries;

  /// The record of the settlement that arrived; a ranking battle's brings none.
  struct Settlements {
    engine::Retained<FightSettlementState> fightSettlement;
    engine::Retained<BattleSettlementState> battleSettlement;
    engine::Retained<NpcFightSettlementState> npcFightSettlement;
    engine::Retained<AskTripodSettlementState> askTripodSettlement;
    engine::Retained<SkyLevelSettlementState> skyLevelSettlement;
  } settlements_;

  /// Which panels still wait for their turn.
  struct PanelSteps {
    bool panelStepActive = false;
    bool playerUpgradePending = false;
    bool heroUpgradePending = false;
  } steps_;
};

}  // namespace tolvar
