#pragma once

#include "data/hero_state.h"
#include "data/occupy_state.h"
#include "data/player_state.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

/// Gathers what the hero selection needs before an attack on another player. A member of the screen that attacks, which
/// is busy meanwhile and then gets either `readyCode` or one failure. Every beginning starts from nothing.
class AttackPreparation {
 public:
  AttackPreparation(Screen& screen, int readyCode) : screen_(screen), readyCode_(readyCode) {}

  /// Also asks the server which hero defends the city.
  void begin(FriendState* target) { request(target, nullptr, true); }
  /// For a caller that knows the defender, or leaves them unknown with null.
  void beginAgainst(FriendState* target, HeroState* defender) { request(target, defender, false); }

  /// For when `readyCode` has come.
  engine::Node* createHeroSelection() const;
  /// The same for striking back at the target.
  engine::Node* createRevenge() const;

 private:
  void request(FriendState* target, HeroState* defender, bool detect);
  // Each keeps one reply's data for the join, which has already checked its result.
  void loadInfoPlayerHeroListCallback(engine::Dictionary* heroes) { gathered_.myHeroes = heroes; }
  void getDetectHeroCallback(HeroState* hero) { gathered_.defendingHero = hero; }
  void getOccupyInfoCallback(OccupyState* summary, int /*unused*/) { gathered_.myOccupyState = summary; }

  Screen& screen_;
  int readyCode_;
  ReplyJoin replies_;
  engine::Retained<FriendState> target_;
  /// What the hero selection is made from: the target's defender, and the player's own heroes and occupation.
  struct Gathered {
    engine::Retained<HeroState> defendingHero;
    engine::Retained<engine::Dictionary> myHeroes;
    engine::Retained<OccupyState> myOccupyState;
  } gathered_;
};

}  // namespace tolvar
