#pragma once

#include <array>

#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

class AchievementListLayer;

/// The achievement screen's frame and its two tabs. Only the shown tab's list exists; the rest is in the model.
class AchievementLayer : public Screen {
 public:
  AchievementLayer(engine::Dictionary* claimedDictionary, engine::Array* counterList);
  static AchievementLayer* create(engine::Dictionary* claimedDictionary, engine::Array* counterList) {
    return engine::make<AchievementLayer>(claimedDictionary, counterList);
  }

  void update(float dt) override;

 private:
  enum TabIndex { kRoadTab, kFightTab };

  /// A tab's button, and the count of the rewards waiting behind it.
  struct Tab {
    engine::MenuItem* button = nullptr;
    engine::Label* count = nullptr;

    void showCount(int waiting) const;
  };

  void addTabs();
  void showList(int tab);
  void menuAchievementRoadMenuItemCallback();
  void menuAchievementFightMenuItemCallback();
  void _createAchievementRoadLayer();
  void _createAchievementFightLayer();
  void _deleteAchievementRoadLayer();
  void _deleteAchievementFightLayer();
  void deleteList(int tag);
  void refreshTabs();
  void menuCloseMenuItemCallback();

  Layout layout_{"AchievementLayerUIConfig.xml", "AchievementLayer"};
  std::array<Tab, 2> tabs_;
  AchievementListLayer* list_ = nullptr;
};

}  // namespace tolvar
