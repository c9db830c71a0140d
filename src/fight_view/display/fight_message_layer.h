#pragma once

#include <deque>
#include <functional>
#include <optional>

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
  /// Keeps touches on the tool bar from the field.
  bool onTouchBegan(const engine::Touch& touch) override { return toolBar_->containsWorldPoint(touch.location); }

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
  void settle();
  /// The starter's answer.
  int sendSettlement();
  template <class Record>
  auto settlementCallback();
  void handleUpdate(int code) override;
  void handleFailure(int result) override;
  template <class Record>
  void openPanels(Record* settlement);
  /// The player's level-up comes first, then the hero's, then the result panel.
  void stepPanels();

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
  /// Opens the panels of the settlement that arrived; empty when it brought no record.
  std::function<void()> showSettlement_;
  ResultPanel* waitingPanel_ = nullptr;
  std::deque<LevelUpPanel*> waitingLevelUps_;
};

}  // namespace tolvar
