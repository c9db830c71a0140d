/*
 * Shows one row for each achievement group, the details of the selected row, and the claim of its
 * reward. Selecting a row stores its id in the model; the claim button sends that id, and the
 * reply's callback keeps the returned id and posts kClaimed. handleUpdate then records the claim
 * and rebuilds the rows, which also counts the waiting rewards anew. Both tabs share this path,
 * and a Kind gives each its own goal rule and its own accessors of the model.
 */
#include "screens/social/achievements/achievement_list_layer.h"

#include "net/game_state.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/tutorial/tutorial.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

using Model = AchievementModel3Object;

enum Tag {
  kTagDescription,
  kTagProgressCaption,
  kTagProgress,
  kTagReward = 4,
  kTagClaimCaption,
  kTagClaim,
  kTagMenu,
  kTagBusy,
  kTagToast,
  kTagReminder,
  kTagList = 100,
};
// These tags are used inside a row, so they may repeat the numbers above.
enum RowTag { kTagComplete, kTagClaimed, kTagName, kTagBorder };
// The three layouts of a list read the same file and are told apart by this number.
enum LayoutSet { kDetailsSet, kRowSet, kBorderSet };
enum Update { kClaimed = 1 };

constexpr int kVisibleRows = 5;
constexpr float kRowIndent = 14;
constexpr int kLastAwardId = 999;
/// Holds the texts that both lists show.
constexpr const char* kSharedSection = "AchievementRoadLayer";

std::string awardName(int id) {
  const GameInfo* tables = GameInfo::sharedInfo();
  // Generic because the two tables return different record types; an id without a record gives an
  // empty name. Id 999 is looked up among the awards, id 1000 among the items.
  const auto nameOf = [](const auto* record) { return record ? record->getName() : std::string(); };
  return id > kLastAwardId ? nameOf(tables->getBaseItemInfo(id)) : nameOf(tables->getAchievementAwardInfo(id));
}

bool isWaiting(const AchievementInfo& achievement) {
  return achievementModel().isComplete(achievement.getgoal()) && !achievementModel().isClaimed(achievement.getid());
}

std::string layoutFile(const char* name) { return std::string(name) + "UIConfig.xml"; }

}  // namespace

std::string achievementRewardText(const std::vector<int>& award) {
  std::string text;
  // The numbers come in pairs of id and amount: {3, 1000, 1001, 2} gives a line for award 3 with "
  // +1000" and one for item 1001 with " +2". A last number without a partner is skipped. Testing
  // index + 1, not size() - 1, keeps an empty list from wrapping round to a huge unsigned bound.
  for (std::size_t index = 0; index + 1 < award.size(); index += 2) {
    text += awardName(award[index]) + " +" + std::to_string(award[index + 1]) + "\n";
  }
  return text;
}

// Keeps a reference to the kind, which must outlive the list; the two subclasses pass static ones.
// The rows use their own kind's layout file but the shared language section, so both tabs take the
// common texts from one place.
AchievementListLayer::AchievementListLayer(const Kind& kind)
    : kind_(kind),
      layout_(layoutFile(kind.name), kind.name, kDetailsSet),
      rowLayout_(layoutFile(kind.name), kSharedSection, kRowSet),
      borderLayout_(layoutFile(kind.name), {}, kBorderSet) {
  // Both hints show until the list reports where it rests; a rebuild after a claim leaves them as they are.
  setArrows(layout_.sprite(this, "sprLeft", {1, kind.upperHintTag}),
            layout_.sprite(this, "sprRight", {1, kind.upperHintTag + 1}), {true, true});
  addDetails();
  // The stored position serves this one list and is then cleared; saveScrollPosition writes it
  // again when the tab is left.
  _createSlideListLayer((achievementModel().*kind.getScrollPosition)());
  (achievementModel().*kind.setScrollPosition)({});
  addToast({100, kTagToast});
  addBusyIndicator({30000, kTagBusy});
}

