#include "screens/city/building_doors.h"

#include "data/ids.h"
#include "data/language_mgr.h"
#include "data/rules/city_rules.h"
#include "net/game_state.h"
#include "screens/city/city_codes.h"
#include "screens/city/city_parts.h"
#include "screens/city/city_texts.h"
#include "screens/city/city_view.h"
#include "screens/common/kit/screen.h"
#include "screens/common/routes.h"
#include "screens/common/tutorial/new_player_model.h"
#include "screens/common/tutorial/tutorial.h"
#include "ui/buttons.h"
#include "ui/confirm_dialog.h"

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

BuildingDoors::BuildingDoors(const CityContext& city, CityView& view)
    : screen_(city.screen), state_(city.state), layout_(city.layout), sink_(city.sink), view_(view) {}

BuildingState* BuildingDoors::selected() const { return state_.selected; }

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
    case kTrainingGround:
      return screen_.awaitReply(server().doLoadInfoPlayerSoldierList(
          &screen_, calling(this, &BuildingDoors::loadInfoPlayerSoldierListCallback)));
    case kTavern:
    case kWall:
      return loadHeroes();
    case kAcademy:
      return loadItems();
    case kArmyFlag:
      return screen_.awaitReply(server().doLoadInfoBuilding(selected()->getUuid(), &screen_,
                                                            calling(this, &BuildingDoors::loadInfoBuildingCallback)));
    case kHospital:
      return harvestSelected();
  }
}

void BuildingDoors::handle(int code) {
  if (!selected()) return;
  switch (code) {
    case kBuildingLoaded:
      return sink_.openCentred(routes().armyFlag(server().getPlayerId(), flag_));
    case kHarvested:
      return afterHarvest();
    case kSoldiersLoaded:
      return loadPlayer();
    case kPlayerLoaded:
      sink_.playerChanged();
      return openBarracks();
    case kHeroesLoaded:
      return afterHeroes();
    case kDefenceForGarrison: {
      const BuildingState* palace = state_.firstOfKind(kPalace);
      return sink_.openCentred(
          routes().garrison(palace ? palace->getUuid() : 0, heroes_, state_.player, defence_, selected()->getLv()));
    }
    case kItemsLoaded:
      return sink_.openCentred(routes().academy(selected(), state_.player, items_, equipment_, treasures_));
    case kLevyQuoted:
      return askToLevy();
    case kLevyConfirmed:
      return levy();
    case kLevied:
      sink_.playerChanged();
      return screen_.showTip(cityText("levySuccess"));
    case kLiberationConfirmed:
      sink_.closeQuestion();
      return screen_.awaitReply(server().doLiberate(server().getPlayerId(), false, &screen_,
                                                    calling(this, &BuildingDoors::liberateCallback)));
    case kLiberated:
      return showLiberated();
  }
}

void BuildingDoors::loadPlayer() {
  screen_.awaitReply(server().doLoadInfoPlayer(&screen_, calling(this, &BuildingDoors::loadInfoPlayerCallback)));
}

void BuildingDoors::loadHeroes() {
  screen_.awaitReply(
      server().doLoadInfoPlayerHeroList(&screen_, calling(this, &BuildingDoors::loadInfoPlayerHeroListCallback)));
}

void BuildingDoors::loadItems() {
  screen_.awaitReply(
      server().doLoadInfoPlayerItemList(&screen_, calling(this, &BuildingDoors::loadInfoPlayerItemListCallback)));
}

void BuildingDoors::harvestSelected() {
  screen_.awaitReply(server().doBuildingHarvest({selected()->getUuid()}, server().getPlayerId(), &screen_,
                                                calling(this, &BuildingDoors::buildingHarvestCallback)));
}

void BuildingDoors::afterHeroes() {
  if (selected()->getId() == kTavern) return harvestSelected();
  screen_.awaitReply(server().doGetCityDefence(&screen_, calling(this, &BuildingDoors::getCityDefenceCallback)));
}

void BuildingDoors::loadInfoBuildingCallback(int result, BuildingState* building) {
  if (result == result::kGameOk) flag_ = building;
  screen_.postReply(result, kBuildingLoaded);
}

void BuildingDoors::buildingHarvestCallback(int result) { screen_.postReply(result, kHarvested); }

void BuildingDoors::loadInfoPlayerSoldierListCallback(int result, SoldierCounts* counts) {
  if (result == result::kGameOk) state_.soldierCounts = counts;
  screen_.postReply(result, kSoldiersLoaded);
}

void BuildingDoors::loadInfoPlayerCallback(int result, PlayerState* player) {
  if (result == result::kGameOk) state_.player = player;
  screen_.postReply(result, kPlayerLoaded);
}

void BuildingDoors::buildingForcedCallback(int result) { screen_.postReply(result, kLevied); }

void BuildingDoors::loadInfoPlayerHeroListCallback(int result, Dictionary* heroes) {
  if (result == result::kGameOk) heroes_ = heroes;
  screen_.postReply(result, kHeroesLoaded);
}

