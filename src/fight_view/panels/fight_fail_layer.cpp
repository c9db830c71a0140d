/*
 * Builds the panel shown after a lost fight and answers its buttons. Each variant first gets the
 * common panel from create(fight), then adds its own pieces from another layout set, so the later
 * steps can count on the menu, the parameters and the enemy's name being there. A button press
 * goes through menuItemCallback, which either leaves or reloads the heroes. That reply comes back
 * to handleUpdate as a code and opens the tower selection.
 */
#include "fight_view/panels/fight_fail_layer.h"

#include "data/hero_state.h"
#include "data/settlement_state.h"
#include "fight/fight_params.h"

namespace tolvar {
namespace {

// The value picks the set of layout entries, so reordering these changes what each variant shows.
enum LayoutSet { kCommonSet, kPlayerSet, kCampaignSet, kNpcSet, kConquestSet, kTowerSet };
enum Tag { kTagSure = 1, kTagHeroName = 2, kTagFightAgain = 3, kTagBusy = 4, kTagToast = 5, kTagSelection = 6 };
enum Update { kHeroesLoaded = 1 };

constexpr int kFeedbackZ = 100;

Layout layoutOf(LayoutSet set) { return Layout("FightFailLayerUIConfig.xml", "FightFailLayer", set); }

}  // namespace

FightFailLayer* FightFailLayer::create(FightState* fight) {
  auto* panel = engine::make<FightFailLayer>();
  return panel->initWithParams(fight) ? panel : nullptr;
}

FightFailLayer* FightFailLayer::create(FightState* fight, FightSettlementState* settlement) {
  FightFailLayer* panel = create(fight);
  // The settlement must not be null here: it is dereferenced as soon as the panel exists.
  if (panel) panel->initWithFightSettlementState(*settlement);
  return panel;
}

FightFailLayer* FightFailLayer::create(FightState* fight, BattleSettlementState* settlement) {
  FightFailLayer* panel = create(fight);
  if (panel) panel->initWithBattleSettlementState(*settlement);
  return panel;
}

FightFailLayer* FightFailLayer::create(FightState* fight, NpcFightSettlementState*) {
  FightFailLayer* panel = create(fight);
  if (panel) panel->initWithNpcFightSettltementState();
  return panel;
}

FightFailLayer* FightFailLayer::create(FightState* fight, AskTripodSettlementState* settlement) {
  FightFailLayer* panel = create(fight);
  if (panel) panel->initWithAskTripodSettlementState(*settlement);
  return panel;
}

FightFailLayer* FightFailLayer::create(FightState* fight, SkyLevelSettlementState*) {
  FightFailLayer* panel = create(fight);
  if (panel) panel->initWithSkyLevelSettlementState();
  return panel;
}

bool FightFailLayer::initWithParams(FightState* fight) {
  // Has to come first, since params() has nothing to give until keepFight succeeds.
  if (!keepFight(fight)) return false;
  const Layout layout = layoutOf(kCommonSet);
  addShade();
  addFrame(layout, "csBg", 4);
  addWords(layout, enemyWords(layout));
  enemyName_ = addHero(layout, "", *params().getEnemyHeroState(), true, kTagHeroName);
  addMenu(layout);
  addButton(layout, "itmSure", kTagSure, "lbSure", "SureButton", {this, &FightFailLayer::menuItemCallback});
  return true;
}

// Npc fights draw from npc_word_0 to npc_word_4, and types without a case from word_0 to word_6. A
// further text is shown only if the count here grows with it.
std::string FightFailLayer::enemyWords(const Layout& layout) const {
  switch (params().getFightType()) {
    case FightType::Battle:
      return params().getFailWords();
    case FightType::Npc:
      return randomWords(layout, "npc_word_", 5);
    case FightType::Conquest:
      return layout.text("ask_Tripod_word");
    default:
      return randomWords(layout, "word_", 7);
  }
}

void FightFailLayer::addHint(const Layout& layout, const char* key) {
  layout.caption(this, "lbHintTitle", "HintTitle", {1});
  layout.caption(this, "lbMessage", key, {1});
}

void FightFailLayer::initWithFightSettlementState(const FightSettlementState& settlement) {
  const Layout layout = layoutOf(kPlayerSet);
  layout.caption(this, "lbHintTitle", "RewardTitle", {1});
  addGain(layout, "lbHeroExp", "HeroExp", settlement.getGeneralExp(), 2);
}

void FightFailLayer::initWithBattleSettlementState(const BattleSettlementState& settlement) {
  const Layout layout = layoutOf(kCampaignSet);
  // initWithParams wrote the enemy hero's name here; a campaign battle shows the enemy name from
  // the parameters instead.
  enemyName_->setString(params().getEnemyName());
  addAppraisal(layout, settlement.getFightAppraise());
  addHint(layout, "Message");
}

void FightFailLayer::initWithNpcFightSettltementState() {
  const Layout layout = layoutOf(kNpcSet);
  addHint(layout, "Message3");
}

void FightFailLayer::initWithAskTripodSettlementState(const AskTripodSettlementState& settlement) {
  const Layout layout = layoutOf(kConquestSet);
  // The empty owner gives the same entry names as the enemy's hero, so only the layout set keeps
  // the two apart.
  addHero(layout, "", *params().getMyHeroState(), false, kTagHeroName);
  layout.caption(this, "lbRewardTitle", "fightAward", {1});
  addConquestGains(layout, settlement);
}

void FightFailLayer::initWithSkyLevelSettlementState() {
  const Layout layout = layoutOf(kTowerSet);
  addHint(layout, "Message3");
  addHero(layout, "My", *params().getMyHeroState(), true);
  addButton(layout, "itmFightAgain", kTagFightAgain, "lbFightAgain", "fightAgain",
            {this, &FightFailLayer::menuItemCallback});
  layout.sprite(this, "sprCashIcon", {3});
  // The tower level itself is the number beside the cash icon: level 12 shows 12.
  layout.label(this, "pTtfCash", std::to_string(params().getSkyLevel()), {3});
  // This is the one failure variant that sends a request, so it alone adds the busy sign and the
  // toast.
  addBusyIndicator({kFeedbackZ, kTagBusy});
  addToast({kFeedbackZ, kTagToast});
}

void FightFailLayer::menuItemCallback(engine::Object* item) {
  // Any tag but kTagFightAgain leaves the fight, so a new button needs its own test here.
  tagOf(item) == kTagFightAgain ? loadHeroes(kHeroesLoaded) : leave();
}

void FightFailLayer::handleUpdate(int code) {
  // Offers the lost level again: a loss at level 12 opens 12, where the victory panel opens the
  // level after.
  if (code == kHeroesLoaded) openTowerSelection(params().getSkyLevel(), true, kTagSelection);
}

}  // namespace tolvar
