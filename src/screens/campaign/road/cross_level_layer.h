#pragma once

#include "screens/campaign/road/battle_model.h"
#include "screens/campaign/road/city_road.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

/// The map of the campaign's current battle. A first tap on a city tells its story, a second faces its defender.
class CrossLevelLayer : public Screen {
 public:
  CrossLevelLayer();
  static CrossLevelLayer* create() { return engine::make<CrossLevelLayer>(); }

  /// Enables the buttons and cities of the map on the running scene, if there is one.
  static void enableMenuOfShownMap();

  /// Reveals the cities as if every one had been won.
  void testWin();

  void update(float dt) override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void cleanup() override;

 private:
  using Ending = void (CrossLevelLayer::*)(engine::Node* dialogue);

  void addMenu(const Layout& layout);
  engine::Node* playDialogue(int wordId, Ending ending, int z = 0);
  // The ends of the battle's opening, a city's story and a city's victory.
  void Dialog_Done_CallFuncN(engine::Node* dialogue);
  void CallFunNCallback1(engine::Node* dialogue);
  void CallFunNCallback2(engine::Node* dialogue);
  // Nothing uses these: they switch the map's touches off and on.
  void CallFunction1() { setTouchEnabled(false); }
  void CallFunction2() { setTouchEnabled(true); }

  void menuFightCallback(const CityRoad::City& city);
  void requestDefence();
  void GetBattleFightInfo(HeroState* defender, NPCState* defence);
  void _ShowBattleCityIntroduce(bool show);
  void menuIsOpenIntroduceCallback();
  void menuBackCallback();
  void GetBattleInfo(int result, engine::Dictionary* battles);
  void BackMainCityCallback();

  void handleUpdate(int code) override;
  void handleFailure(int result) override;
  void openCampaignScreen();
  void openPreFightScreen();
  void reloadGrades();
  void applyGrades();
  void announceNextBattle();

  CityRoad road_;
  engine::Menu* menu_ = nullptr;
  engine::MenuItem* storySwitch_ = nullptr;
  engine::Node* introduction_;
  engine::Node* introductionBackground_;
  engine::Label* introductionText_;
  /// The opening dialogue or the pre-fight screen; the menu stays disabled while it is up.
  engine::Retained<engine::Node> cover_;

  ReplyJoin defenceReplies_;
  engine::Retained<HeroState> defender_;
  engine::Retained<NPCState> defence_;
  engine::Retained<engine::Dictionary> heroes_;
  engine::Retained<engine::Dictionary> battles_;
  engine::Retained<engine::Dictionary> cities_;
  int progress_ = 0;
};

}  // namespace tolvar
