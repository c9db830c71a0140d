#include "screens/city/building_doors.h"

#include "data/ids.h"
#include "data/language_mgr.h"
#include "data/rules/city_rules.h"
#include "net/game_state.h"
#include "screens/city/building_menu.h"
#include "screens/city/city_texts.h"
#include "screens/city/city_view.h"
#include "screens/city/main_game_layer.h"
#include "screens/common/routes.h"
#include "screens/common/tutorial/new_player_model.h"
#include "screens/common/tutorial/tutorial.h"
#include "ui/dialogs/confirm_dialog.h"

namespace tolvar {
namespace {

using namespace building_id;
using namespace city_code;
using engine::Dictionary;
using std::to_string;

/// A levy of coin or of food. The two requests number them differently.
struct Levy {
  int quoteType;
  int levyType;
  const char* picture;
  const char* titleKey;
  engine::Point amountOffset;
};

constexpr Levy kCoinLevy{1, 2, "u_01_05.png", "tipDialogTitle1", {0, 0}};
constexpr Levy kFoodLevy{2, 3, "u_01_04.png", "tipDialogTitle2", {4, 3}};

const Levy& levyOf(const BuildingState& building) { return building.getId() == kMarket ? kCoinLevy : kFoodLevy; }
GameState& server() { return *GameState::shareState(); }

}  // namespace

BuildingState* BuildingDoors::selected() const { return city_.buildingMenu().selected(); }

void BuildingDoors::enter() {
  switch (selected()->getId()) {
    case kPalace:
      return askToLiberate();
    case kMarket:
    case kFarm:
      return quoteLevy();
    case kInfantryBarracks:
    case kArcherBarracks:
    case kCavalryBarracks:
      return loadPlayer();
    case kTrainingGround: {
      const auto keep = [this](SoldierCounts* counts) { city_.state().soldierCounts = counts; };
      return city_.awaitReply(server().doLoadInfoPlayerSoldierList(&city_, city_.keeping(keep, kSoldiersLoaded)));
    }
    case kTavern:
    case kWall:
      return loadHeroes();
    case kAcademy:
      return loadItems();
    case kArmyFlag: {
      const auto keep = [this](BuildingState* flag) { flag_ = flag; };
      return city_.awaitReply(
          server().doLoadInfoBuilding(selected()->getUuid(), &city_, city_.keeping(keep, kBuildingLoaded)));
    }
    case kHospital:
      return harvestSelected();
  }
}

void BuildingDoors::handle(int code) {
  if (!selected()) return;
  CityState& state = city_.state();
  switch (code) {
    case kBuildingLoaded:
      return city_.openCentred(routes().armyFlag(server().getPlayerId(), flag_));
    case kHarvested:
      return afterHarvest();
    case kSoldiersLoaded:
      return loadPlayer();
    case kPlayerLoaded:
      city_.refreshPlayerInfo();
      return openBarracks();
    case kHeroesLoaded:
      return afterHeroes();
    case kDefenceForGarrison: {
      const BuildingState* palace = state.firstOfKind(kPalace);
      return city_.openCentred(
          routes().garrison(palace ? palace->getUuid() : 0, heroes_, state.player, defence_, selected()->getLv()));
    }
    case kItemsLoaded:
      return city_.openCentred(routes().academy(selected(), state.player, items_, equipment_, treasures_));
    case kLevyQuoted:
      return askToLevy();
    case kLevyConfirmed:
      return levy();
    case kLevied:
      city_.refreshPlayerInfo();
      return city_.showTip(cityText("levySuccess"));
    case kLiberationConfirmed:
      city_.closeQuestion();
      return city_.awaitReply(server().doLiberate(server().getPlayerId(), false, &city_, city_.replyWith(kLiberated)));
    case kLiberated:
      return showLiberated();
  }
}

void BuildingDoors::loadPlayer() {
  city_.awaitReply(server().doLoadInfoPlayer(&city_, city_.keeping(city_.keepPlayer(), kPlayerLoaded)));
}

void BuildingDoors::loadHeroes() {
  const auto keep = [this](Dictionary* heroes) { heroes_ = heroes; };
  city_.awaitReply(server().doLoadInfoPlayerHeroList(&city_, city_.keeping(keep, kHeroesLoaded)));
}

void BuildingDoors::loadItems() {
  const auto keep = [this](Dictionary* items, Dictionary* equipment, Dictionary* treasures) {
    items_ = items;
    equipment_ = equipment;
    treasures_ = treasures;
  };
  city_.awaitReply(server().doLoadInfoPlayerItemList(&city_, city_.keeping(keep, kItemsLoaded)));
}

void BuildingDoors::harvestSelected() {
  city_.awaitReply(
      server().doBuildingHarvest({selected()->getUuid()}, server().getPlayerId(), &city_, city_.replyWith(kHarvested)));
}

void BuildingDoors::afterHeroes() {
  if (selected()->getId() == kTavern) return harvestSelected();
  const auto keep = [this](CityDefence defence) { defence_ = defence; };
  city_.awaitReply(server().doGetCityDefence(&city_, city_.keeping(keep, kDefenceForGarrison)));
}

void BuildingDoors::afterHarvest() {
  BuildingMenu& menu = city_.buildingMenu();
  const int id = selected()->getId();
  if (id == kHospital) return city_.openCentred(routes().hospital(selected(), city_.state().player));
  // A countdown that still runs shows that the player asked for this harvest, and not the end of the cycle.
  if (id == kTavern && menu.isCountingDown()) return openTavern();
  menu.takeCountdown();
  city_.refreshPlayerInfo();
}

void BuildingDoors::openTavern() {
  city_.openCentred(routes().tavern(city_.state().player, selected(), heroes_));
  const bool hasCard = NewPlayerModel3Object::sharedNewPlayerModel3Object()->getExistHeroCard();
  tutorial::advance(step::kEnterTavern, hasCard ? step::kOpenHeroCards : step::kRecruit, &city_);
}

void BuildingDoors::openBarracks() {
  const CityState& state = city_.state();
  const int level = selected()->getLv();
  const int coin = state.player->getCoin();
  const auto recruit = [&](SoldierType type) {
    city_.openCentred(routes().soldiers(level, type, coin, state.soldierCounts));
  };
  switch (selected()->getId()) {
    case kInfantryBarracks:
      return recruit(SoldierType::Infantry);
    case kArcherBarracks:
      return recruit(SoldierType::Archer);
    case kCavalryBarracks:
      return recruit(SoldierType::Cavalry);
    case kTrainingGround:
      return city_.openCentred(routes().trainingGround(state.soldierCounts, coin, level));
  }
}

void BuildingDoors::quoteLevy() {
  const auto keep = [this](int freeLevies, int price) {
    freeLevies_ = freeLevies;
    levyPrice_ = price;
  };
  city_.awaitReply(
      server().doGetBuildingForceInfo(levyOf(*selected()).quoteType, &city_, city_.keeping(keep, kLevyQuoted)));
}

void BuildingDoors::askToLevy() {
  const auto text = [](const char* key) { return languageText("shopAndFarmBuilding", key); };
  const std::string terms = freeLevies_ > 0 ? text("levyContent7") + to_string(freeLevies_) + text("levyContent8")
                                            : text("levyContent1") + to_string(levyPrice_) + text("levyContent2");
  const int yield = rules::levyYield(city_.state().summedProfit(selected()->getId()));

  const Levy& levy = levyOf(*selected());
  const Layout& layout = city_.layout();
  engine::Sprite* picture = engine::Sprite::createWithFrameName(levy.picture);
  layout.label(picture, "pLevyContent", terms);
  engine::Node* amount = layout.label(picture, "pLevyContent2", "+" + to_string(yield));
  amount->setPosition(amount->getPosition() + levy.amountOffset);
  city_.openOverlay(ConfirmDialog::create(ConfirmDialogType::ConfirmAndCancel, picture, layout.point("LevyDialogPos"),
                                          city_.posting(kLevyConfirmed), cityText(levy.titleKey)),
                    MainGameLayer::kTagQuestion);
}

void BuildingDoors::levy() {
  city_.closeQuestion();
  city_.awaitReply(server().doBuildingForced(levyOf(*selected()).levyType,
                                             city_.state().clientIdsOfKind(selected()->getId()), &city_,
                                             city_.replyWith(kLevied)));
}

void BuildingDoors::askToLiberate() {
  const int cost = rules::liberationCost(city_.state().summedProfit(kMarket));
  city_.ask(cityText("needFreedom") + "\n" + languageText("commonTips", "coin") + "  " + to_string(cost),
            cityText("tipDialogTitle4"), kLiberationConfirmed);
}

void BuildingDoors::showLiberated() {
  city_.showTip(cityText("liberateSuccess"));
  city_.state().occupied = false;
  city_.view().showOccupation();
  city_.buildingMenu().removeFunctionItem();
  city_.refreshPlayerInfo();
}

}  // namespace tolvar
