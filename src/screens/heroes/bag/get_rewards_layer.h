#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/array.h"
#include "screens/common/kit/screen.h"
#include "screens/common/kit/slide_list.h"

namespace tolvar {

/// What the player has just gained: currencies, items, equipment and treasures, four cells in view at a time.
class GetRewardsLayer : public Screen, public SlideArrows {
 public:
  enum class RewardType : int { Exp = 1, Spirit, Gold, Food, Prestige, Coin, Items, Equipment, Treasures };
  enum class CloseDialogType : int { FromScene = 1, FromParent = 2 };

  static GetRewardsLayer* create(int exp, int spirit, int gold, int food, int prestige, int coin,
                                 engine::Array* itemIds, engine::Array* equipmentIds, engine::Array* treasureIds,
                                 engine::Array* itemCounts, engine::Array* equipmentCounts,
                                 engine::Array* treasureCounts, engine::Object* target, engine::MenuCallback selector,
                                 bool closeOnOk = true, CloseDialogType closeType = CloseDialogType::FromScene,
                                 bool customTitles = false, const std::string& bigTitle = "",
                                 const std::string& smallTitle = "");

  /// An amount as shown: 12345 reads "1.23" and the ten-thousand unit.
  static std::string GetRewardShowCount(int amount);
  static std::string GetRewardPicName(RewardType type);
  static std::string GetRewardName(RewardType type);

  void menuSureMenuItemCallback();
  void onExit() override;

  int rewardCount() const { return rewardCount_; }

  struct Contents {
    std::array<int, 6> amounts{};
    std::array<engine::Retained<engine::Array>, 6> lists;  // ids of items, equipment, treasures; then their counts
  };

  GetRewardsLayer() : layout_("GetRewardsLayerUIConfig.xml", "GetItemsLayer") {}

 private:
  bool init(Contents contents, engine::Object* target, engine::MenuCallback selector, bool closeOnOk,
            CloseDialogType closeType, bool customTitles, const std::string& bigTitle, const std::string& smallTitle);
  void CreateGetRewardsList();
  void CreateReward(RewardType type, int slot, const std::string& picture, const std::string& frame,
                    const std::string& name, std::optional<engine::Color3> colour, int amount);

  Layout layout_;
  Contents contents_;
  /// What the row holds and where: for each reward type, its number of cells; the visible rectangle; a cell.
  struct RowShape {
    std::array<int, 9> rewardFlags{};
    engine::Rect showRange;
    engine::Size cellSize;
  } shape_;
  int rewardCount_ = 0;
  engine::Retained<engine::Object> target_;
  engine::MenuCallback selector_;
  bool closeOnOk_ = true;
  CloseDialogType closeType_ = CloseDialogType::FromScene;
  SelectedSoldierSlideLayer* row_ = nullptr;
  float offset_ = 0;
};

}  // namespace tolvar
