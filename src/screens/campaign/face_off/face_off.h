// What every screen does that sets the player's hero against an enemy before a fight.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/campaign_state.h"
#include "data/hero_state.h"
#include "data/player_state.h"
#include "engine/base/array.h"
#include "net/request_types.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

/// The heroes that may fight, in the dictionary's order. It may be null.
std::vector<HeroState*> freeHeroes(const engine::Dictionary* heroes);
/// The hero who fought last if that one is free, else the first free one, else null.
HeroState* preferredHero(const engine::Dictionary* heroes);
void rememberFightingHero(int heroId);

std::string foodCostText(const HeroState& hero);
HeroFormation formationOf(const NPCState& defence);
/// One `SoldierPhalanxState` for each cell.
engine::Array* phalanxesOf(int heroId, const HeroFormation& formation);

void addVersusSign(const Layout& layout, engine::Node* screen);
void playStartSound();

/// Heals a hero and refills the formation in one request.
class FastRecovery {
 public:
  /// Language keys by the reply's state, 1 to 3; the first is for any other, and may be null.
  using Keys = std::array<const char*, 4>;

  /// Has the screen, which owns this, wait for `code`.
  void request(Screen& screen, int code, const HeroState& hero);
  /// Keeps what the recovery did to the soldiers and to the hero, and hands the result to the screen.
  void FastRecoverCallback(int result, int soldierResult, int heroResult);
  std::string tip(const std::string& section, const Keys& soldierKeys, const Keys& heroKeys) const;
  /// The tip in the words of the pre-fight screens of the campaign and the conquest.
  std::string preFightTip() const;

 private:
  Screen* screen_ = nullptr;
  int code_ = 0;
  int soldierState_ = 0;
  int heroState_ = 0;
};

/// Loads what the hero screen needs, and opens it.
class HeroEditing {
 public:
  /// Has the screen, which owns this, wait for `code`. The heroes are loaded too unless they are given.
  void load(Screen& screen, int code, engine::Dictionary* heroes = nullptr);
  /// Adds the hero screen to the running scene; null when there is none.
  engine::Node* open(int z, engine::Callback<engine::Object*> closed) const;

 private:
  // The loads' replies, each keeping its data for the join, which has checked its result.
  void loadInfoPlayerHeroListCallback(engine::Dictionary* heroes) { heroes_ = heroes; }
  void loadInfoPlayerSoldierList(SoldierCounts* soldiers) { soldiers_ = soldiers; }
  void loadInfoPlayerCallback(PlayerState* player) { player_ = player; }
  void loadInfoPlayerPhalanxCallback(PhalanxMap* formations) { formations_ = formations; }

  ReplyJoin replies_;
  engine::Retained<engine::Dictionary> heroes_;
  engine::Retained<PlayerState> player_;
  SoldierCounts* soldiers_ = nullptr;
  PhalanxMap* formations_ = nullptr;
};

}  // namespace tolvar