void AchievementListLayer::addDetails() {
  description_ = layout_.label(this, "DescriptionLabel", rowLayout_.text("NothingSelected"), {.tag = kTagDescription});
  layout_.label(this, "TotalProgressTextLabel", rowLayout_.text("TotalProgress"), {.tag = kTagProgressCaption});
  progress_ = layout_.label(this, "AlredyProgressLabel", "", {.tag = kTagProgress});
  reward_ = layout_.label(this, "AchievementDescriptionLabel", "", {.tag = kTagReward});
  claimCaption_ = layout_.caption(this, "GetRewardLabel", "GetReward", {1, kTagClaimCaption});
  claimButton_ = layout_.button(addTo(this, engine::Menu::createAtOrigin(), {.tag = kTagMenu}), "misGetRewardMenuItem",
                                {this, &AchievementListLayer::menuGetRewardMenuItemCallback}, {.tag = kTagClaim});
}

// The position is passed by value because a rebuild takes it from the old list, which is removed
// before the new one is placed.
void AchievementListLayer::_createSlideListLayer(engine::Point scrollPosition) {
  const GameInfo& tables = *GameInfo::sharedInfo();
  const std::vector<int>& keys = (tables.*kind_.groupKeys)();
  const int count = static_cast<int>(keys.size());
  if (list_) list_->removeFromParent();
  list_ = addTo(this, createSlideList(rowLayout_, kVisibleRows, 1, count, true), {.tag = kTagList});
  list_->setDelegate(this);

  int waiting = 0;
  // addRow's answer counts as 0 or 1, so two waiting rows out of five make 2.
  for (int index = 0; index < count; ++index) waiting += addRow(index, (tables.*kind_.groups)().at(keys[index]));
  (achievementModel().*kind_.setRewardCount)(waiting);
  // Only ever raises the flag, since this list knows just its own count; handleUpdate lowers it
  // once both tabs have nothing waiting.
  if (waiting > 0) beforeGameModel().setIsNeedToShowTipOnFunctionLayer(true);

  list_->getLayerForChild()->setPosition(scrollPosition);
}

bool AchievementListLayer::addRow(int index, const std::vector<AchievementInfo*>& group) {
  // Despite the method's name the result is used as an index into the group, from 0; index 2 is
  // shown as level 3. The group must not be empty.
  const int level = achievementModel().GetCurAchievementId2(group);
  const AchievementInfo& achievement = *group[level];
  // The tag carries the achievement's id, by which selected2 finds the record again.
  Node* row = rowLayout_.sprite(list_->getLayerForChild(), "LeftBGSprite", {.tag = achievement.getid()});
  row->setPosition({list_->getVisibleRect().minX() + kRowIndent, list_->cellPosition(index).y});
  rowLayout_.sprite(row, "GoldFrameSprite");
  rowLayout_.label(row, "AchievementLabel", achievement.getname(), {.tag = kTagName});
  rowLayout_.label(row, "LevelLabel", rowLayout_.text("Level") + std::to_string(level + 1));

  const bool waiting = isWaiting(achievement);
  if (waiting) {
    // A row has three states: complete and unclaimed gets this mark, complete and claimed gets the
    // other, and an unfinished one gets neither.
    rowLayout_.sprite(row, "CompleteSprite", {.tag = kTagComplete});
  } else if (achievementModel().isComplete(achievement.getgoal())) {
    rowLayout_.sprite(row, "AlreadyGetRewardSprite", {.tag = kTagClaimed});
  }
  return waiting;
}

void AchievementListLayer::_reCreateSlideListLayer() {
  _createSlideListLayer(list_->getLayerForChild()->getPosition());
}

void AchievementListLayer::saveScrollPosition() const {
  (achievementModel().*kind_.setScrollPosition)(list_->getLayerForChild()->getPosition());
}

