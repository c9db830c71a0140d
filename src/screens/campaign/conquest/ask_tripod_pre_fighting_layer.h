#pragma once

#include "fight/fight_params.h"
#include "screens/campaign/face_off/face_off.h"

namespace tolvar {

/// Sets the player's hero against the protector of the state, and starts the fight for it.
class AskTripodPreFightingLayer : public Screen {
 public:
  static AskTripodPreFightingLayer* create() { return engine::makeWithInit<AskTripodPreFightingLayer>(); }
  bool init();

  void update(float dt) override;

  void FightStateStartCallback(int result, int openTimeRemain, int fightId, PlayerState* player,
                               engine::Dictionary* playerGlobalStates, HeroState* hero, engine::Array* phalanxes,
                               HeroState* otherHero, engine::Array* otherPhalanxes, int heroComboRate,
                               int soldierComboRate);
  /// The hero screen has closed: the heroes and the player are loaded again.
  void AfterCloseHeroLayerCallback();
  // The two replies of that reload: each keeps its data.
  void loadInfoPlayerHeroList2(engine::Dictionary* heroes) { heroes_ = heroes; }
  void loadInfoPlayerCallback2(PlayerState* player) { player_ = player; }

  /// What a refused start says while the state opens in `secondsToOpening`.
  static std::string notOpenText(int secondsToOpening);

 private:
  void buildBase(const Layout& layout);
  void buildOwnSide(const Layout& layout);
  void buildProtector(const Layout& layout);

  /// With `rechoose`, a chosen hero who is gone is replaced by the first free one.
  void showFood(bool rechoose);
  void showOwnHero();
  void start();
  void enterFight();
  void handleUpdate(int code) override;

  engine::Label* food_ = nullptr;
  engine::Sprite* heroIcon_ = nullptr;
  engine::Label* heroName_ = nullptr;
  engine::Label* playerName_ = nullptr;
  engine::Label* soldiers_ = nullptr;

  HeroEditing editing_;
  FastRecovery recovery_;
  ReplyJoin reloads_;
  engine::Retained<engine::Dictionary> heroes_;
  engine::Retained<PlayerState> player_;
  int openTimeRemain_ = 0;
  int fightId_ = 0;
  engine::Retained<PlayerState> fightPlayer_;
  engine::Retained<engine::Dictionary> statuses_;
  engine::Retained<HeroState> hero_;
  engine::Retained<engine::Array> phalanxes_;
  engine::Retained<HeroState> otherHero_;
  engine::Retained<engine::Array> otherPhalanxes_;
  int heroComboRate_ = 0;
  int soldierComboRate_ = 0;
  engine::Retained<FightParams> fight_;
};

}  // namespace tolvar
