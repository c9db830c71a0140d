#include "screens/city/building_menu.h"

#include <algorithm>

#include "data/ids.h"
#include "data/language_mgr.h"
#include "data/rules/city_rules.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "net/schedule.h"
#include "platform/audio_manager.h"
#include "screens/city/building_doors.h"
#include "screens/city/city_panel.h"
#include "screens/city/city_texts.h"
#include "screens/city/city_view.h"
#include "screens/city/main_game_layer.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/tutorial/tutorial.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/shade_layer.h"

namespace tolvar {
namespace {

using namespace building_id;
using engine::Point;
using engine::Sprite;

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
enum FlagState { kFlagGathering = 1, kFlagResting = 2 };

/// The second button of a kind of building.
struct BuildingFunction {
  int id;
  const char* icon;
  const char* captionKey;
  bool hasCycle = false;
  /// The key of what it yields, if anything.
  const char* product = nullptr;
};

constexpr BuildingFunction kFunctions[] = {
    {kPalace, "u_02_117.png", "liberate"},
    {kMarket, "u_02_49.png", "levy", true, "coin"},
    {kFarm, "u_02_49.png", "levy", true, "provisions"},
    {kInfantryBarracks, "u_02_51.png", "recruit"},
    {kArcherBarracks, "u_02_51.png", "recruit"},
    {kCavalryBarracks, "u_02_51.png", "recruit"},
    {kTrainingGround, "u_02_52.png", "train"},
    {kTavern, "u_02_25.png", "hire", true},
    {kAcademy, "u_02_43.png", "study", true},
    {kArmyFlag, "u_02_48.png", "rally", true},
    {kHospital, "u_02_50.png", "heal"},
    {kWall, nullptr, "garrison"},
};

const BuildingFunction* functionOf(int id) {
  const auto found = std::ranges::find(kFunctions, id, &BuildingFunction::id);
  return found == std::end(kFunctions) ? nullptr : found;
}

bool isGateArea(CityTile gate, CityTile tile) {
  return std::abs(tile.column - gate.column) <= 1 && (tile.row == gate.row || tile.row == gate.row - 1);
}

}  // namespace

BuildingMenu::BuildingMenu(MainGameLayer& city) : city_(city), layout_(city.layout()) {
  engine::Node* map = city.view().map().node();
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

void BuildingMenu::initDate() {
  background_->setVisible(false);
  shade_->setVisible(false);
  countingDown_ = false;
  selected_ = nullptr;
}

BuildingState* BuildingMenu::buildingAt(CityTile tile) const {
  for (BuildingState* building : city_.state().allBuildings()) {
    const auto footprint = rules::Footprint::at(building->getPos(), building->getSize());
    if (building->getId() != kWall && footprint.covers(tile.column, tile.row)) return building;
  }
  return nullptr;
}

void BuildingMenu::buildingNormal(CityTile tile) {
  CityView& view = city_.view();
  BuildingState* wall = city_.state().firstOfKind(kWall);
  if (wall && isGateArea(view.gate(), tile)) return select(wall, view.map().positionOf(view.gate()) + Point(-40, 60));

  BuildingState* building = buildingAt(tile);
  if (!building) {
    initDate();
    return view.showBuildingInfo(city_.panel().wantsBuildingInfo());
  }
  const engine::Size cell = view.map().tileSize();
  const auto size = static_cast<float>(building->getSize());
  const Point offset{57 + cell.width * (size - 3) / 2, cell.height / 2 + 17 + 0.15f * size * cell.height};
  select(building, view.map().positionOf(CityTile::at(building->getPos())) + offset);
  tutorial::advance(step::kTapPalace, step::kPickUpgrade, &city_);
  tutorial::advance(step::kTapTavern, step::kEnterTavern, &city_);
}

void BuildingMenu::select(BuildingState* building, Point position) {
  playButtonSound();
  selected_ = building;
  city_.mailbox().setSelectBuildingId(building->getId());
  city_.view().showBuildingInfo(false);
  background_->setPosition(position);
  background_->setVisible(true);
  shade_->setVisible(true);
  addItems();
  showName();
  showProfit();

  const BuildingFunction* function = functionOf(building->getId());
  countingDown_ = function && function->hasCycle;
  time_->setVisible(countingDown_);
  time_->setString(countdownText(secondsLeft()));
}

void BuildingMenu::addItems() {
  menu_->removeAllChildren();
  const char* caption = "pBMFontFunctionCaption";
  city_.addCaption(layout_.button(menu_, "pUpgradeMenuItem", [this] { askToUpgrade(); }, {kItemZ, kTagUpgrade}),
                   "upgrade", caption);

  const BuildingFunction* function = functionOf(selected_->getId());
  if (!function || (function->id == kPalace && !city_.state().occupied)) return;
  const char* entry = "pBuildingFunctionMenuItem";
  const auto enter = [this] { city_.doors().enter(); };
  engine::SpriteItem* item = layout_.button(menu_, entry, enter, {kItemZ, kTagFunction});
  if (function->icon) {
    item->setNormalImage(Sprite::createWithFrameName(function->icon));
    item->setSelectedImage(Sprite::createWithFrameName(function->icon));
    item->getSelectedImage()->setColor(engine::kGray);
  }
  city_.addCaption(item, function->captionKey, caption);
}

void BuildingMenu::removeFunctionItem() { menu_->removeChildByTag(kTagFunction); }
void BuildingMenu::showName() { name_->setString(buildingTitle(selected_->getLv(), selected_->getName())); }

void BuildingMenu::showProfit() {
  const BuildingFunction* function = functionOf(selected_->getId());
  const bool yields = function && function->product;
  product_->setVisible(yields);
  profit_->setVisible(yields);
  if (!yields) return;
  product_->setString(languageText("commonTips", function->product));
  profit_->setString("+" + std::to_string(selected_->getExtraNumberByInfo("profit")));
}

// Read from the building each time, so that a harvest by the timer or by a dialog renews the countdown too.
int BuildingMenu::secondsLeft() const {
  const double elapsed = Schedule::shareSchedule()->getServerTime() - selected_->get(building_property::kBeginTime);
  const int seconds = static_cast<int>(std::clamp(selected_->get(building_property::kCd) - elapsed, -1e9, 1e9));
  if (selected_->getId() != kArmyFlag) return seconds;
  const int state = selected_->get(building_property::kState);
  if (state == kFlagGathering) return 0;
  return state == kFlagResting ? std::max(seconds, 0) : seconds;
}

void BuildingMenu::countDown() {
  if (!countingDown_ || !selected_) return;
  const int seconds = secondsLeft();
  if (seconds >= 0) return time_->setString(countdownText(seconds));
  countingDown_ = false;
  city_.doors().harvestSelected();
}

void BuildingMenu::handle(int code) {
  if (!selected_) return;
  if (code == city_code::kUpgradeConfirmed) startUpgrade();
  if (code == city_code::kUpgraded) showUpgraded();
}

void BuildingMenu::askToUpgrade() {
  if (selected_->getLv() >= rules::kMaxBuildingLevel) return city_.showTip(cityText("maxBuildingLv"));
  city_.ask(upgradeQuestion(*selected_), cityText("tipDialogTitle3"), city_code::kUpgradeConfirmed);
  tutorial::advance(step::kPickUpgrade, step::kConfirmUpgrade, engine::Director::shared().getRunningScene(),
                    kTutorialOverQuestionZ);
}

void BuildingMenu::startUpgrade() {
  if (const auto refusal = upgradeRefusal(*city_.state().player, *selected_)) {
    city_.showTip(*refusal);
  } else {
    city_.awaitReply(GameState::shareState()->doUpgradeBuildingLevel(selected_->getUuid(), &city_,
                                                                     city_.replyWith(city_code::kUpgraded)));
  }
}

void BuildingMenu::showUpgraded() {
  kvo::AudioManager::sharedAudioManager()->playSE("music/BuildingUpgrade");
  city_.showTip(cityText("upgradeSuccess"));
  city_.closeQuestion();
  if (selected_->getId() == kPalace) city_.view().initWithTileGround(selected_->getLv());
  city_.view().refreshBuildingIcon(*selected_);
  showName();
  showProfit();
  if (profit_->isVisible()) takeCountdown();
  city_.refreshPlayerInfo();
  // Only now: after a failed request the question is still open, and would cover the next step's button for good.
  tutorial::advance(step::kConfirmUpgrade, step::kMarketOpenPanel, &city_);
}

}  // namespace tolvar
