#pragma once

#include <string>

#include "screens/common/kit/screen.h"

namespace engine {
class Dictionary;
}

namespace tolvar {

class AskTripodSettlementState;
class BattleSettlementState;
class FightParams;
class FightSettlementState;
class FightState;
class HeroState;
class NpcFightSettlementState;
class SkyLevelSettlementState;

/// What the victory and the failure panel have in common: the menu, the way out, and the pieces that both show.
class ResultPanel : public Screen {
 public:
  /// Enables or disables the panel's menu.
  void enableLayer(bool enabled);
  bool isLayerEnabled() const { return enabled_; }
  /// The reply of `loadHeroes`.
  void loadInfoPlayerHeroList(int result, engine::Dictionary* heroes);

 protected:
  /// False for a null fight.
  bool keepFight(FightState* fight);
  FightParams& params() const { return *params_; }

  /// Pops the fight scene, once however often it is asked.
  void leave();
  /// Reloads the heroes and posts `code`, on which `openTowerSelection` can follow.
  void loadHeroes(int code);
  void openTowerSelection(int level, bool fightAgain, int tag);

  /// The title and the nine-slices `prefix`, `prefix`2 and so on.
  void addFrame(const Layout& layout, const std::string& prefix, int sliceCount);
  void addMenu(const Layout& layout);
  /// A button whose caption is the panel's child, not its own.
  void addButton(const Layout& layout, const char* item, int tag, const char* caption, const char* key,
                 engine::MenuCallback callback);
  /// The entries "spr<owner>HeroHead" and the rest; gives the name's label. `owner` is "" or "My".
  engine::Label* addHero(const Layout& layout, const std::string& owner, const HeroState& hero, bool withShade,
                         std::optional<int> nameTag = {});
  void addWords(const Layout& layout, const std::string& words);
  /// One of the texts `prefix`0 to `prefix`<count - 1>.
  static std::string randomWords(const Layout& layout, const std::string& prefix, int count);
  /// The caption `name`Text and the value `name`; gives the value's label.
  engine::Label* addGain(const Layout& layout, const std::string& name, const char* key, int value, int z = 1,
                         std::optional<int> tag = {});
  /// Gives the name's label.
  engine::Label* addItem(const Layout& layout, int itemId);
  void addAppraisal(const Layout& layout, int grade);
  void addConquestGains(const Layout& layout, const AskTripodSettlementState& settlement);

  engine::Menu* menu_ = nullptr;

 private:
  engine::Retained<FightState> fight_;
  engine::Retained<FightParams> params_;
  engine::Retained<engine::Dictionary> heroes_;
  int heroesCode_ = 0;
  bool enabled_ = true;
  bool left_ = false;
};

}  // namespace tolvar