void BuildingDoors::getCityDefenceCallback(int result, CityDefence defence) {
  if (result == result::kGameOk) defence_ = defence;
  screen_.postReply(result, kDefenceForGarrison);
}

void BuildingDoors::liberateCallback(int result) { screen_.postReply(result, kLiberated); }

void BuildingDoors::loadInfoPlayerItemListCallback(int result, Dictionary* items, Dictionary* equipment,
                                                   Dictionary* treasures) {
  if (result == result::kGameOk) {
    items_ = items;
    equipment_ = equipment;
    treasures_ = treasures;
  }
  screen_.postReply(result, kItemsLoaded);
}

void BuildingDoors::getBuildingForceInfoCallback(int result, int freeLevies, int moneyNeeded) {
  if (result == result::kGameOk) {
    freeLevies_ = freeLevies;
    levyPrice_ = moneyNeeded;
  }
  screen_.postReply(result, kLevyQuoted);
}

void BuildingDoors::levyConfirmCallback(engine::Object*) {
  playButtonSound();
  screen_.postUpdate(kLevyConfirmed);
}

void BuildingDoors::isLiberateCallback(engine::Object*) {
  playButtonSound();
  screen_.postUpdate(kLiberationConfirmed);
}

void BuildingDoors::afterHarvest() {
  const int id = selected()->getId();
  if (id == kHospital) return sink_.openCentred(routes().hospital(selected(), state_.player));
  // A countdown that still runs shows that the player asked for this harvest, and not the end of the cycle.
  if (id == kTavern && state_.countingDown) return openTavern();
  state_.countingDown = true;
  sink_.playerChanged();
}

void BuildingDoors::openTavern() {
  sink_.openCentred(routes().tavern(state_.player, selected(), heroes_));
  const bool hasCard = NewPlayerModel3Object::sharedNewPlayerModel3Object()->getExistHeroCard();
  tutorial::advance(step::kEnterTavern, hasCard ? step::kOpenHeroCards : step::kRecruit, &screen_);
}

void BuildingDoors::openBarracks() {
  const int level = selected()->getLv();
  const int coin = state_.player->getCoin();
  const auto recruit = [&](SoldierType type) {
    sink_.openCentred(routes().soldiers(level, type, coin, state_.soldierCounts));
  };
  switch (selected()->getId()) {
    case kInfantryBarracks:
      return recruit(SoldierType::Infantry);
    case kArcherBarracks:
      return recruit(SoldierType::Archer);
    case kCavalryBarracks:
      return recruit(SoldierType::Cavalry);
    case kTrainingGround:
      return sink_.openCentred(routes().trainingGround(state_.soldierCounts, coin, level));
  }
}

void BuildingDoors::quoteLevy() {
  screen_.awaitReply(server().doGetBuildingForceInfo(levyOf(*selected()).quoteType, &screen_,
                                                     calling(this, &BuildingDoors::getBuildingForceInfoCallback)));
}

void BuildingDoors::askToLevy() {
  const auto text = [](const char* key) { return languageText("shopAndFarmBuilding", key); };
  const std::string terms = freeLevies_ > 0 ? text("levyContent7") + to_string(freeLevies_) + text("levyContent8")
                                            : text("levyContent1") + to_string(levyPrice_) + text("levyContent2");
  const int yield = rules::levyYield(state_.summedProfit(selected()->getId()));

  const Levy& levy = levyOf(*selected());
  engine::Sprite* picture = engine::Sprite::createWithFrameName(levy.picture);
  layout_.label(picture, "pLevyContent", terms);
  engine::Node* amount = layout_.label(picture, "pLevyContent2", "+" + to_string(yield));
  amount->setPosition(amount->getPosition() + levy.amountOffset);
  sink_.openOverlay(ConfirmDialog::create(ConfirmDialogType::ConfirmAndCancel, picture, layout_.point("LevyDialogPos"),
                                          calling(this, &BuildingDoors::levyConfirmCallback), cityText(levy.titleKey)),
                    CitySink::kTagQuestion);
}

void BuildingDoors::levy() {
  sink_.closeQuestion();
  screen_.awaitReply(server().doBuildingForced(levyOf(*selected()).levyType,
                                               state_.clientIdsOfKind(selected()->getId()), &screen_,
                                               calling(this, &BuildingDoors::buildingForcedCallback)));
}

void BuildingDoors::askToLiberate() {
  const int cost = rules::liberationCost(state_.summedProfit(kMarket));
  sink_.ask(cityText("needFreedom") + "\n" + languageText("commonTips", "coin") + "  " + to_string(cost),
            cityText("tipDialogTitle4"), calling(this, &BuildingDoors::isLiberateCallback));
}

void BuildingDoors::showLiberated() {
  screen_.showTip(cityText("liberateSuccess"));
  state_.occupied = false;
  view_.showOccupation();
  sink_.playerChanged();
}

}  // namespace tolvar
