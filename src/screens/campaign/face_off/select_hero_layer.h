#pragma once

#include "data/occupy_state.h"
#include "fight/fight_params.h"
#include "screens/campaign/face_off/clash_view.h"
#include "screens/campaign/face_off/face_off.h"

namespace tolvar {

/// The face-off before a fight with a player, with the army at the gate or with a level of the tower.
class SelectHeroLayer : public Screen {
 public:
  SelectHeroLayer(HeroState* enemyHero, FriendState* enemy, engine::Dictionary* heroes, FightType type,
                  const OccupyState* occupation, int towerLevel);
  /// What the kind of fight has no use for may be null.
  static SelectHeroLayer* create(HeroState* enemyHero, FriendState* enemy, engine::Dictionary* heroes, FightType type,
                                 const OccupyState* occupation, int towerLevel) {
    return engine::make<SelectHeroLayer>(enemyHero, enemy, heroes, type, occupation, towerLevel);
  }

  bool getIsRevenge() const { return isRevenge_; }
  void setIsRevenge(bool revenge) { isRevenge_ = revenge; }
  /// The fight replaces the running scene, which is the last fight's, instead of being pushed on it.
  bool getIsReplaceScene() const { return isReplaceScene_; }
  void setIsReplaceScene(bool replace) { isReplaceScene_ = replace; }
  /// Another chance at the tower's level is bought before it starts.
  bool getIsFightAgain() const { return isFightAgain_; }
  void setIsFightAgain(bool again) { isFightAgain_ = again; }

  void update(float dt) override;

 private:
  bool isAgainstPlayer() const { return type_ == FightType::Player || type_ == FightType::PlayerOther; }
  std::string towerTitle() const;
  ClashView::Enemy describeEnemy() const;
  void addMenu();
  void addAttackButtons(const OccupyState* occupation);
  HeroState* chosenHero() const;
  /// The same, with a tip when there is none.
  HeroState* requireHero();
  void changeHeroInfo();

  void openHeroScreen();
  void heroScreenClosed();
  void reloadHeroes();
  void recover();

  void startPressed();
  void attack(FightType type);
  void checkBag();
  void checkTowerBag();
  void checkHealth();
  void requestStart();
  void startArrived(int result, PlayerState* player, engine::Dictionary* statuses, HeroState* hero,
                    HeroState* enemyHero, engine::Array* phalanxes, engine::Array* enemyPhalanxes, int fightId,
                    int effect, int heroComboRate, int soldierComboRate);
  void requestTutorialFight();
  void enterFight();
  void handleUpdate(int code) override;

  Layout layout_;
  engine::Retained<HeroState> enemyHero_;
  engine::Retained<FriendState> enemy_;
  engine::Retained<engine::Dictionary> heroes_;
  FightType type_;
  int towerLevel_;
  bool isRevenge_ = false;
  bool isReplaceScene_ = false;
  bool isFightAgain_ = false;

  engine::Menu* menu_ = nullptr;
  ClashView view_;
  HeroEditing editing_;
  FastRecovery recovery_;
  engine::Retained<FightParams> fight_;
};

}  // namespace tolvar
