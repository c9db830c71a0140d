/*
 * Carries out what the selected building's function button starts, as a chain of requests and
 * codes. enter() picks the first request by kind; its callback stores the reply and posts a code;
 * handle() takes that code and either sends the next request or opens the dialog. The steps share
 * state_.selected and the reply members, so a dialog's data must have been stored by an earlier
 * step of its chain. Levies and liberation put a question in between, whose confirm button posts a
 * code of its own.
 */
#include "screens/city/building_doors.h"

#include "data/ids.h"
#include "data/language_mgr.h"
#include "data/rules/city_rules.h"
#include "net/game_state.h"
#include "screens/city/city_codes.h"
#include "screens/city/city_parts.h"
#include "screens/city/city_texts.h"
#include "screens/city/city_view.h"
#include "screens/common/routes.h"
#include "screens/common/tutorial/new_player_model.h"
#include "screens/common/tutorial/tutorial.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

using namespace building_id;
using namespace city_code;
using engine::Dictionary;
using std::to_string;

/// A levy of coin or of food. The two requests number them differently.
struct Levy {
  // quoteType goes with the request for the terms and levyType with the levy itself. They can't be
  // swapped: 2 stands for food in the first and for coin in the second.
  int quoteType;
  int levyType;
  const char* picture;
  const char* titleKey;
  // Moves the yield label from its layout position, to suit the picture it sits on.
  engine::Point amountOffset;
};

constexpr Levy kCoinLevy{1, 2, "u_01_05.png", "tipDialogTitle1", {0, 0}};
constexpr Levy kFoodLevy{2, 3, "u_01_04.png", "tipDialogTitle2", {4, 3}};

// Anything but the market counts as food. enter() starts a levy just for the market and the farm.
const Levy& levyOf(const BuildingState& building) { return building.getId() == kMarket ? kCoinLevy : kFoodLevy; }
GameState& server() { return *GameState::shareState(); }

}  // namespace

BuildingDoors::BuildingDoors(const CityContext& city, CityView& view) : CityPart(city), view_(view) {}

BuildingState* BuildingDoors::selected() const { return state_.selected; }

// Needs a selected building, which is read without a check. Kinds not listed here do nothing.
void BuildingDoors::enter() {
  switch (selected()->getId()) {
    case kPalace:
      return askToLiberate();
    case kMarket:
    case kFarm:
      return quoteLevy();
    case kInfantryBarracks:
    // The three barracks load just the player and show the soldier counts already held in state_.
    // The training ground fetches fresh counts first, and kSoldiersLoaded then leads it to
    // loadPlayer() as well.
    case kArcherBarracks:
    case kCavalryBarracks:
      return loadPlayer();
    case kTrainingGround:
      return requests_.awaitReply(server().doLoadInfoPlayerSoldierList(
          requests_.cityNode(), calling(this, &BuildingDoors::loadInfoPlayerSoldierListCallback)));
    // The tavern and the wall share the hero request and part again in afterHeroes().
    case kTavern:
    case kWall:
      return loadHeroes();
    case kAcademy:
      return loadItems();
    case kArmyFlag:
      return requests_.awaitReply(server().doLoadInfoBuilding(selected()->getUuid(), requests_.cityNode(),
                                                              calling(this, &BuildingDoors::loadInfoBuildingCallback)));
    // The hospital is harvested first; afterHarvest() then opens its dialog.
    case kHospital:
      return harvestSelected();
  }
}

void BuildingDoors::handle(int code) {
  // The selection may have been cleared while a request was under way, as a tap on empty ground
  // does. The steps below read the selected building, so the code is dropped.
  if (!selected()) return;
  switch (code) {
    case kBuildingLoaded:
      return sink_.openCentred(routes().armyFlag(server().getPlayerId(), flag_));
    case kHarvested:
      return afterHarvest();
    case kSoldiersLoaded:
      return loadPlayer();
    case kPlayerLoaded:
      // The player has just been replaced by keepPlayer(), so the change is announced before the
      // dialog opens.
      sink_.playerChanged();
      return openBarracks();
    case kHeroesLoaded:
      return afterHeroes();
    // Last step for the wall: heroes_ came with the reply before, defence_ with this one. Without
    // a palace the garrison gets 0 as its uuid.
    case kDefenceForGarrison: {
      const BuildingState* palace = state_.firstOfKind(kPalace);
      return sink_.openCentred(
          routes().garrison(palace ? palace->getUuid() : 0, heroes_, state_.player(), defence_, selected()->getLv()));
    }
    case kItemsLoaded:
      return sink_.openCentred(routes().academy(selected(), state_.player(), items_, equipment_, treasures_));
    case kLevyQuoted:
      return askToLevy();
    case kLevyConfirmed:
      return levy();
    case kLevied:
      sink_.playerChanged();
      return requests_.showTip(cityText("levySuccess"));
    case kLiberationConfirmed:
      // The question goes away before the request is sent, so it can't be confirmed a second time
      // while the reply is awaited.
      sink_.closeQuestion();
      return requests_.awaitReply(server().doLiberate(server().getPlayerId(), false, requests_.cityNode(),
                                                      calling(this, &BuildingDoors::liberateCallback)));
    case kLiberated:
      return showLiberated();
  }
}

