#pragma once

#include <map>
#include <string>

#include "fight/fight_params.h"
#include "screens/campaign/arena/ranking_battle_model.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

/// The arena tab: the player's arena hero and standing, and the row of opponents beside them. Touching one starts a
/// ranking battle, hero against hero; when it is over the arena asks for its standing again.
class RankingBattleLayer : public Screen {
 public:
  static RankingBattleLayer* create() { return engine::makeWithInit<RankingBattleLayer>(); }
  bool init();

  void update(float dt) override;
  void updateCdTime(float dt);

  void menuSelectedHeroMenuItemCallback();
  void menuIncreaseMenuItemCallback();
  void menuupdateMenuItemCallback();
  void menuFightWithPlayerMenuItemCallback(engine::Object* sender);
  void menuFightYESMenuItemCallback();
  void menuFightNOMenuItemCallback();
  void menuIncreaseYESMenuItemCallback();
  void menuIncreaseNOMenuItemCallback();
  /// Paid clearing of the cool-down; no button leads here.
  void menuUpdateRightNowMenuItemCallback();
  /// No button leads here either: the container's back button closes the arena.
  void menubackMenuItemCallback();

  void LoadInfoPlayerHeroListCallback(int result, engine::Dictionary* heroes);
  void GetRankBattleCallback(int result, engine::Dictionary* standing, engine::Array* left, engine::Array* right,
                             HeroState* hero);
  void RankBattleAddBattleCountCallback(int result);
  void RankBattleStartCallback(int result, const std::string& token, HeroState* mine, HeroState* enemy,
                               int heroComboRate, int soldierComboRate);
  void RankBattleClearCdTimeCallback(int result);
  void GetGeneralCallback(int result, HeroState* hero);

  void callServer_doGetRankBattle();
  /// "01:02:05".
  static std::string getTimeFormat(int seconds);
  void setBusy(bool busy) override { setLiteLoadingBarVisible(busy); }

 private:
  void handleUpdate(int code) override;
  void handleFailure(int result) override;

  void _setAllPlayerHeroMsg();
  void _setOnePlayerHeroMsg(const engine::Dictionary* entry, float x, float y, float scale, int tag, bool touchable,
                            float factor);
  void _updateAllPlayerHeroRanking();
  void _updateMyHeroInfo();
  void _updateCurStateMsg();
  void _updateCdTime();
  void _updateBattleCountRemain();
  void _setLabel(int tag, const std::string& text, engine::Color3 colour = engine::kWhite);
  void _setLabel(int tag, int number, engine::Color3 colour = engine::kWhite);
  void _setBMF(int tag, int number);
  void _setSprite(int tag, const std::string& frame, bool visible = true);
  /// Every show and hide of the busy indicator passes here.
  void setLiteLoadingBarVisible(bool visible) { Screen::setBusy(visible); }
  /// The text, or the error tip of `result` when it is empty.
  void showSimpleTipDialog(const std::string& text, int result);
  void enterFight();

  std::map<int, int> playerIds_;
  std::map<int, int> heroIds_;
  engine::Retained<FightParams> fight_;
  int leftCount_ = 0;
  int touchedIndex_ = 0;

  engine::Retained<engine::Dictionary> heroes_;
  engine::Retained<engine::Dictionary> standing_;
  engine::Retained<engine::Array> left_;
  engine::Retained<engine::Array> right_;
  engine::Retained<HeroState> hero_;
  engine::Retained<HeroState> myFighter_;
  engine::Retained<HeroState> enemyFighter_;
  engine::Retained<HeroState> enemyHero_;
  std::string token_;
  int heroComboRate_ = 0;
  int soldierComboRate_ = 0;
};

}  // namespace tolvar
