/*
 * Runs the menu that floats over the selected building. buildingNormal() turns a tapped tile into
 * a building, and select() makes it the shared selection, moves the menu there and refills its
 * buttons and labels. countDown() renews the time and asks for a harvest once it has run out. An
 * upgrade goes from question to confirmation to request to reply, with the later steps arriving as
 * codes in handle(). state_.selected and the countdown flag are shared with BuildingDoors, and
 * initDate() clears both.
 */
#include "screens/city/building_menu.h"

#include <algorithm>

#include "data/ids.h"
#include "data/language_mgr.h"
#include "data/rules/city_rules.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "net/schedule.h"
#include "platform/audio_manager.h"
#include "screens/city/city_codes.h"
#include "screens/city/city_parts.h"
#include "screens/city/city_texts.h"
#include "screens/city/city_view.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/tutorial/tutorial.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/shade_layer.h"

namespace tolvar {
namespace {

using namespace building_id;
using engine::Point;
using engine::Sprite;

// kShadeZ and kBackgroundZ order children of the map; kLabelZ and kMenuZ order children of the
// background.
enum ZOrder {
  kItemZ = 10,
  kTutorialOverQuestionZ = 1000,
  kLabelZ = 11002,
  kShadeZ = 11005,
  kBackgroundZ = 11009,
  kMenuZ
};
enum Tag {
  kTagMenu = 11,
  kTagBackground,
  kTagUpgrade,
  kTagFunction,
  kTagName = 17,
  kTagProduct,
  kTagProfit,
  kTagTime,
  kTagShade = 37,
};
// Values of the army flag's state property. secondsLeft() uses them to hold the time at 0.
enum FlagState { kFlagGathering = 1, kFlagResting = 2 };

/// The second button of a kind of building.
struct BuildingFunction {
  int id;
  // Null keeps the picture that the layout gives the button, as for the wall.
  const char* icon;
  // Turns the countdown on when the building is selected.
  bool hasCycle = false;
  /// The key of what it yields, if anything.
  const char* product = nullptr;
};

// A kind without a row gets just the upgrade button, with no countdown and no profit line.
constexpr BuildingFunction kFunctions[] = {
    {kPalace, "u_02_117.png"},
    {kMarket, "u_02_49.png", true, "coin"},
    {kFarm, "u_02_49.png", true, "provisions"},
    {kInfantryBarracks, "u_02_51.png"},
    {kArcherBarracks, "u_02_51.png"},
    {kCavalryBarracks, "u_02_51.png"},
    {kTrainingGround, "u_02_52.png"},
    {kTavern, "u_02_25.png", true},
    {kAcademy, "u_02_43.png", true},
    {kArmyFlag, "u_02_48.png", true},
    {kHospital, "u_02_50.png"},
    {kWall, nullptr},
};

const BuildingFunction* functionOf(int id) {
  const auto found = std::ranges::find(kFunctions, id, &BuildingFunction::id);
  return found == std::end(kFunctions) ? nullptr : found;
}

// Covers three columns by two rows. For a gate at column 10, row 5, that is columns 9 to 11 in
// rows 4 and 5.
bool isGateArea(CityTile gate, CityTile tile) {
  return std::abs(tile.column - gate.column) <= 1 && (tile.row == gate.row || tile.row == gate.row - 1);
}

}  // namespace

// The nodes are made once, as part of the map, and then hidden. Later selections move and refill
// them.
BuildingMenu::BuildingMenu(const CityContext& city, CityView& view) : CityPart(city), view_(view) {
  engine::Node* map = view.map().node();
  shade_ = addTo(map, ShadeLayer::create(), {kShadeZ, kTagShade});
  shade_->setPositionY(-300);
  background_ = layout_.add(map, "sprFunctionMenuBG", {kBackgroundZ, kTagBackground});
  menu_ = layout_.menu(background_, "pFunctionMenu", {kMenuZ, kTagMenu});
  name_ = layout_.label(background_, "pBMFontName", "", {kLabelZ, kTagName});
  product_ = layout_.label(background_, "pTtfBuildingMessage", "", {kLabelZ, kTagProduct});
  profit_ = layout_.label(background_, "pTtfBuildingMessage2", "", {kLabelZ, kTagProfit});
  time_ = layout_.label(background_, "pBMFTime", "", {kLabelZ, kTagTime});
  initDate();
}

// Closes the menu. With the selection null, countDown(), handle() and the button callback return
// at once.
void BuildingMenu::initDate() {
  background_->setVisible(false);
  shade_->setVisible(false);
  state_.setCountingDown(false, {});
  state_.selected = nullptr;
}

// The first building whose footprint covers the tile wins; empty ground gives null. The wall is
// passed over because buildingNormal() finds it by the gate instead.
BuildingState* BuildingMenu::buildingAt(CityTile tile) const {
  for (BuildingState* building : state_.allBuildings()) {
    const auto footprint = rules::Footprint::at(building->getPos(), building->getSize());
    if (building->getId() != kWall && footprint.covers(tile.column, tile.row)) return building;
  }
  return nullptr;
}

void BuildingMenu::buildingNormal(CityTile tile) {
  BuildingState* wall = state_.firstOfKind(kWall);
  // The gate is tested first, so the wall wins over a building whose footprint reaches into the
  // gate area.
  if (wall && isGateArea(view_.gate(), tile)) {
    return select(wall, view_.map().positionOf(view_.gate()) + Point(-40, 60));
  }

  BuildingState* building = buildingAt(tile);
  if (!building) {
    initDate();
    return view_.showBuildingInfo(state_.showsBuildingInfo);
  }
  const engine::Size cell = view_.map().tileSize();
  const auto size = static_cast<float>(building->getSize());
  // Places the menu by the building's size. With cells of 100 by 50 and size 4, x is 57 + 100 * 1
  // / 2 = 107 and y is 25 + 17 + 30 = 72. At size 3 the width term vanishes and x is 57.
  const Point offset{57 + cell.width * (size - 3) / 2, cell.height / 2 + 17 + 0.15f * size * cell.height};
  select(building, view_.map().positionOf(CityTile::at(building->getPos())) + offset);
  tutorial::advance(step::kTapPalace, step::kPickUpgrade, requests_.cityNode());
  tutorial::advance(step::kTapTavern, step::kEnterTavern, requests_.cityNode());
}

void BuildingMenu::select(BuildingState* building, Point position) {
  playButtonSound();
  // Set before the rest, because addItems(), showName(), showProfit() and secondsLeft() read the
  // building from here.
  state_.selected = building;
  mailbox_.setSelectBuildingId(building->getId());
  view_.showBuildingInfo(false);
  background_->setPosition(position);
  background_->setVisible(true);
  shade_->setVisible(true);
  addItems();
  showName();
  showProfit();

  const BuildingFunction* function = functionOf(building->getId());
  // Also switches the flag off when the new building has no cycle, so the previous one's countdown
  // doesn't carry over.
  state_.setCountingDown(function && function->hasCycle, {});
  time_->setVisible(state_.countingDown());
  time_->setString(countdownText(secondsLeft()));
}

void BuildingMenu::addItems() {
  // The buttons depend on the kind, and for the palace on the occupation, so they are rebuilt for
  // each selection.
  menu_->removeAllChildren();
  // Each button's picture carries its words.
  const auto pressed = calling(this, &BuildingMenu::buildingFunctionCallback);
  layout_.button(menu_, "pUpgradeMenuItem", pressed, {kItemZ, kTagUpgrade});

  const BuildingFunction* function = functionOf(state_.selected->getId());
  // The palace's function is buying the city free, so it gets the button only while the city is
  // occupied.
  if (!function || (function->id == kPalace && !state_.occupied())) return;
  engine::SpriteItem* item = layout_.button(menu_, "pBuildingFunctionMenuItem", pressed, {kItemZ, kTagFunction});
  if (function->icon) {
    // Each state gets a sprite of its own, since only the selected one is tinted gray.
    item->setNormalImage(Sprite::createWithFrameName(function->icon));
    item->setSelectedImage(Sprite::createWithFrameName(function->icon));
    item->getSelectedImage()->setColor(engine::kGray);
  }
}

void BuildingMenu::buildingFunctionCallback(engine::Object* sender) {
  if (!state_.selected) return;
  // Both buttons share this callback and are told apart by tag.
  if (tagOf(sender) == kTagUpgrade) return askToUpgrade();
  sink_.enterSelected();
}

void BuildingMenu::removeFunctionItem() { menu_->removeChildByTag(kTagFunction); }
void BuildingMenu::showName() { name_->setString(buildingTitle(state_.selected->getLv(), state_.selected->getName())); }

void BuildingMenu::showProfit() {
  const BuildingFunction* function = functionOf(state_.selected->getId());
  // Only the market and the farm name a product, so the two labels are hidden for other kinds.
  const bool yields = function && function->product;
  product_->setVisible(yields);
  profit_->setVisible(yields);
  if (!yields) return;
  product_->setString(languageText("commonTips", function->product));
  profit_->setString("+" + std::to_string(state_.selected->getExtraNumberByInfo("profit")));
}

// Read from the building each time, so that a harvest by the timer or by a dialog renews the countdown too.
int BuildingMenu::secondsLeft() const {
  const double elapsed =
      Schedule::shareSchedule()->getServerTime() - state_.selected->get(building_property::kBeginTime);
  // What is left of the cycle: a length of 600 with 450 elapsed gives 150, and with 700 elapsed it
  // gives -100. The clamp keeps the value within int's range before the cast. The cast cuts
  // towards zero, so -0.5 still counts as 0.
  const int seconds = static_cast<int>(std::clamp(state_.selected->get(building_property::kCd) - elapsed, -1e9, 1e9));
  if (state_.selected->getId() != kArmyFlag) return seconds;
  const int state = state_.selected->get(building_property::kState);
  // A gathering flag stays at 0 and a resting one never drops below it. Since countDown() harvests
  // only below 0, neither state sets off a harvest.
  if (state == kFlagGathering) return 0;
  return state == kFlagResting ? std::max(seconds, 0) : seconds;
}

void BuildingMenu::countDown() {
  if (!state_.countingDown() || !state_.selected) return;
  const int seconds = secondsLeft();
  // 0 is still shown; the harvest waits until the result is -1 or less.
  if (seconds >= 0) return time_->setString(countdownText(seconds));
  // Cleared before the harvest is requested. Otherwise the next call would request it again, and
  // BuildingDoors::afterHarvest() would take it for one the player asked for.
  state_.setCountingDown(false, {});
  sink_.harvestSelected();
}

void BuildingMenu::handle(int code) {
  if (!state_.selected) return;
  if (code == city_code::kUpgradeConfirmed) startUpgrade();
  if (code == city_code::kUpgraded) showUpgraded();
  // A palace bought free has no function left.
  if (code == city_code::kLiberated) removeFunctionItem();
}

void BuildingMenu::askToUpgrade() {
  // At the highest level there is a tip and no question.
  if (state_.selected->getLv() >= rules::kMaxBuildingLevel) return requests_.showTip(cityText("maxBuildingLv"));
  sink_.ask(upgradeQuestion(*state_.selected), cityText("tipDialogTitle3"),
            calling(this, &BuildingMenu::upgradeConfirmCallback));
  tutorial::advance(step::kPickUpgrade, step::kConfirmUpgrade, engine::Director::shared().getRunningScene(),
                    kTutorialOverQuestionZ);
}

void BuildingMenu::upgradeConfirmCallback(engine::Object*) {
  playButtonSound();
  requests_.postUpdate(city_code::kUpgradeConfirmed);
}

void BuildingMenu::upgradeBuildingLevelCallback(int result) { requests_.postReply(result, city_code::kUpgraded); }

void BuildingMenu::startUpgrade() {
  // The upgrade's conditions are tested on confirmation, against the player and building as they
  // are now. A refusal carries the text of its tip, and no request is sent.
  if (const auto refusal = upgradeRefusal(*state_.player(), *state_.selected)) {
    requests_.showTip(*refusal);
  } else {
    requests_.awaitReply(GameState::shareState()->doUpgradeBuildingLevel(
        state_.selected->getUuid(), requests_.cityNode(), calling(this, &BuildingMenu::upgradeBuildingLevelCallback)));
  }
}

void BuildingMenu::showUpgraded() {
  kvo::AudioManager::sharedAudioManager()->playSE("music/BuildingUpgrade");
  requests_.showTip(cityText("upgradeSuccess"));
  sink_.closeQuestion();
  // The ground depends on the palace's level, so it is laid again for that kind alone.
  if (state_.selected->getId() == kPalace) sink_.layGround(state_.selected->getLv());
  view_.refreshBuildingIcon(*state_.selected);
  showName();
  showProfit();
  // showProfit() has just set this visibility, so the countdown is turned on here for the market
  // and the farm.
  if (profit_->isVisible()) state_.setCountingDown(true, {});
  sink_.playerChanged();
  // Only now: after a failed request the question is still open, and would cover the next step's button for good.
  tutorial::advance(step::kConfirmUpgrade, step::kMarketOpenPanel, requests_.cityNode());
}

}  // namespace tolvar