void BuildingDoors::loadPlayer() {
  requests_.awaitReply(
      server().doLoadInfoPlayer(requests_.cityNode(), calling(this, &BuildingDoors::loadInfoPlayerCallback)));
}

void BuildingDoors::loadHeroes() {
  requests_.awaitReply(server().doLoadInfoPlayerHeroList(
      requests_.cityNode(), calling(this, &BuildingDoors::loadInfoPlayerHeroListCallback)));
}

void BuildingDoors::loadItems() {
  requests_.awaitReply(server().doLoadInfoPlayerItemList(
      requests_.cityNode(), calling(this, &BuildingDoors::loadInfoPlayerItemListCallback)));
}

// Reached from the hospital's door, from the tavern once its heroes are in, and from outside when
// a countdown ends. afterHarvest() has to tell these cases apart.
void BuildingDoors::harvestSelected() {
  requests_.awaitReply(server().doBuildingHarvest({selected()->getUuid()}, server().getPlayerId(), requests_.cityNode(),
                                                  calling(this, &BuildingDoors::buildingHarvestCallback)));
}

// Of the two kinds that load heroes, the tavern goes on to its harvest, and the wall still needs
// the city's defence.
void BuildingDoors::afterHeroes() {
  if (selected()->getId() == kTavern) return harvestSelected();
  requests_.awaitReply(
      server().doGetCityDefence(requests_.cityNode(), calling(this, &BuildingDoors::getCityDefenceCallback)));
}

// The reply is stored before the code is posted, because the step behind that code reads it. A
// failed result leaves the earlier value in place. The other callbacks that bring data keep to the
// same order.
void BuildingDoors::loadInfoBuildingCallback(int result, BuildingState* building) {
  if (result == result::kGameOk) flag_ = building;
  requests_.postReply(result, kBuildingLoaded);
}

void BuildingDoors::buildingHarvestCallback(int result) { requests_.postReply(result, kHarvested); }

void BuildingDoors::loadInfoPlayerSoldierListCallback(int result, SoldierCounts* counts) {
  if (result == result::kGameOk) state_.soldierCounts = counts;
  requests_.postReply(result, kSoldiersLoaded);
}

void BuildingDoors::loadInfoPlayerCallback(int result, PlayerState* player) {
  if (result == result::kGameOk) sink_.keepPlayer(player);
  requests_.postReply(result, kPlayerLoaded);
}

void BuildingDoors::buildingForcedCallback(int result) { requests_.postReply(result, kLevied); }

void BuildingDoors::loadInfoPlayerHeroListCallback(int result, Dictionary* heroes) {
  if (result == result::kGameOk) heroes_ = heroes;
  requests_.postReply(result, kHeroesLoaded);
}

void BuildingDoors::getCityDefenceCallback(int result, CityDefence defence) {
  if (result == result::kGameOk) defence_ = defence;
  requests_.postReply(result, kDefenceForGarrison);
}

void BuildingDoors::liberateCallback(int result) { requests_.postReply(result, kLiberated); }

void BuildingDoors::loadInfoPlayerItemListCallback(int result, Dictionary* items, Dictionary* equipment,
                                                   Dictionary* treasures) {
  // The three lists are replaced together, so the academy never gets a mix of an old and a new
  // reply.
  if (result == result::kGameOk) {
    items_ = items;
    equipment_ = equipment;
    treasures_ = treasures;
  }
  requests_.postReply(result, kItemsLoaded);
}

// These two figures feed the wording in askToLevy(): the price matters only when no free levies
// remain.
void BuildingDoors::getBuildingForceInfoCallback(int result, int freeLevies, int moneyNeeded) {
  if (result == result::kGameOk) {
    freeLevies_ = freeLevies;
    levyPrice_ = moneyNeeded;
  }
  requests_.postReply(result, kLevyQuoted);
}

