/*
 * Shows the building kinds on offer as cards and hands the chosen one to the city. init copies the
 * player's level and coin, so the checks use the figures from when the dialog opened, then builds
 * the cards. A card's tag is its kind's id, which lets menuCallback find the kind again from the
 * card inside the border. A first tap moves the border and refreshes the details, and a second tap
 * on the same card goes to choose(), which checks coin and count before it leaves the id in the
 * mailbox, posts the code and closes.
 */
#include "screens/city/building_construct_dialog.h"

#include <algorithm>
#include <map>

#include "data/game_info.h"
#include "data/ids.h"
#include "engine/base/random.h"
#include "screens/common/city/city_map.h"
#include "screens/common/kit/scroll_arrows.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/tutorial/tutorial.h"
#include "ui/widgets/custom_label.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

using namespace building_id;
using engine::Node;
using engine::Point;
using engine::Sprite;

// kTagFirstStage has to stay last: the stage pictures take it plus 0, 1 and 2, so tags 10 to 12
// are in use and a tag added behind it would collide with them.
enum Tag {
  kTagCancel = 0,
  kTagChoose,
  kTagList = 2,
  kTagPrice,
  kTagName,
  kTagDescription,
  kTagToast,
  kTagBorder,
  kTagLeftArrow,
  kTagRightArrow,
  kTagFirstStage,
};

constexpr int kStages = 3;
// The building level at which each stage's picture is animated, matched by index with the frames
// in changeBuildingInfo.
constexpr int kStageLevels[kStages] = {1, 15, 30};
constexpr engine::Color3 kLockedTint{128, 128, 128};

/// How a kind's pictures are fitted to its card and to the places of its three stages.
struct Fit {
  // No row in kFits relies on this 0; it belongs to the default Fit that fitOf hands out for a
  // kind without a row.
  int id = 0;
  float cardScale = 0.55f;
  float stageScale = 0.55f;
  // Added to the card's centre on both axes, whereas stageShift moves a stage along x alone.
  Point cardOffset = {};
  float stageShift[kStages] = {};
};

// Fields left out of a row keep the defaults of Fit. The tavern's {0, -10, 10} leaves its first
// stage in place, moves the second 10 to the left and the third 10 to the right.
constexpr Fit kFits[] = {
    {kPalace, 0.38f, 0.55f},
    {kMarket, 0.45f, 0.55f, {0, 7}},
    {kFarm, 0.6f, 0.6f},
    {kInfantryBarracks, 0.38f, 0.45f, {0, -3}, {0, 0, 7}},
    {kArcherBarracks, 0.35f, 0.45f, {}, {0, 0, 5}},
    {kCavalryBarracks, 0.38f, 0.45f, {}, {0, 0, 5}},
    {kTrainingGround, 0.3f, 0.45f, {-3, 0}, {0, 0, 5}},
    {kTavern, 0.35f, 0.4f, {-3, 0}, {0, -10, 10}},
    {kAcademy, 0.4f, 0.5f, {}, {0, 0, 5}},
    {kArmyFlag, 0.6f, 0.8f, {}, {15, 0, 0}},
    {kHospital, 0.5f, 0.55f, {-5, 8}, {0, 0, 5}},
};

// A kind without a row gets scale 0.55 for card and stages, and no shifts.
Fit fitOf(const BuildingBaseInfo& kind) {
  const auto found = std::ranges::find(kFits, kind.getId(), &Fit::id);
  return found == std::end(kFits) ? Fit{} : *found;
}

// The map's key is the sort number, so the cards come out in ascending order. Kinds with a sort of
// 0 or less are left out. Sort numbers must be distinct, because emplace keeps the first kind it
// meets and ignores a later one with the same number.
std::map<int, const BuildingBaseInfo*> listedKindsInOrder() {
  std::map<int, const BuildingBaseInfo*> kinds;
  for (const auto& [id, kind] : GameInfo::sharedInfo()->getBuildingBaseInfoList()) {
    if (kind->getSort() > 0) kinds.emplace(kind->getSort(), kind);
  }
  return kinds;
}

}  // namespace

