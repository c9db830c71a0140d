#pragma once

#include "data/city_defence.h"
#include "data/hero_state.h"
#include "data/player_state.h"
#include "screens/city/dialogs/building_dialog.h"

namespace tolvar {

/// The garrison: the city's defence, its reinforcement for coin, and the choice of the hero who defends it.
class GarrisonDialog : public BuildingDialog {
 public:
  GarrisonDialog(int palaceId, engine::Dictionary* heroes, PlayerState* player, CityDefence defence);
  static GarrisonDialog* create(int palaceId, engine::Dictionary* heroes, PlayerState* player, CityDefence defence,
                                int /*buildingLevel*/) {
    return engine::make<GarrisonDialog>(palaceId, heroes, player, defence);
  }

  /// Blue when `a` is the greater, red when it is the smaller, else black.
  static engine::Color3 changeColor(int a, int b);
  /// Shows the arrow in that colour, upside down when `a` is the greater; hides it when the two are equal.
  static void setArrowState(engine::Sprite* arrow, int a, int b);

 private:
  enum Update { kDefenderChanged = 2, kReinforced = 3, kDefenceLoaded = 4, kHeroesLoaded = 8 };

  void refreshHeroMenu();
  void addDefender(HeroState* hero);
  void addIdleHero(HeroState* hero);
  void heroCallback(engine::Object* item);
  void changeHeroInfo();
  void refreshCityDefence();

  void onButton(int tag) override;
  void loadCityDefence();
  void handleUpdate(int code) override;
  /// On the request's worker.
  void setBuildingHeroCallback(int result);
  void reinforceCityDefence(int result, int cityDefence);
  void loadCityDefenceCallback(int result, CityDefence defence);
  void loadInfoPlayerHeroCallback(int result, engine::Dictionary* heroes);

  engine::Retained<engine::Dictionary> heroes_;
  engine::Retained<PlayerState> player_;
  int palaceId_;
  CityDefence defence_;
  engine::Retained<HeroState> defender_;
  engine::Retained<HeroState> candidate_;

  ScrollMenu* list_;
  engine::MenuItem* changeButton_;
  engine::MenuItem* reinforceButton_;
  engine::Label* soldiers_;
  engine::Label* price_;
  CommonBarNode* bar_;
  engine::Label* strength_;
  engine::Label* bonus_;
  engine::Label* nameChange_;
  engine::Label* limitChange_;
  engine::Label* soldiersChange_;
};

}  // namespace tolvar
