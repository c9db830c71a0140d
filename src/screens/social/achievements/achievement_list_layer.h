#pragma once

#include "data/game_info.h"
#include "net/result_code.h"
#include "screens/common/kit/screen.h"
#include "screens/common/kit/slide_list.h"
#include "screens/common/models/achievement_model.h"

namespace tolvar {

/// One line for each part of the reward: "Coin +1000".
std::string achievementRewardText(const std::vector<int>& award);

/// One tab of the achievement screen: a row for each group's current level, the selected one's details, and the claim.
class AchievementListLayer : public Screen, public SlideArrows {
 public:
  /// Leaves the scroll position in the model, for the tab's next list.
  void saveScrollPosition() const;

  void selected2(Object* cell) override;
  void unselected2(Object* cell) override;

 protected:
  /// What tells the two lists apart.
  struct Kind {
    /// Of the layout file and of the language section.
    const char* name;
    int upperHintTag;
    /// What the selected deed's progress is shown out of, and whether that progress lets its reward be claimed.
    int (*goalOf)(const std::vector<int>& goal);
    bool (*claimable)(int progress, int goal);
    const std::vector<int>& (GameInfo::*groupKeys)() const;
    const AchievementGroups& (GameInfo::*groups)() const;
    int (AchievementModel3Object::*getSelectedId)() const;
    void (AchievementModel3Object::*setSelectedId)(int);
    engine::Point (AchievementModel3Object::*getScrollPosition)() const;
    void (AchievementModel3Object::*setScrollPosition)(engine::Point);
    void (AchievementModel3Object::*setRewardCount)(int);
  };

  explicit AchievementListLayer(const Kind& kind);
  const Layout& layout() const { return layout_; }

 private:
  void addDetails();
  void _createSlideListLayer(engine::Point scrollPosition);
  /// Builds the rows again where the list was scrolled to.
  void _reCreateSlideListLayer();
  /// Answers whether the row's reward is waiting.
  bool addRow(int index, const std::vector<AchievementInfo*>& group);
  void _setGetRewardMenuItem(bool shown);
  // The details of an achievement; id 0 for none.
  void _setDescriptionLabel(int id);
  void _setReadyProgress(int id);
  void _setAchievementDescriptionLabel(int id);

  void menuGetRewardMenuItemCallback();
  /// The text, or with none the error text of the code.
  void _setSimpleTipDialog(const std::string& text, int code);
  void handleFailure(int result) override {
    if (result == result::kSessionLost) return Screen::handleFailure(result);
    _setSimpleTipDialog("", result);
  }
  /// The claim's busy indicator, shown while it waits and hidden when its reply comes.
  void _setLiteLoadingBarVisible(bool visible) { Screen::setBusy(visible); }
  void setBusy(bool busy) override { _setLiteLoadingBarVisible(busy); }
  void GetAchievementCompleteAwardCallback(int result, int id);
  void handleUpdate(int code) override;

  const Kind& kind_;
  Layout layout_;
  Layout rowLayout_;
  Layout borderLayout_;
  int claimedId_ = 0;

  SelectedSoldierSlideLayer* list_ = nullptr;
  engine::Label* description_ = nullptr;
  engine::Label* progress_ = nullptr;
  engine::Label* reward_ = nullptr;
  Node* claimButton_ = nullptr;
  Node* claimCaption_ = nullptr;
};

/// The achievements of a lord's career. It also reminds the player of the rewards that are waiting.
class AchievementRoadLayer : public AchievementListLayer {
 public:
  AchievementRoadLayer();
  static AchievementRoadLayer* create() { return engine::make<AchievementRoadLayer>(); }

 private:
  static const Kind kKind;

  void showReminder();
  void menuCancelToCallBack();
};

/// The achievements won in battle.
class AchievementFightLayer : public AchievementListLayer {
 public:
  AchievementFightLayer();
  static AchievementFightLayer* create() { return engine::make<AchievementFightLayer>(); }

  void selected2(Object* row) override;

 private:
  static const Kind kKind;
};

}  // namespace tolvar
