// The victory panel after an army at the gate, a state or a tower level: a summary with no lottery.
#include "data/game_info.h"
#include "data/hero_state.h"
#include "data/ids.h"
#include "data/settlement_state.h"
#include "fight/fight_params.h"
#include "fight_view/panels/fight_victory_layer.h"

namespace tolvar {
namespace {

// Ids of extra rewards that are no items: addTowerExtra gives them a fixed icon and takes their
// names from the layout's texts, such as "exRewardName1".
constexpr int kCashExtra = 1;
constexpr int kSpiritExtra = 2;

}  // namespace

// Makes the menu as well as the button, so call it once, before adding any further button, as the
// tower summary does with its continue button.
void FightVictoryLayer::addLeaveButton(const Layout& layout, const char* key) {
  addMenu(layout);
  addButton(layout, "itmSure", kTagLeave, "lbSure", key, {this, &FightVictoryLayer::menuItemCallback});
}

void FightVictoryLayer::initWithNpcFightSettlementState(const NpcFightSettlementState& settlement) {
  const Layout layout = layoutOf(kNpcSet);
  addShade();
  addFrame(layout, "pBG", 4);
  addWords(layout, randomWords(layout, "npc_word_", 5));
  addHero(layout, "", *params().getEnemyHeroState(), false, kTagEnemyName);
  layout.caption(this, "lbRewardTitle", "RewardTitle", {1});
  addLeaveButton(layout, "SureButton");
  // Only the value 1 brings an item, and it is always the same one; any other value shows just
  // money and food.
  if (settlement.getItem() == 1) addItem(layout, treasure_id::kShiftStone);
  addGain(layout, "lbMoney", "Money", settlement.getMoney());
  addGain(layout, "lbFoodGained", "Food", settlement.getFood());
}

void FightVictoryLayer::initWithAskTripodSettlementState(const AskTripodSettlementState& settlement) {
  const Layout layout = layoutOf(kConquestSet);
  addFrame(layout, "pBG", 4);
  addWords(layout, layout.text("ask_Tripod_word"));
  addHero(layout, "", *params().getEnemyHeroState(), false, kTagEnemyName);
  addHero(layout, "My", *params().getMyHeroState(), false);
  // A battle can be won without the place being taken, so the title depends on the occupation and
  // not on the victory alone.
  layout.caption(this, "lbRewardTitle", settlement.getIsOccupy() ? "occupySuccessTitle" : "WinTitle", {1});
  addLeaveButton(layout, "SureButton");
  addConquestGains(layout, settlement);
}

void FightVictoryLayer::initWithSkyLevelSettlementState(const SkyLevelSettlementState& settlement) {
  const Layout layout = layoutOf(kTowerSet);
  addShade();
  addFrame(layout, "pBG", 4);
  layout.caption(this, "lbRewardTitle", "skyLevelTip1", {1});
  addHero(layout, "My", *params().getMyHeroState(), true);
  layout.add(this, "sprHeroWordBG");
  addWords(layout, randomWords(layout, "word_", 8));
  addHero(layout, "", *params().getEnemyHeroState(), true, kTagEnemyName);
  layout.caption(this, "lbRewardTitle2", "skyLevelTip2", {1});

  addLeaveButton(layout, "leave");
  const int level = params().getSkyLevel();
  // From the last level on there is no next one to go to, so the leave button stands alone.
  if (level < kSkyLevelCount) {
    addButton(layout, "itmContinue", kTagContinue, "lbContinue", "continue",
              {this, &FightVictoryLayer::menuItemCallback});
  }
  // A level without an entry in the tables, or without extras, just shows none.
  if (const SkyLevelInfo* info = GameInfo::sharedInfo()->getSkyLevelInfo(level); info && info->hasExReward()) {
    int number = 0;
    // Numbers start at 1 to match the layout's points, so the first extra stands at
    // "skyLevelExRewardPos1". The layout needs one such point for each extra of a level.
    for (const int id : info->getVecExReward()) addTowerExtra(layout, id, ++number);
  }
  addTowerGains(layout, settlement);
  addFeedback();
}

void FightVictoryLayer::addTowerExtra(const Layout& layout, int id, int number) {
  engine::Sprite* icon = layout.sprite(this, "sprItem", {1});
  icon->setPosition(layout.point("skyLevelExRewardPos" + std::to_string(number)));
  engine::Node* border = layout.sprite(icon, "sprItemBorder", {3});
  layout.sprite(icon, "sprItemNameBg", {0});
  std::string name;
  // The two special ids are tested first, so they are never looked up as items. An id that is
  // neither special nor in the item table keeps the picture of the layout's sprite and gets an
  // empty name.
  if (id == kCashExtra || id == kSpiritExtra) {
    icon->setFrameName(id == kCashExtra ? "u_07_84_00.png" : "u_07_87_00.png");
    name = layout.text("exRewardName" + std::to_string(id));
  } else if (const BaseItemInfo* item = GameInfo::sharedInfo()->getBaseItemInfo(id)) {
    icon->setFrameName(item->getIcon());
    layout.icon(border, "sprShade", item->getShade(), {2});
    name = item->getName();
  }
  layout.label(icon, "lbItemName", name, {1});
}

// Lists only what was really gained, without gaps between the rows. The order of the table is the
// order on the screen.
void FightVictoryLayer::addTowerGains(const Layout& layout, const SkyLevelSettlementState& settlement) {
  const struct {
    const char* caption;
    const char* key;
    const char* label;
    // The names pick a caption and a label of the layout, but not their final place, which is set
    // below from the row. That is why two gains can share "lbHeroExp".
    int value;
  } gains[] = {{"lbMoneyText", "Money", "lbMoney", settlement.addCoin},
               {"lbFoodText", "Food", "lbFood", settlement.addFood},
               {"lbHeroExpText", "HeroExp", "lbHeroExp", settlement.generalExp},
               {"lbExpText", "PlayerExp", "lbExp", settlement.masterExp},
               {"lbPrestigeText", "Pretige", "lbHeroExp", settlement.addPrestige}};
  int rows = 0;
  for (const auto& gain : gains) {
    // Skipped before the row is counted, so the next gain moves up. With money 500, food 0 and
    // hero experience 300, money takes row 1 and hero experience row 2.
    if (gain.value <= 0) continue;
    const std::string row = std::to_string(++rows);
    layout.caption(this, gain.caption, gain.key, {1})->setPosition(layout.point("skyLevelRewardTitlePos" + row));
    layout.label(this, gain.label, std::to_string(gain.value), {1})
        ->setPosition(layout.point("skyLevelRewardPos" + row));
  }
}

}  // namespace tolvar
