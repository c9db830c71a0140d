#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/array.h"
#include "engine/base/object.h"
#include "fight/bullet_state.h"
#include "fight/fight.h"
#include "fight/fight_listeners.h"
#include "fight/fight_params.h"
#include "fight/listener_set.h"
#include "fight/retained_list.h"
#include "fight/skills/fight_global_state.h"
#include "fight/skills/skill.h"
#include "fight/units/fight_hero.h"
#include "fight/units/fight_phalanx.h"

namespace tolvar {

class FightController;
class FightMessage;

/// The stages of the opening that mean something to the rules.
namespace defiance_stage {
constexpr FightDefianceStage kOffenceTaunt = 2;
constexpr FightDefianceStage kDefenceTaunt = 5;
constexpr FightDefianceStage kLast = 8;
}  // namespace defiance_stage

/// The model of one running fight. It owns all that is on the field, runs the clock, hands ticks and
/// messages to its controller and reports every change.
class FightState final : public engine::Object, public Fight, public ListenerSet<FightStateListener> {
 public:
  static constexpr float kTickSeconds = 0.05F;

  /// Takes the fighters out of the two arrays. Null without the parameters or either side's hero. The
  /// controller runs the fight; without one, the shared standard controller does.
  static FightState* create(engine::Array* offenceUnits, engine::Array* defenceUnits, FightParams* params,
                            FightController* controller = nullptr);
  ~FightState() override;

  void run();
  void pause();
  bool isRunning() const { return running_; }
  void tick(float dt);
  int onMessage(FightMessage* message) override;

  FightStateValue getStateValue() const override { return value_; }
  bool isDecided() const { return value_ == FightStateValue::Won || value_ == FightStateValue::Lost; }
  FightDefianceStage getDefianceStage() const { return defianceStage_; }
  void setDefianceStage(FightDefianceStage stage);
  /// Ends the opening.
  void start();
  /// Seconds left of the opening stage; after the start, until the defence advances.
  float getCountdown() const { return countdown_; }
  void countdown(float dt) { countdown_ -= dt; }
  /// The first outcome stands: these answer whether they decided the fight.
  bool win();
  bool lose();

  /// A side's fighters, dead ones too: the hero, the phalanxes from the strongest kind down, the
  /// summon slot. This order is not the formation's.
  const FightUnits& unitsOf(FightUnitSideType side) const override { return sideOf(side).units; }
  /// The offence, then the defence.
  const FightUnits& allUnits() const override { return allUnits_; }
  FightUnit* unitInCell(FightUnitSideType side, int cell) const;
  FightHero* heroOf(FightUnitSideType side) const override { return sideOf(side).hero; }
  FightUnit* getSummonedUnit(FightUnitSideType side) const override;
  int aliveUnitCountOf(FightUnitSideType side) const;
  int soldierCountOf(FightUnitSideType side) const;
  /// Whether a living fighter touches the rectangle.
  bool isAnyoneIn(const engine::Rect& rect) const override;

  FightUnit* offenceUnitByIndex(int i) const { return retained_list::at(unitsOf(kOffence), i); }
  FightUnit* deffenceUnitByIndex(int i) const { return retained_list::at(unitsOf(kDefence), i); }
  FightUnit* offenceUnitByPosIndex(int cell) const { return unitInCell(kOffence, cell); }
  FightUnit* deffenceUnitByPosIndex(int cell) const { return unitInCell(kDefence, cell); }
  int getOffenceUnitCount() const { return static_cast<int>(unitsOf(kOffence).size()); }
  int getDeffenceUnitCount() const { return static_cast<int>(unitsOf(kDefence).size()); }
  int getAliveOffenceUnitCount() const { return aliveUnitCountOf(kOffence); }
  int getAliveDeffenceUnitCount() const { return aliveUnitCountOf(kDefence); }
  int getOffenceCurrentSoldierCount() const { return soldierCountOf(kOffence); }
  int getDeffenceCurrentSoldierCount() const { return soldierCountOf(kDefence); }

  FightUnit* getSelectedUnit() const { return selectedUnit_; }
  /// Selecting the selected fighter deselects it.
  void select(FightUnit* unit);

  void addSkill(Skill* skill) override;
  void removeSkill(Skill* skill);
  int getSkillCount() const { return static_cast<int>(skills_.size()); }
  Skill* skillByIndex(int i) const { return retained_list::at(skills_, i); }
  /// The skill that waits, or last waited, for a target.
  Skill* getSelectedSkill() const override { return selectedSkill_; }
  void selectSkill(Skill* skill) override { selectedSkill_ = skill; }
  void enterSelectTargetMode() override;
  void exitSelectTargetMode() override;

  /// The hero's skill ids without its empty slots.
  const std::vector<int>& getVecSkillId(FightUnitSideType side) const override { return sideOf(side).skillIds; }
  /// The player's skill bar. Outside it the id is 0 and nothing cools down.
  int getSkillIdByMenuIndex(int i) const;
  /// The percent of the cooldown that is left.
  int getSkillCountdown(int i) const override;
  void resetSkillCountdown(int i);
  void countdownSkill(float dt);

