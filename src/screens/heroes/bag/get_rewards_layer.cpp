/*
 * Builds the window that shows what the player has gained, then reports the OK press to the
 * caller. init turns the six amounts and three id lists into cell counts, whose sum decides
 * whether the row scrolls and how far a short row shifts. CreateGetRewardsList then walks the same
 * data in the same order and hands each shown entry to CreateReward with the next slot number. The
 * two walks must skip the same entries, or the row's size and its cells disagree. The OK callback
 * runs the caller's selector before the window closes.
 */
#include "screens/heroes/bag/get_rewards_layer.h"

#include "data/game_info.h"
#include "data/item_info.h"
#include "data/language_mgr.h"
#include "data/quality.h"
#include "data/rules/item_rules.h"
#include "engine/base/boxed.h"
#include "engine/scene/director.h"
#include "screens/common/kit/short_number.h"

namespace tolvar {
namespace {

using engine::Array;

constexpr int kVisibleCells = 4;
constexpr int kCurrencies = 6;
constexpr float kCellOffsetX = 6;
constexpr float kCellOffsetY = 22;
constexpr const char* kCurrencyFrame = "u_01_201.png";

enum Tag : int { kTagRow = 1, kTagMenu = 2, kTagOk = 3 };

/// How far a short row moves right so that it stands in the middle.
constexpr float kCountMargin = 4;
// One to three cells shift right by a fixed distance; none, or four and more, do not shift. With
// two rewards, for example, both cells move by 88.
constexpr float centringOffset(int count) { return count == 1 ? 129 : count == 2 ? 88 : count == 3 ? 48 : 0; }

struct Currency {
  const char* picture;
  const char* nameKey;
};

// Row n belongs to the RewardType with value n + 1, and the amounts passed to create follow the
// same order, so a moved row needs both changed with it. Gold is type 3 and reads row 2.
constexpr std::array<Currency, kCurrencies> kCurrencyLooks{{{"u_07_80_00.png", "Exp"},
                                                            {"u_07_81_00.png", "Sprite"},
                                                            {"u_07_84_00.png", "Gold"},
                                                            {"u_07_83_00.png", "Food"},
                                                            {"u_07_79_00.png", "prestige"},
                                                            {"u_07_82_00.png", "Coin"}}};

int countAt(Array* counts, int index) {
  const auto* count = counts ? counts->at<engine::Integer>(index) : nullptr;
  return count ? count->getValue() : 0;
}

const BaseItemInfo* recordOf(GetRewardsLayer::RewardType type, int id) {
  GameInfo* info = GameInfo::sharedInfo();
  switch (type) {
    case GetRewardsLayer::RewardType::Items:
      return info->getItemInfo(id);
    case GetRewardsLayer::RewardType::Equipment:
      return info->getEquipmentInfo(id);
    case GetRewardsLayer::RewardType::Treasures:
      return info->getTreasureInfo(id);
    default:
      return nullptr;
  }
}

}  // namespace

GetRewardsLayer* GetRewardsLayer::create(int exp, int spirit, int gold, int food, int prestige, int coin,
                                         Array* itemIds, Array* equipmentIds, Array* treasureIds, Array* itemCounts,
                                         Array* equipmentCounts, Array* treasureCounts, engine::Object* target,
                                         engine::MenuCallback selector, bool closeOnOk, CloseDialogType closeType,
                                         bool customTitles, const std::string& bigTitle,
                                         const std::string& smallTitle) {
  // The position in each array carries the meaning: amounts by RewardType minus one, then id lists
  // at 0 to 2 with the matching counts three places further on.
  Contents contents{{exp, spirit, gold, food, prestige, coin},
                    {itemIds, equipmentIds, treasureIds, itemCounts, equipmentCounts, treasureCounts}};
  auto* layer = engine::make<GetRewardsLayer>();
  return layer->init(std::move(contents), target, std::move(selector), closeOnOk, closeType, customTitles, bigTitle,
                     smallTitle)
             ? layer
             : nullptr;
}

bool GetRewardsLayer::init(Contents contents, engine::Object* target, engine::MenuCallback selector, bool closeOnOk,
                           CloseDialogType closeType, bool customTitles, const std::string& bigTitle,
                           const std::string& smallTitle) {
  contents_ = std::move(contents);
  target_ = target;
  selector_ = std::move(selector);
  closeOnOk_ = closeOnOk;
  closeType_ = closeType;
  // Currencies above 0, then one cell per gained id; an id that the tables lack gets no cell.
  for (int index = 0; index < kCurrencies; ++index) shape_.rewardFlags[index] = contents_.amounts[index] > 0 ? 1 : 0;
  // Kinds 0, 1 and 2 become RewardType 7, 8 and 9 by adding 7, and their totals take flags 6 to 8,
  // after the currencies.
  for (int kind = 0; kind < 3; ++kind) {
    Array* ids = contents_.lists[kind];
    int known = 0;
    for (const engine::Integer* id : ids ? ids->all<engine::Integer>() : std::vector<engine::Integer*>{}) {
      known += recordOf(static_cast<RewardType>(kind + 7), id->getValue()) ? 1 : 0;
    }
    shape_.rewardFlags[kCurrencies + kind] = known;
  }
  rewardCount_ = 0;
  // Currencies add one each and a list adds its known ids. Exp and gold with three items, one of
  // them unknown, give 1 + 1 + 2 = 4 cells, which still fit without scrolling.
  for (const int flag : shape_.rewardFlags) rewardCount_ += flag;

  layout_.addAll(this, {"scale9SpriteBg", "scale9SpriteInside"});
  if (customTitles) {
    if (!bigTitle.empty()) layout_.label(this, "bigTitleBMF_2", bigTitle);
    if (!smallTitle.empty()) layout_.label(this, "littleTitleLabel_2", smallTitle);
  } else {
    layout_.caption(this, "bigTitleBMF_1", "BigTitle");
    layout_.caption(this, "littleTitleLabel_1", "LittleTitle");
  }
  engine::Node* left = layout_.add(this, "sprLeft");
  engine::Node* right = layout_.add(this, "sprRight");
  const bool scrolls = rewardCount_ > kVisibleCells;
  setArrows(left, right, {false, scrolls, scrolls ? kArrowsFollowList : kArrowsStay});
  engine::Menu* menu = layout_.menu(this, "menu", {.tag = kTagMenu});
  menu->setPosition(0, 0);
  layout_.button(menu, "misOkMenuItem", {this, &GetRewardsLayer::menuSureMenuItemCallback}, "OKLabel", "Sure",
                 {.tag = kTagOk});
  CreateGetRewardsList();
  makeModal();
  return true;
}

void GetRewardsLayer::CreateGetRewardsList() {
  shape_.showRange = {static_cast<float>(layout_.constant("show_range_x")),
                      static_cast<float>(layout_.constant("show_range_y")),
                      static_cast<float>(layout_.constant("show_range_width")),
                      static_cast<float>(layout_.constant("show_range_height"))};
  shape_.cellSize = {static_cast<float>(layout_.constant("pic_width")),
                     static_cast<float>(layout_.constant("pic_height"))};
  row_ = addTo(
      this, SelectedSoldierSlideLayer::create(shape_.showRange, shape_.cellSize, 1, kVisibleCells, rewardCount_, false),
      {.tag = kTagRow});
  row_->setDelegate(this);
  offset_ = centringOffset(rewardCount_);

  // Goes up only when a cell is made, so skipped currencies and unknown ids leave no hole in the
  // row.
  int slot = 0;
  const std::string none;
  for (int index = 0; index < kCurrencies; ++index) {
    if (shape_.rewardFlags[index] == 0) continue;
    const auto type = static_cast<RewardType>(index + 1);
    CreateReward(type, slot++, GetRewardPicName(type), kCurrencyFrame, GetRewardName(type), {},
                 contents_.amounts[index]);
  }
  for (int kind = 0; kind < 3; ++kind) {
    Array* ids = contents_.lists[kind];
    if (!ids) continue;
    const auto type = static_cast<RewardType>(kind + 7);
    for (int index = 0; index < ids->count(); ++index) {
      const auto* id = ids->at<engine::Integer>(index);
      const BaseItemInfo* record = id ? recordOf(type, id->getValue()) : nullptr;
      if (!record) continue;
      // The count is looked up by the id's place in its list, not by slot, because slots also
      // number the currencies and pass over unknown ids.
      CreateReward(type, slot++, record->getIcon(), record->getShade(), record->getName(), record->getColor(),
                   countAt(contents_.lists[kind + 3], index));
    }
  }
}

void GetRewardsLayer::CreateReward(RewardType type, int slot, const std::string& picture, const std::string& frame,
                                   const std::string& name, std::optional<engine::Color3> colour, int amount) {
  const float x0 = shape_.showRange.origin.x;
  const float y0 = shape_.showRange.origin.y;
  // The width that four cells leave over is split into five equal gaps, one before each cell and
  // one at the end. A range 500 wide with cells of 100 gives (500 - 400) / 5 = 20, so slot 2
  // starts 20 + 120 * 2 = 260 from the left, before the offsets.
  const float gap = (shape_.showRange.size.width - kVisibleCells * shape_.cellSize.width) / (kVisibleCells + 1);
  engine::Sprite* cell = layout_.icon(row_->getLayerForChild(), "sprItemPicture", picture, {1, slot});
  cell->setAnchorPoint({0, 0});
  // The vertical origin acts as the range's upper edge: the cell goes down by half the spare
  // height and by its own height, because its anchor is the lower left corner. Range height 120
  // and cell height 100 give y0 - 10 - 100 + 22 = y0 - 88.
  cell->setPosition(
      x0 + gap + (shape_.cellSize.width + gap) * slot + offset_ + kCellOffsetX,
      y0 - (shape_.showRange.size.height - shape_.cellSize.height) / 2 - shape_.cellSize.height + kCellOffsetY);
  cell->setName("reward" + std::to_string(static_cast<int>(type)));
  layout_.icon(cell, "sprItemFrame", frame)->setAnchorPoint({0, 0});
  layout_.add(cell, "sprItemBg");
  layout_.add(cell, "nameBackground");
  // A currency's name keeps the layout's colour; a record's takes its rank's.
  engine::Label* nameLabel = layout_.label(cell, "labelName", name);
  if (colour) nameLabel->setColor(*colour);
  engine::Label* count = layout_.label(cell, "labelNum", GetRewardShowCount(amount));
  // A short amount with its unit, such as "1.23×10K", is drawn smaller rather than past the picture's edges.
  const float room = cell->getContentSize().width - kCountMargin;
  // The width is taken at the label's present scale, so the factor below multiplies that scale. A
  // label 120 wide with room for 96 ends at 0.8 of its earlier scale.
  const float width = count->getTextRect().size.width * count->getScale();
  if (width > room) count->setScale(count->getScale() * room / width);
}

std::string GetRewardsLayer::GetRewardShowCount(int amount) { return shortNumberText(amount); }

std::string GetRewardsLayer::GetRewardPicName(RewardType type) {
  const int index = static_cast<int>(type) - 1;
  // Types past Coin have no row here and get an empty string; their cells take picture and name
  // from the record instead.
  return index >= 0 && index < kCurrencies ? kCurrencyLooks[index].picture : "";
}

std::string GetRewardsLayer::GetRewardName(RewardType type) {
  const int index = static_cast<int>(type) - 1;
  return index >= 0 && index < kCurrencies ? languageText("GetItemsLayer", kCurrencyLooks[index].nameKey) : "";
}

void GetRewardsLayer::menuSureMenuItemCallback() {
  engine::Node* menu = getChildByTag(kTagMenu);
  // The selector runs before the layer is removed and receives the OK button, or null if the menu
  // cannot be found.
  if (target_ && selector_) selector_(menu ? menu->getChildByTag(kTagOk) : nullptr);
  if (!closeOnOk_) return;
  // FromScene asks the running scene to drop the layer and does nothing when no scene runs; the
  // other type asks the layer's own parent.
  if (closeType_ == CloseDialogType::FromScene) {
    if (engine::Scene* scene = engine::Director::shared().getRunningScene()) scene->removeChild(this);
    return;
  }
  removeFromParent();
}

// The target is often the parent, which would otherwise never be freed.
void GetRewardsLayer::onExit() {
  target_.reset();
  Screen::onExit();
}

}  // namespace tolvar