void AchievementListLayer::selected2(Object* cell) {
  playButtonSound();
  auto* row = static_cast<Node*>(cell);
  // The check keeps a row that is selected twice from getting a second border.
  if (!row->getChildByTag(kTagBorder)) centered(borderLayout_.add(row, "dynRectBorderTest", {.tag = kTagBorder}));
  const AchievementInfo* achievement = GameInfo::sharedInfo()->getAchievementInfo(row->getTag());
  // Without a record the id is 0, which makes the three setters below empty their texts.
  const int id = achievement ? achievement->getid() : 0;
  _setDescriptionLabel(id);
  _setReadyProgress(id);
  _setAchievementDescriptionLabel(id);
  if (achievement && !achievementModel().isClaimed(id)) {
    const Model::Goal& goal = achievement->getgoal();
    // Shows the claim but does not hide it; that is left to unselected2 and handleUpdate.
    if (kind_.claimable(achievementModel().CaculateProgress(goal), kind_.goalOf(goal))) _setGetRewardMenuItem(true);
  }
  (achievementModel().*kind_.setSelectedId)(id);
}

// The details stay as they were: only the mark and the claim go.
void AchievementListLayer::unselected2(Object* cell) {
  static_cast<Node*>(cell)->removeChildByTag(kTagBorder);
  // With the claim hidden and the stored id back at 0, a new selection is needed before the next
  // claim.
  _setGetRewardMenuItem(false);
  (achievementModel().*kind_.setSelectedId)(0);
}

void AchievementListLayer::_setDescriptionLabel(int id) {
  const AchievementInfo* achievement = GameInfo::sharedInfo()->getAchievementInfo(id);
  description_->setString(achievement ? achievement->getdescription() : "");
}

void AchievementListLayer::_setReadyProgress(int id) {
  const AchievementInfo* achievement = GameInfo::sharedInfo()->getAchievementInfo(id);
  if (!achievement) return progress_->setString("");
  const Model::Goal& goal = achievement->getgoal();
  // Uses the same progress and goal that selected2 hands to claimable, so the shown ratio matches
  // the claim's condition.
  progress_->setString(ratioText(achievementModel().CaculateProgress(goal), kind_.goalOf(goal)));
}

void AchievementListLayer::_setAchievementDescriptionLabel(int id) {
  const AchievementInfo* achievement = GameInfo::sharedInfo()->getAchievementInfo(id);
  reward_->setString(achievement ? achievementRewardText(achievement->getaward()) : "");
}

// Button and caption are separate nodes of this layer, so they have to be switched together.
void AchievementListLayer::_setGetRewardMenuItem(bool shown) {
  claimButton_->setVisible(shown);
  claimCaption_->setVisible(shown);
}

void AchievementListLayer::menuGetRewardMenuItemCallback() {
  GameState* state = GameState::shareState();
  // The id comes from the model, where selected2 put it, not from the list.
  awaitReply(state->doGetAchievementCompleteAward(state->getPlayerId(), (achievementModel().*kind_.getSelectedId)(),
                                                  this, &AchievementListLayer::GetAchievementCompleteAwardCallback));
}

void AchievementListLayer::_setSimpleTipDialog(const std::string& text, int code) {
  text.empty() ? showErrorTip(code) : showTip(text);
}

void AchievementListLayer::GetAchievementCompleteAwardCallback(int result, int id) {
  // Kept before the reply is posted, because handleUpdate gets only a code and reads the id from
  // here.
  claimedId_ = id;
  postReply(result, kClaimed);
}

void AchievementListLayer::handleUpdate(int code) {
  if (code != kClaimed) return;
  Model& model = achievementModel();
  // Must come before the rebuild: addRow asks the model whether a reward is claimed, and would
  // otherwise mark and count this one as waiting again.
  model.AddAchievementId(claimedId_);
  _setGetRewardMenuItem(false);
  _reCreateSlideListLayer();
  _setGetRewardMenuItem(false);
  postToCity(city_code::kRefreshPanel);
  // Comes after the rebuild, which has just renewed this tab's count; the other tab's count dates
  // from its last build. The flag covers both tabs, so both must be at zero.
  if (model.getAchievementRoadLayerRewardNum() == 0 && model.getAchievementFightLayerRewardNum() == 0) {
    beforeGameModel().setIsNeedToShowTipOnFunctionLayer(false);
  }
}

