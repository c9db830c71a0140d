#pragma once

#include <string>
#include <vector>

#include "screens/common/kit/layout.h"

namespace tolvar {

class BattleSettlementState;
class FightParams;
class FightSettlementState;
class HeroState;
class Skeleton;

/// A panel with one button that calls its owner, who removes it.
class LevelUpPanel : public engine::Layer {
 public:
  /// A flag by which the owner puts its panels in sequence; the panel itself never reads it.
  void enableLayer(bool enabled) { enabled_ = enabled; }
  bool isLayerEnabled() const { return enabled_; }
  /// The button: hands control back to the owner, who removes the panel.
  void menuCallback() { closed_(); }

 protected:
  /// False when the layout cannot be read.
  bool addFrame(const Layout& layout, engine::Callback<> closed);
  /// Last, over what the panel shows.
  void addButton(const Layout& layout);

 private:
  bool enabled_ = true;
  engine::Callback<> closed_;
};

/// Tells of the player's new level or rank.
class FightPlayerUpgradeLayer : public LevelUpPanel {
 public:
  static FightPlayerUpgradeLayer* create(const std::string& portraitFrameName, int oldLevel, int newLevel, int oldRank,
                                         int newRank, int salary, int buildLevelMax, engine::Callback<> closed);
};

/// Tells of a hero's new level, beside the hero in person.
class FightHeroUpgradeLayer : public LevelUpPanel {
 public:
  /// `hero` still holds the old values.
  static FightHeroUpgradeLayer* create(HeroState* hero, int newLevel, int newStr, int newInt, int newVit, int newLead,
                                       engine::Callback<> closed);

  /// The hero stands at ease after the cheer.
  void actionCallback() { play("stand_by", true); }

 private:
  void addFigure(HeroState* hero);
  void play(const char* animation, bool loop);

  Skeleton* figure_ = nullptr;
  std::string skeletonName_;
};

/// The panels that a settlement calls for, each null when nothing rose.
struct LevelUps {
  FightPlayerUpgradeLayer* player = nullptr;
  FightHeroUpgradeLayer* hero = nullptr;
};
LevelUps levelUpPanels(const FightParams& params, const FightSettlementState& settlement,
                       engine::Callback<> playerClosed, engine::Callback<> heroClosed);
LevelUps levelUpPanels(const FightParams& params, const BattleSettlementState& settlement,
                       engine::Callback<> playerClosed, engine::Callback<> heroClosed);

}  // namespace tolvar
