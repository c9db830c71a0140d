#pragma once

#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

/// The arena's window: the arena tab, the weekly-award tab and the back button. It is the modal; its tabs take no
/// touches of their own.
class RankingBattleContainerLayer : public Screen {
 public:
  /// The arena model is filled already.
  static RankingBattleContainerLayer* create() { return engine::makeWithInit<RankingBattleContainerLayer>(); }
  bool init() { return Init(); }
  bool Init();

  void MenuRankingBattleMenuItemCallback();
  void MenuRankingBattleAwardCallback();
  void MenuBackMenuItemCallback();
  void CreateRankingBattleLayer();
  void CreateRankingBattleAwardLayer();
  void SelectedMenuItem(int tag, bool selected);
  /// Every show and hide of the busy indicator passes here.
  void SetLiteLoadingBarVisible(bool visible) { Screen::setBusy(visible); }
  void setBusy(bool busy) override { SetLiteLoadingBarVisible(busy); }
  void GetWeekRankBattleInfoCallback(int result, engine::Dictionary* week, engine::Array* entries);

 private:
  void handleUpdate(int code) override;
  void handleFailure(int result) override;

  int awardDataLoaded = 0;
  int currentTab_ = 0;
  engine::Menu* menu_ = nullptr;
  engine::Retained<engine::Dictionary> week_;
  engine::Retained<engine::Array> entries_;
};

/// The weekly award: the ten tiers, the week's leaders with the player, the countdown and the player's award.
class RankingBattleAwardLayer : public Screen {
 public:
  static RankingBattleAwardLayer* create() { return engine::makeWithInit<RankingBattleAwardLayer>(); }
  bool init() { return Init(); }
  bool Init();
  void SetDataDirty(bool dirty) { dataDirty = dirty; }

  void update(float dt) override;
  void UpdateCountDown(float dt) { UpdateCountDownLabel(); }
  void AwardMenuItemCallback();
  void GetWeekRankBattleAwardCallback(int result);
  void GetWeekRankBattleInfoCallback(int result, engine::Dictionary* week, engine::Array* entries);
  void setBusy(bool busy) override { SetLiteLoadingBarVisible(busy); }

 private:
  void handleUpdate(int code) override;

  void ShowAward();
  void UpdateBaseInfo();
  void SetAllPlayersMsg();
  void SetOnePlayerMsg(int index, float x, float y, float scale, int tag, float factor);
  void UpdateCountDownLabel();
  void SetAwardButtonEnableAndVisible(bool enabled);
  void SetLabel(int tag, const std::string& text, engine::Color3 colour = engine::kWhite);
  void SetLabel(int tag, int number, engine::Color3 colour = engine::kWhite);
  /// The tab's own labels are font labels, so nothing here calls this; the portraits' bitmap-font ranks are written
  /// as each portrait is built.
  void SetBMF(int tag, int number);
  /// Every show and hide of the busy indicator passes here.
  void SetLiteLoadingBarVisible(bool visible) { Screen::setBusy(visible); }

  bool dataDirty = true;
  engine::MenuItem* collect_ = nullptr;
  engine::Color3 pressedTint_ = engine::kWhite;
  engine::Retained<engine::Dictionary> week_;
  engine::Retained<engine::Array> entries_;
};

}  // namespace tolvar