float BuildingConstructDialog::getBuildingScale(const BuildingBaseInfo& info, int index) {
  const Fit fit = fitOf(info);
  return index == 0 ? fit.cardScale : fit.stageScale;
}

// Type 0 shifts the card picture, and types 1 to 3 read stageShift at type - 1. For the infantry
// barracks, type 3 reads index 2 and moves the point 7 to the right. A larger type gives the point
// back unchanged.
Point BuildingConstructDialog::getBuildingPos(const BuildingBaseInfo& info, Point point, int type) {
  const Fit fit = fitOf(info);
  if (type == 0) return point + fit.cardOffset;
  return type <= kStages ? point + Point(fit.stageShift[type - 1], 0) : point;
}

// border_ is built from layout_, so layout_ must stay declared before it in the class.
BuildingConstructDialog::BuildingConstructDialog()
    : layout_("BuildingConstructDialogUIConfig.xml", "buildingConstruct"),
      border_(layout_, "pBorder", {4, kTagBorder}) {}

bool BuildingConstructDialog::init(PlayerState* player, engine::Dictionary* buildings) {
  buildings_ = buildings;
  level_ = player->getLv();
  coin_ = player->getCoin();
  CityMap::loadSheets();

  layout_.addAll(layout_.add(this, "pBG"), {"pBG2", "pBG3", "pBG4"});
  layout_.addAll(this, {"sprBGHead", "sprCionIcon", "sprArrow1", "sprArrow2"});
  layout_.caption(this, "pBMFontBuildingCost", "buildingIntroduce");
  layout_.button(layout_.menu(this, "pMenu", {1}), "pCancelMenuItem", {this, &BuildingConstructDialog::menuCallback},
                 {2, kTagCancel});
  // Both labels must exist before the cards are added, because addCard may select a card at once
  // and changeBuildingInfo then writes to them.
  name_ = layout_.label(this, "pBuildingName1", "", {3, kTagName});
  price_ = layout_.label(this, "pBuildingPrice", "", {3, kTagPrice});

  ScrollMenu* list = layout_.scrollMenu(this, "pBuildingMenu", {1, kTagList});
  for (const auto& [order, kind] : listedKindsInOrder()) addCard(list, *kind);
  if (tutorial::isRunning()) list->setIsMoveMenu(false);
  ScrollArrows::attach(list, layout_.add(this, "sprArrowLeft", {4, kTagLeftArrow}),
                       layout_.add(this, "sprArrowRight", {4, kTagRightArrow}));
  addToast({100, kTagToast});
  makeModal();
  return true;
}

void BuildingConstructDialog::addCard(ScrollMenu* list, const BuildingBaseInfo& kind) {
  // 29 plus a remainder of 2 gives u_01_31.png. The name is drawn once and used for both sprites,
  // so a pressed card keeps its backdrop and just turns gray.
  const std::string backdrop = "u_01_" + std::to_string(29 + engine::nextRandom() % 4) + ".png";
  Sprite* pressed = Sprite::createWithFrameName(backdrop);
  pressed->setColor(engine::kGray);
  // The kind is captured by reference. It belongs to GameInfo's list, which must outlive the card.
  const auto tapped = [this, &kind](Object* card) { buildingCallback(static_cast<Node*>(card), kind); };
  Node* card =
      layout_.cell(list, "pMenuItemSprite", Sprite::createWithFrameName(backdrop), pressed, tapped, {2, kind.getId()});
  const Point middle = card->getContentSize().center();

  Sprite* picture = layout_.icon(card, "sprBuildingIcon", kind.getBuildingIcon1(), {1});
  picture->setPosition(getBuildingPos(kind, middle, 0));
  picture->setScale(getBuildingScale(kind, 0));
  CityMap::setBuildingAnimation(picture, kind.getId(), 1);
  layout_.add(card, "pFrameBG", {2});

  // A locked card still takes taps, so its details can be read, but buildingCallback won't pass it
  // to choose().
  if (isLocked(kind)) {
    card->setColor(kLockedTint);
    layout_.add(card, "sprLock", {3})->setPosition(middle + Point(0, 12));
    const std::string needed = layout_.text("tip1") + std::to_string(kind.getConstructLv()) + layout_.text("tip2");
    layout_.label(card, "pBMFontLv", needed, {4})->setPosition(middle - Point(0, 22));
  }
  // A card can be both locked and full. This tint comes second and so replaces the locked one.
  if (isFull(kind)) {
    card->setColor(engine::kGray);
    centered(layout_.caption(card, "pBMFontFull", "tip3", {3}));
  }
  layout_.add(card, "pBuildingNameBG");
  layout_.label(card, "pBuildingName", kind.getName(), {3});
  // Selects the first unlocked card, even if it is full. Once the border has a cell, later cards
  // skip this. If every kind is locked, nothing is selected.
  if (!border_.cell() && !isLocked(kind)) buildingCallback(card, kind);
}