// The button just posts a code; levy() runs later, from handle(), where the selection is checked
// again.
void BuildingDoors::levyConfirmCallback(engine::Object*) {
  playButtonSound();
  requests_.postUpdate(kLevyConfirmed);
}

void BuildingDoors::isLiberateCallback(engine::Object*) {
  playButtonSound();
  requests_.postUpdate(kLiberationConfirmed);
}

// The hospital opens its dialog and the tavern may do so. What remains is the end of a cycle: the
// countdown starts over and the player's change is announced. BuildingMenu::countDown() turns the
// countdown off before it asks for a harvest, so a tavern whose time ran out takes this last path
// and opens no dialog.
void BuildingDoors::afterHarvest() {
  const int id = selected()->getId();
  if (id == kHospital) return sink_.openCentred(routes().hospital(selected(), state_.player()));
  // A countdown that still runs shows that the player asked for this harvest, and not the end of the cycle.
  if (id == kTavern && state_.countingDown()) return openTavern();
  sink_.countDownAgain();
  sink_.playerChanged();
}

void BuildingDoors::openTavern() {
  sink_.openCentred(routes().tavern(state_.player(), selected(), heroes_));
  // The tutorial's next step depends on whether the player already has a hero card: if so, it goes
  // to the cards, otherwise to recruiting.
  const bool hasCard = NewPlayerModel3Object::sharedNewPlayerModel3Object()->getExistHeroCard();
  tutorial::advance(step::kEnterTavern, hasCard ? step::kOpenHeroCards : step::kRecruit, requests_.cityNode());
}

// Runs after the player is loaded, because the dialogs get the coin from state_.player().
void BuildingDoors::openBarracks() {
  const int level = selected()->getLv();
  const int coin = state_.player()->getCoin();
  // Capturing by reference is fine here, since the lambda is used only inside this call.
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
  requests_.awaitReply(server().doGetBuildingForceInfo(levyOf(*selected()).quoteType, requests_.cityNode(),
                                                       calling(this, &BuildingDoors::getBuildingForceInfoCallback)));
}

// With 2 free levies left, the terms show the 2 between levyContent7 and levyContent8. With none
// left and a price of 50, they show the 50 between levyContent1 and levyContent2.
void BuildingDoors::askToLevy() {
  const auto text = [](const char* key) { return languageText("shopAndFarmBuilding", key); };
  const std::string terms = freeLevies_ > 0 ? text("levyContent7") + to_string(freeLevies_) + text("levyContent8")
                                            : text("levyContent1") + to_string(levyPrice_) + text("levyContent2");
  // The yield is worked out from the profit summed for the kind, not from the selected building
  // alone.
  const int yield = rules::levyYield(state_.summedProfit(selected()->getId()));

  const Levy& levy = levyOf(*selected());
  engine::Sprite* picture = engine::Sprite::createWithFrameName(levy.picture);
  // Both labels are children of the picture, which is handed to the dialog as its content.
  layout_.label(picture, "pLevyContent", terms);
  engine::Node* amount = layout_.label(picture, "pLevyContent2", "+" + to_string(yield));
  // The shift is added to the position from the layout: {4, 3} for food, nothing for coin.
  amount->setPosition(amount->getPosition() + levy.amountOffset);
  sink_.openOverlay(ConfirmDialog::create(ConfirmDialogType::ConfirmAndCancel, picture, layout_.point("LevyDialogPos"),
                                          calling(this, &BuildingDoors::levyConfirmCallback), cityText(levy.titleKey)),
                    CitySink::kTagQuestion);
}

// The request names the buildings of the selected one's kind, matching the summed yield that the
// question showed.
void BuildingDoors::levy() {
  sink_.closeQuestion();
  requests_.awaitReply(server().doBuildingForced(levyOf(*selected()).levyType,
                                                 state_.clientIdsOfKind(selected()->getId()), requests_.cityNode(),
                                                 calling(this, &BuildingDoors::buildingForcedCallback)));
}

void BuildingDoors::askToLiberate() {
  // The cost follows from the markets' summed profit, although it is the palace that is selected.
  const int cost = rules::liberationCost(state_.summedProfit(kMarket));
  sink_.ask(cityText("needFreedom") + "\n" + languageText("commonTips", "coin") + "  " + to_string(cost),
            cityText("tipDialogTitle4"), calling(this, &BuildingDoors::isLiberateCallback));
}

// BuildingMenu::handle() answers the same code by taking the function button off the menu.
void BuildingDoors::showLiberated() {
  requests_.showTip(cityText("liberateSuccess"));
  sink_.keepLiberation();
  view_.showOccupation();
  sink_.playerChanged();
}

}  // namespace tolvar
