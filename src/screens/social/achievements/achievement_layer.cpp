/*
 * Runs the achievement screen through a shared model. The constructor fills that model before it
 * builds a list, because the lists read it while they are being made. A tap on a tab only writes
 * the wanted index; update compares it with the shown index, swaps the lists when they differ and
 * then refreshes the buttons and counts. Closing the screen purges the model.
 */
#include "screens/social/achievements/achievement_layer.h"

#include "screens/social/achievements/achievement_list_layer.h"

namespace tolvar {
namespace {

// deleteList finds a list by its tag, so no other direct child of this layer may use kTagRoadList
// or kTagFightList.
enum Tag {
  kTagDescriptionCaption,
  kTagRewardCaption,
  kTagRoadTab,
  kTagFightTab,
  kTagClose,
  kTagMenu,
  kTagRoadList,
  kTagFightList,
  kTagBusy = 100,
  kTagRoadCount,
  kTagFightCount,
};

constexpr int kListZ = 1;

}  // namespace

AchievementLayer::AchievementLayer(engine::Dictionary* claimedDictionary, engine::Array* counterList) {
  AchievementModel3Object& model = achievementModel();
  model.setDictAchievementId(claimedDictionary);
  model.setArrayAchievementCountList(counterList);
  // Both indexes start equal, so the first update does not rebuild the list made below.
  model.setClientLayerIndex(kRoadTab);
  model.setCurLayerIndex(kRoadTab);
  // Must be set before the road list is built, since that list's constructor reads it to decide on
  // the reminder.
  model.setIsNeedToShowTipDialog(true);

  addShade();
  layout_.addAll(this, {"scale9SpriteBg", "scale9SpriteLeft", "scale9SpriteRight", "scale9SpriteRightTop",
                        "scale9SpriteRightBottom"});
  layout_.caption(this, "AchieveMentDescriptionLabel", "AchieveMentDescription", {.tag = kTagDescriptionCaption});
  layout_.caption(this, "AchieveMentRewardLabel", "AchieveMentReward", {.tag = kTagRewardCaption});
  addTabs();
  _createAchievementRoadLayer();
  // Building a list is what counts its waiting rewards.
  AchievementFightLayer::create();
  addBusyIndicator({30000, kTagBusy});
  // Comes after both lists were built, because the counts it shows are the ones they left in the
  // model.
  refreshTabs();
  makeModal();
}

void AchievementLayer::addTabs() {
  auto* menu = addTo(this, engine::Menu::createAtOrigin(), {.tag = kTagMenu});
  tabs_[kRoadTab] = {
      layout_.button(menu, "misAchievementRoadMenuItem", {this, &AchievementLayer::menuAchievementRoadMenuItemCallback},
                     {.tag = kTagRoadTab}),
      layout_.label(this, "roadRewardNum", "", {.tag = kTagRoadCount})};
  tabs_[kFightTab] = {
      layout_.button(menu, "misAchievementFightMenuItem",
                     {this, &AchievementLayer::menuAchievementFightMenuItemCallback}, {.tag = kTagFightTab}),
      layout_.label(this, "fightRewardNum", "", {.tag = kTagFightCount})};
  layout_.button(menu, "misCloseMenuItem", {this, &AchievementLayer::menuCloseMenuItemCallback}, {.tag = kTagClose});
}

// The swap waits for update, so the list is not replaced inside the tap's own callback.
void AchievementLayer::menuAchievementRoadMenuItemCallback() { achievementModel().setClientLayerIndex(kRoadTab); }
void AchievementLayer::menuAchievementFightMenuItemCallback() { achievementModel().setClientLayerIndex(kFightTab); }

void AchievementLayer::showList(int tab) {
  setBusy(true);
  // From here on the two indexes agree, and the next update leaves the new list alone.
  achievementModel().setCurLayerIndex(tab);
  // Clears both buttons; the refreshTabs call that follows in update marks the current one.
  for (const Tab& each : tabs_) each.button->unselected();
  if (tab == kRoadTab) {
    _deleteAchievementFightLayer();
    _createAchievementRoadLayer();
  } else {
    _deleteAchievementRoadLayer();
    _createAchievementFightLayer();
  }
  setBusy(false);
}

void AchievementLayer::_createAchievementRoadLayer() {
  list_ = addTo(this, AchievementRoadLayer::create(), {kListZ, kTagRoadList});
}

void AchievementLayer::_createAchievementFightLayer() {
  list_ = addTo(this, AchievementFightLayer::create(), {kListZ, kTagFightList});
}

void AchievementLayer::_deleteAchievementRoadLayer() { deleteList(kTagRoadList); }
void AchievementLayer::_deleteAchievementFightLayer() { deleteList(kTagFightList); }

// The list leaves its scroll position in the model for the next one of its tab.
void AchievementLayer::deleteList(int tag) {
  auto* list = static_cast<AchievementListLayer*>(getChildByTag(tag));
  if (!list) return;
  // The position must be read before the removal, which may free the list.
  list->saveScrollPosition();
  if (list == list_) list_ = nullptr;
  list->removeFromParent();
}

void AchievementLayer::update(float) {
  const int requested = achievementModel().getClientLayerIndex();
  if (requested != achievementModel().getCurLayerIndex()) showList(requested);
  refreshTabs();
}

void AchievementLayer::refreshTabs() {
  const AchievementModel3Object& model = achievementModel();
  // An index other than kRoadTab counts as the fight tab, just as in showList.
  tabs_[model.getCurLayerIndex() == kRoadTab ? kRoadTab : kFightTab].button->selected();
  tabs_[kRoadTab].showCount(model.getAchievementRoadLayerRewardNum());
  tabs_[kFightTab].showCount(model.getAchievementFightLayerRewardNum());
}

void AchievementLayer::Tab::showCount(int waiting) const {
  count->setString(std::to_string(waiting));
  count->setVisible(waiting != 0);
}

void AchievementLayer::menuCloseMenuItemCallback() {
  close();
  // A static call that touches no member of this layer, so it can follow close().
  AchievementModel3Object::purgeSharedAchievementModel3Object();
}

}  // namespace tolvar