  void addBullet(BulletState* bullet);
  void removeBullet(BulletState* bullet);
  int getBulletCount() const { return static_cast<int>(bullets_.size()); }
  BulletState* bulletByIndex(int i) const { return retained_list::at(bullets_, i); }

  /// States do not stack: adding one that the side holds does nothing.
  void addFightGlobalState(FightUnitSideType side, int id, int value);
  void removeFightGlobalState(FightUnitSideType side, int id);
  bool hasFightGlobalState(FightUnitSideType side, int id) const override {
    return fightGlobalStateById(side, id) != nullptr;
  }
  FightGlobalState* fightGlobalStateById(FightUnitSideType side, int id) const;
  int getFightGlobalStateCount(FightUnitSideType side) const {
    return static_cast<int>(sideOf(side).globalStates.size());
  }
  std::vector<int> keysOfFightGlobalState(FightUnitSideType side) const;
  void effectFightGlobalStateToFightUnit(FightUnit* unit) override;

  /// Set once an advancing fighter has no enemy ahead; the side then hunts the nearest one.
  bool getForwardFlag(FightUnitSideType side) const override { return sideOf(side).forwardFlag; }
  void setForwardFlag(FightUnitSideType side, bool flag) override { sideOf(side).forwardFlag = flag; }
  bool getSummonedForwardFlag(FightUnitSideType side) const override { return sideOf(side).summonedForwardFlag; }
  void setSummonedForwardFlag(FightUnitSideType side, bool flag) override { sideOf(side).summonedForwardFlag = flag; }
  bool canPlayerMoveScene() const { return canPlayerMoveScene_; }
  void setCanPlayerMoveScene(bool can) { canPlayerMoveScene_ = can; }
  bool isSceneFollowHero() const { return sceneFollowsHero_; }
  void setIsSceneFollowHero(bool follows) { sceneFollowsHero_ = follows; }

  FightParams* fightParams() const { return params_; }
  FightType getFightType() const { return params_->getFightType(); }
  int getPlayerId() const;
  int getFightId() const { return params_->getFightUuid(); }
  int getCityId() const { return params_->getCityId(); }
  int getAIHeroComboRate() const override { return params_->getAIHeroComboRate(); }
  int getAISoldierComboRate() const override { return params_->getAISoldierComboRate(); }

  void setPromptMessage(const std::string& text) override {
    report(&FightStateListener::setPromptMessageHandler, text);
  }
  void changeSoldierCount() { report(&FightStateListener::changeSoldierCountHandler); }
  void moveScene(engine::Point point, float duration) {
    report(&FightStateListener::moveSceneHandler, point, duration);
  }
  void setHeroWord(bool show, engine::Point point, const std::string& picture, const std::string& text,
                   bool bubbleLeft) {
    report(&FightStateListener::setHeroWordHandler, show, point, picture, text, bubbleLeft);
  }
  void setInputTip(bool show, const std::string& text, engine::Point point, bool flipped, engine::Point clickPoint) {
    report(&FightStateListener::setInputTipHandler, show, text, point, flipped, clickPoint);
  }
  void setMoveTip(bool show) { report(&FightStateListener::setMoveTipHandler, show); }

 private:
  static constexpr FightUnitSideType kOffence = FightUnitSideType::Offence;
  static constexpr FightUnitSideType kDefence = FightUnitSideType::Defence;

  struct Side {
    FightUnits units;
    FightHero* hero = nullptr;
    std::vector<int> skillIds;
    retained_list::List<FightGlobalState> globalStates;
    bool forwardFlag = false;
    bool summonedForwardFlag = false;
  };

  Side& sideOf(FightUnitSideType side) { return sides_[side == kOffence ? 0 : 1]; }
  const Side& sideOf(FightUnitSideType side) const { return sides_[side == kOffence ? 0 : 1]; }
  bool initWithParams(engine::Array* offenceUnits, engine::Array* defenceUnits, FightParams* params,
                      FightController* controller);
  void enlist(FightUnitSideType side, engine::Array& units);
  void learnSkills(FightUnitSideType side);
  void addDefenceBonus();
  bool changeValue(FightStateValue value);

  FightController* controller_ = nullptr;
  engine::Retained<FightParams> params_;
  bool running_ = false;
  FightStateValue value_ = FightStateValue::None;
  FightDefianceStage defianceStage_ = 0;
  float countdown_ = 0;
  std::array<Side, 2> sides_;
  FightUnits allUnits_;
  retained_list::List<Skill> skills_;
  retained_list::List<BulletState> bullets_;
  FightUnit* selectedUnit_ = nullptr;
  engine::Retained<Skill> selectedSkill_;
  std::vector<float> skillCountdowns_;
  bool canPlayerMoveScene_ = true;
  bool sceneFollowsHero_ = true;
};

}  // namespace tolvar
