// The victory panel after a fight against a player or a campaign battle: cards, confirmation and level-ups.
#include "data/hero_state.h"
#include "data/player_state.h"
#include "data/rules/army_rules.h"
#include "data/settlement_state.h"
#include "fight/fight_params.h"
#include "fight_view/panels/fight_victory_layer.h"
#include "fight_view/panels/level_up_panels.h"
#include "net/game_state.h"

namespace tolvar {
namespace {

constexpr int kLevelUpZ = 26;
constexpr int kWorstGrade = 1;
// Room for the cash icon, which lies over the line.
constexpr std::size_t kCashGap = 10;

}  // namespace

// Builds all that needs no settlement and must run first: the later initWith...SettlementState
// calls lay cards out through lottery_, and the fight one also writes to enemyName_. Until one of
// them runs, drawn_ is unset and the panel can only be confirmed and left.
void FightVictoryLayer::initWithParams() {
  addShade();
  addFrame(layout_, "pBG", 3);
  layout_.add(this, "sprHeroWordBG");
  const FightType type = params().getFightType();
  addWords(layout_, type == FightType::Battle ? params().getWinWords()
                    : type == FightType::Npc  ? randomWords(layout_, "npc_word_", 5)
                                              : randomWords(layout_, "word_", 8));
  enemyName_ = addPortrait("Deffence", *params().getEnemyHeroState(), params().getEnemyHeroName(), kTagEnemyPortrait,
                           kTagEnemyName);
  addPortrait("Offence", *params().getMyHeroState(), params().getMyHeroState()->getName());
  for (const std::string number : {"1", "2", "3", "4"}) {
    layout_.caption(this, "lbRewardTitle" + number, "RewardTip" + number, {1});
  }
  lottery_.emplace(*this, layout_);

  addMenu(layout_);
  const engine::MenuCallback pressed{this, &FightVictoryLayer::menuItemCallback};
  sureButton_ = layout_.button(menu_, "itmSure", pressed, {.tag = kTagSure});
  lotteryButton_ = layout_.button(menu_, "itmLottery", pressed, {.tag = kTagLottery});
  layout_.button(menu_, "itmRecharge", pressed, {.tag = kTagRecharge});
  lotteryCaption_ = layout_.caption(this, "lbLottery", "lotteryButton1", {3, kTagLotteryCaption});
  addFeedback();

  layout_.sprite(this, "sprPlayerCashIcon");
  // Without a player state cash_ keeps the value it had, and the line is still drawn.
  if (const PlayerState* player = params().getPlayerState()) cash_ = player->getCash();
  cashLine_ = layout_.label(this, "pTtfPlayerCash", "", {1, kTagPlayerCash});
  showCash();
}

// Everything hangs on the background sprite, so the portrait moves and goes as one. The head at -2
// lies under its shade at -1, and the level and name at 2 lie over the name's background at 1. The
// name label is returned because the caller may have to rewrite it.
engine::Label* FightVictoryLayer::addPortrait(const std::string& side, const HeroState& hero, const std::string& name,
                                              std::optional<int> groupTag, std::optional<int> nameTag) {
  engine::Node* group = layout_.sprite(this, "spr" + side + "PortraitBg", {1, groupTag});
  layout_.icon(group, "spr" + side + "HeroHead", hero.getPicture(), {-2});
  centered(layout_.icon(group, "spr" + side + "HereShade", hero.getShade(), {-1}));
  layout_.label(group, "lb" + side + "HeroLevel", "Lv" + std::to_string(hero.getLv()), {2});
  layout_.sprite(group, "spr" + side + "HeroNameBg", {1});
  engine::Label* label = layout_.label(group, "lb" + side + "HeroName", name, {2, nameTag});
  label->setColor(hero.getColor());
  return label;
}

void FightVictoryLayer::addPrizedGain(const Layout& layout, const char* name, const char* key, int value, int z,
                                      int tag) {
  // The plain value is kept beside its label because endRun multiplies from it after every run. A
  // gain of 200 shows 400 after a prize of times 2, and 600, not 1200, after a later one of times
  // 3.
  gains_.push_back({addGain(layout, name, key, value, z, tag), value});
}

void FightVictoryLayer::initWithFightSettlementState(FightSettlementState* settlement) {
  // Both pointers name the same settlement: drawn_ is the common view that the lottery code reads,
  // whichever kind of fight it was, and settlementKind_ tells the requests which kind that is.
  drawn_ = fightSettlement_ = settlement;
  settlementKind_ = kPlayerSettlement;
  const Layout layout = layoutOf(kPlayerSet);
  lottery_->layOutCards(layout, settlement->getVecItemsId());
  enemyName_->setString(params().getEnemyHeroState()->getName());
  addPrizedGain(layout, "lbPrestige", "Pretige", settlement->getPrestige(), 2, kTagPrestige);
  addPrizedGain(layout, "lbHeroExp", "HeroExp", settlement->getGeneralExp(), 2, kTagHeroExp);
  // Other kinds of fight stop here with prestige and hero experience, so gains_ holds just those
  // two and a prize multiplies nothing else.
  if (params().getFightType() != FightType::PlayerOther) return;
  addPrizedGain(layout, "lbFoodGained", "Food", settlement->getFood(), 1, kTagFoodGained);
  addPrizedGain(layout, "lbMoney", "Money", settlement->getMoney(), 1, kTagMoney);
}

void FightVictoryLayer::initWithBattleSettlementState(BattleSettlementState* settlement) {
  drawn_ = battleSettlement_ = settlement;
  settlementKind_ = kCampaignSettlement;
  const Layout layout = layoutOf(kCampaignSet);
  lottery_->layOutCards(layout, settlement->getVecItemsId());
  addPrizedGain(layout, "lbMoney", "Money", settlement->getMoney(), 1, kTagMoney);
  addPrizedGain(layout, "lbPlayerExp", "PlayerExp", settlement->getMasterExp(), 1, kTagPlayerExp);
  addPrizedGain(layout, "lbHeroExp", "HeroExp", settlement->getGeneralExp(), 1, kTagHeroExp);
  addAppraisal(layout, settlement->getFightAppraise());
  if (settlement->getFightAppraise() == kWorstGrade) showTip(layout.text("BattleText"));
}

void FightVictoryLayer::showCash() {
  cashLine_->setString(layout_.text("tip") + std::string(kCashGap, ' ') + std::to_string(cash_));
}

// The first run costs no request: it draws the reward that the settlement already carries. The
// confirm button shows from now on, and the lottery button either disappears or turns into the one
// for a further run.
void FightVictoryLayer::pressLottery() {
  sureButton_->setVisible(true);
  layout_.caption(this, "lbSure", "SureButton", {3});
  if (params().getIsShowTutorial() || !drawn_) {
    lotteryButton_->setVisible(false);
    lotteryButton_->setEnabled(false);
    // The member is emptied before the label goes, so that nothing can reach a removed label
    // through it.
    std::exchange(lotteryCaption_, nullptr)->removeFromParent();
  } else {
    // The same button now reports another tag, which tells a further run from the first.
    lotteryButton_->setTag(kTagLotteryAgain);
    lotteryCaption_->setString(layout_.text("lotteryButton2"));
    layout_.sprite(this, "sprCashIcon");
    // This label is made only where a further run can be bought, which is why startRun tests
    // runPrice_ before writing to it.
    runPrice_ = layout_.label(this, "pTtfCash", "", {1, kTagRunPrice});
  }
  // Without a settlement there is no reward to run to.
  if (drawn_) startRun();
}

// Needs drawn_ to be set. The price is written anew each time, since refreshFightLotteryCallback
// may have raised or lowered it. The layer stays off until endRun turns it on again.
void FightVictoryLayer::startRun() {
  if (runPrice_) runPrice_->setString(std::to_string(drawn_->getRefreshCost()));
  enableLayer(false);
  lottery_->lotteryAction(drawn_->getRewardItemId(), {this, &FightVictoryLayer::itemMoveDoneCallback},
                          {this, &FightVictoryLayer::itemMoveEndCallback});
}

void FightVictoryLayer::endRun() {
  enableLayer(true);
  const int prize = drawn_->getRewardItemId();
  lottery_->finish(prize);
  // An id of zero or below carries no multiplier, so the gains stay as they stand.
  if (prize <= 0) return;
  // The wide type keeps the product from overflowing an int: 1,500,000,000 times 2 is
  // 3,000,000,000, past the limit of 2,147,483,647.
  const long long multiplier = rules::cardMultiplier(prize);
  for (const Gain& gain : gains_) gain.label->setString(std::to_string(gain.value * multiplier));
}

// No busy indicator shows, so the menu is off from the press on: a second tap would pay twice.
void FightVictoryLayer::buyRun() {
  enableLayer(false);
  buyingRun_ = true;
  // A request that returns false is turned into a failed reply, so this outcome goes the same way
  // as one that the callback reports.
  if (!GameState::shareState()->doRefreshFightLottery(getSettlementKind(), this,
                                                      &FightVictoryLayer::refreshFightLotteryCallback)) {
    postBackgroundReply(result::kFailed, 0);
  }
}

// The new reward, price and cash are taken together and only on success; after a failure all three
// keep their old values. The code is passed on in both cases, so the step that follows must look
// at it.
void FightVictoryLayer::refreshFightLotteryCallback(int code, int reward, int refreshCost, int cash) {
  if (code == result::kGameOk) {
    drawn_->setRewardItemId(reward);
    drawn_->setRefreshCost(refreshCost);
    cash_ = cash;
  }
  // Requests made without awaitReply, here and in loadCash, answer with postBackgroundReply; those
  // wrapped in awaitReply answer with postReply. Keep the pairs together when adding a request.
  postBackgroundReply(code, kRunBought);
}

// In the tutorial, or without a settlement, there is nothing to confirm and the panel leaves at
// once. Otherwise the kind picks the request, as each has a callback with its own settlement type.
void FightVictoryLayer::confirmPrize() {
  if (params().getIsShowTutorial() || !drawn_) return leave();
  GameState* state = GameState::shareState();
  if (getSettlementKind() == kPlayerSettlement) {
    return awaitReply(state->doFightFinishedConfirm(this, &FightVictoryLayer::fightFinishedConfirmCallback));
  }
  awaitReply(state->doBattleFinishedConfirm(this, &FightVictoryLayer::battleFinishedConfirmCallback));
}

void FightVictoryLayer::fightFinishedConfirmCallback(int code, FightSettlementState* settlement) {
  // A good code with a null settlement keeps the one from the start, so the pointer is never
  // overwritten with null.
  if (code == result::kGameOk && settlement) fightSettlement_ = settlement;
  postReply(code, kFightConfirmed);
}

void FightVictoryLayer::battleFinishedConfirmCallback(int code, BattleSettlementState* settlement) {
  if (code == result::kGameOk && settlement) battleSettlement_ = settlement;
  postReply(code, kBattleConfirmed);
}

// openLevelUpPanels_ counts just the panels that were really added. With two, closing one leaves 1
// and the panel stays; closing the other gives 0 and posts kLeave. With none, no close would ever
// come, so kLeave is posted right here.
void FightVictoryLayer::showLevelUps(const LevelUps& panels) {
  enableLayer(false);
  if (addTo(this, panels.player, {kLevelUpZ, kTagPlayerLevelUp})) ++openLevelUpPanels_;
  if (addTo(this, panels.hero, {kLevelUpZ, kTagHeroLevelUp})) ++openLevelUpPanels_;
  if (openLevelUpPanels_ == 0) postUpdate(kLeave);
}

void FightVictoryLayer::closeLevelUp(Tag tag) {
  // A second close of the same panel must not count: with both open it would bring the count to 0
  // and leave while the other still shows.
  if (!getChildByTag(tag)) return;
  removeChildByTag(tag);
  if (--openLevelUpPanels_ == 0) postUpdate(kLeave);
}

void FightVictoryLayer::loadPacks() {
  awaitReply(GameState::shareState()->doGetMoneyPackInfo(this, &FightVictoryLayer::getMoneyPackInfoCallback));
}

void FightVictoryLayer::getMoneyPackInfoCallback(int code, const std::vector<int>& packIds,
                                                 const std::vector<int>& packMoney,
                                                 const std::vector<double>& packPrices, bool isFirstPay) {
  packs_ = {packIds, packMoney, packPrices, isFirstPay};
  postReply(code, kPacksLoaded);
}

void FightVictoryLayer::loadInfoPlayerCallback(int result, const PlayerState* player) {
  // The parameter does not hide the namespace of the same name, because a name before :: is looked
  // up only among namespaces, types and templates. The label is not redrawn here; showCash does
  // that.
  if (result == result::kGameOk && player) cash_ = player->getCash();
}

void FightVictoryLayer::loadCash() { GameState::shareState()->doGetMoney(this, &FightVictoryLayer::getMoneyCallback); }

void FightVictoryLayer::getMoneyCallback(int code, int cash) {
  if (code == result::kGameOk) cash_ = cash;
  postBackgroundReply(code, kCashLoaded);
}

}  // namespace tolvar