// The hints take tags 11 and 12, clear of kTagReminder at 10, which menuCancelToCallBack removes
// by tag. goalOf reads the second number, so {4, 10, 20} gives 10, and a goal with fewer than two
// numbers gives 0.
const AchievementListLayer::Kind AchievementRoadLayer::kKind{
    .name = "AchievementRoadLayer",
    .upperHintTag = 11,
    // A career deed counts to its first target and is claimed on reaching it exactly.
    .goalOf = [](const Model::Goal& goal) { return goal.size() > 1 ? goal[1] : 0; },
    .claimable = [](int progress, int goal) { return progress == goal; },
    .groupKeys = &GameInfo::getAchievementVecRoadId,
    .groups = &GameInfo::getAchievementMapRoad,
    .getSelectedId = &Model::getCurSelectAchievementRoadId,
    .setSelectedId = &Model::setCurSelectAchievementRoadId,
    .getScrollPosition = &Model::getAchievementRoadLayerPos,
    .setScrollPosition = &Model::setAchievementRoadLayerPos,
    .setRewardCount = &Model::setAchievementRoadLayerRewardNum,
};

// The base constructor has already built the rows and stored their count when the reminder is
// considered.
AchievementRoadLayer::AchievementRoadLayer() : AchievementListLayer(kKind) {
  if (achievementModel().getIsNeedToShowTipDialog()) showReminder();
  tutorial::follow(step::kOpenAchievements, step::kCloseReminder, this);
}

void AchievementRoadLayer::showReminder() {
  // Cleared even when there turns out to be nothing to tell, so going back to this tab does not
  // ask again until the screen is next opened.
  achievementModel().setIsNeedToShowTipDialog(false);
  const std::string text = achievementModel().GetNotReceiveAchievementNameStr();
  if (text.empty()) return;
  // Made without a parent, because the dialog takes it as its title.
  Node* title = layout().caption(nullptr, "useLabel", "TipTitle");
  addChild(CustomDialog::create(title, text, withButtonSound({this, &AchievementRoadLayer::menuCancelToCallBack}), {},
                                CustomDialogVariant::OkOnly),
           11, kTagReminder);
}

void AchievementRoadLayer::menuCancelToCallBack() {
  removeChildByTag(kTagReminder);
  tutorial::advance(step::kCloseReminder, step::kFightTab, this);
}

// The hints take tags 10 and 11, which is free here because only the road list adds a reminder.
// Progress may run past the goal: 12 out of 10 can still be claimed.
const AchievementListLayer::Kind AchievementFightLayer::kKind{
    .name = "AchievementFightLayer",
    .upperHintTag = 10,
    .goalOf = &Model::NeedProgress,
    .claimable = [](int progress, int goal) { return progress >= goal; },
    .groupKeys = &GameInfo::getAchievementVecFightId,
    .groups = &GameInfo::getAchievementMapFight,
    .getSelectedId = &Model::getCurSelectAchievementFightId,
    .setSelectedId = &Model::setCurSelectAchievementFightId,
    .getScrollPosition = &Model::getAchievementFightLayerPos,
    .setScrollPosition = &Model::setAchievementFightLayerPos,
    .setRewardCount = &Model::setAchievementFightLayerRewardNum,
};

AchievementFightLayer::AchievementFightLayer() : AchievementListLayer(kKind) {
  // Also runs while the screen is being built, when AchievementLayer makes a fight list just for
  // its count.
  tutorial::follow(step::kFightTab, step::kPickAchievement, this);
}

void AchievementFightLayer::selected2(Object* row) {
  // The base class goes first, so the details are filled in before the tutorial moves on.
  AchievementListLayer::selected2(row);
  tutorial::advance(step::kPickAchievement, step::kFarewell, this);
}

}  // namespace tolvar