// Reaching the construct level is enough: with a requirement of 5, level 4 is locked and level 5
// is not.
bool BuildingConstructDialog::isLocked(const BuildingBaseInfo& kind) const { return level_ < kind.getConstructLv(); }

int BuildingConstructDialog::buildingCount(int id) const {
  return static_cast<int>(std::ranges::count(buildings_->all<BuildingState>(), id, &BuildingState::getId));
}

bool BuildingConstructDialog::isFull(const BuildingBaseInfo& kind) const {
  return buildingCount(kind.getId()) >= kind.getBuildingCount();
}

// The border's cell is the selection. Another card only becomes selected, so the return keeps a
// first tap from choosing.
void BuildingConstructDialog::buildingCallback(Node* card, const BuildingBaseInfo& kind) {
  if (card != border_.cell()) {
    border_.moveTo(card);
    return changeBuildingInfo(kind);
  }
  if (!isLocked(kind)) choose(kind);
}

void BuildingConstructDialog::menuCallback(Object* item) {
  if (tagOf(item) == kTagCancel) return close();
  // Without a selection the kind stays null, and the choose branch below is skipped.
  const BuildingBaseInfo* kind =
      border_.cell() ? GameInfo::sharedInfo()->getBuildingBaseInfo(border_.cell()->getTag()) : nullptr;
  if (tagOf(item) == kTagChoose && kind) choose(*kind);
}

// Coin is checked before the count, so a kind that fails both shows the coin tip. Having exactly
// the price is enough.
void BuildingConstructDialog::choose(const BuildingBaseInfo& kind) {
  if (coin_ < kind.getConstructMoney()) return showTip("commonTips", "notEnoughCoin");
  if (isFull(kind)) return showTip(layout_.text("constructLimit"));
  // The id goes into the mailbox before the code is posted, so it is already there when the city
  // acts on the code.
  if (auto* mailbox = MainGameLayerViewState::shareViewState()) mailbox->setSelectBuildingId(kind.getId());
  postToCity(city_code::kPlaceBuilding);
  close();
}

void BuildingConstructDialog::changeBuildingInfo(const BuildingBaseInfo& kind) {
  name_->setString(kind.getName());
  price_->setString(std::to_string(kind.getConstructMoney()));
  // The description and the stage pictures are created anew for every selection. Removing the old
  // ones by tag first keeps them from piling up.
  removeChildByTag(kTagDescription);
  addTo(this, CustomLabel::create(kind.getDescribe(), "", 14, {200, 0}), {3, kTagDescription})->setPosition(508, 343);

  const std::string frames[kStages] = {kind.getBuildingIcon1(), kind.getBuildingIcon2(), kind.getBuildingIcon3()};
  // Index 0 is the first stage, but scale, position and layout key count from 1, since 0 means the
  // card there. Stage 2 thus has tag 12, key buildingPosition3 and animation level 30.
  for (int stage = 0; stage < kStages; ++stage) {
    removeChildByTag(kTagFirstStage + stage);
    Sprite* picture = layout_.icon(this, "sprBuildingIcon1", frames[stage], {.tag = kTagFirstStage + stage});
    picture->setScale(getBuildingScale(kind, stage + 1));
    picture->setPosition(
        getBuildingPos(kind, layout_.point("buildingPosition" + std::to_string(stage + 1)), stage + 1));
    CityMap::setBuildingAnimation(picture, kind.getId(), kStageLevels[stage]);
  }
}

}  // namespace tolvar
