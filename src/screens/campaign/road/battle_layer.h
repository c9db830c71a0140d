#pragma once

#include <array>

#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"
#include "ui/widgets/selected_soldier_slide_layer.h"

namespace tolvar {

class PlayerState;

/// The kind of battle that "get_battle_info" is asked for.
inline constexpr int kCampaignBattleType = 1;

/// The campaign's chapter screen: a card for each battle, and the tab that holds the challenge tower.
class BattleLayer : public Screen, public SelectedDelegate {
 public:
  BattleLayer(engine::Dictionary* heroes, PlayerState* player, engine::Dictionary* battles);
  static BattleLayer* create(engine::Dictionary* heroes, PlayerState* player, engine::Dictionary* battles) {
    return engine::make<BattleLayer>(heroes, player, battles);
  }

  void update(float dt) override;

  void selected2(engine::Object* card) override;
  void hasMoveLeft() override;
  void hasMoveRight() override;
  void inMiddles() override { showArrows(true, true); }

  // The tabs: the campaign history, the challenge tower and the three chronicles.
  void menuBattleHistoryMenuItemCallback() { selectTab(kHistoryTab); }
  void menuShuZhuanMenuItemCallback() { selectTab(kTowerTab); }
  void menuWeiZhuanMenuItemCallback() { selectTab(kFirstChronicleTab); }
  void menuWuZhuanMenuItemCallback() { selectTab(kFirstChronicleTab + 1); }
  void menuWaiZhuanMenuItemCallback() { selectTab(kFirstChronicleTab + 2); }
  /// Does nothing.
  void menuTest() {}

 private:
  enum Tab { kHistoryTab, kTowerTab, kFirstChronicleTab, kTabCount = 5 };

  void addMenu(const Layout& layout);
  void selectTab(int tab);
  void createBattleLayer();
  void reCreateBattleLayer();
  void removeList();
  void showArrows(bool left, bool right);
  void GetBattleCitiesEvaluate(int result, engine::Dictionary* cities, int progress);
  void handleUpdate(int code) override;
  void handleFailure(int result) override;

  int shownTab_ = kHistoryTab;
  int selectedTab_ = kHistoryTab;
  std::array<engine::MenuItem*, kTabCount> tabs_{};
  engine::Node* centre_;
  engine::Node* leftArrow_;
  engine::Node* rightArrow_;
  SelectedSoldierSlideLayer* list_ = nullptr;
  engine::Retained<engine::Dictionary> cities_;
  int chosenBattle_ = 0;
  int progress_ = 0;
};

/// The campaign screen in a scene of its own.
struct BattleScene {
  static engine::Scene* scene(engine::Dictionary* heroes, PlayerState* player, engine::Dictionary* battles) {
    return sceneWith(BattleLayer::create(heroes, player, battles));
  }
};

}  // namespace tolvar
