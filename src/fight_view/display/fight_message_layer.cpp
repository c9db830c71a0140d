/*
 * Builds the display from the layout and keeps it in step with the fight and the hero, both of
 * which it follows as a listener. Their handlers refresh the bars, counts, skills and state icons,
 * while update moves the skill menu and the waiting panels on by a frame. The first outcome shuts
 * off input, plays the closing words and then calls the callback that starts the settlement. What
 * the settlement brings comes back through update, which shows the panels one after another.
 */
#include "fight_view/display/fight_message_layer.h"

#include "engine/graphics/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/widgets/bitmap_label.h"
#include "fight_view/view_helpers.h"
#include "screens/common/kit/bar_percent.h"
#include "screens/common/kit/format_text.h"
#include "ui/dialogs/simple_tip_dialog.h"
#include "ui/layout/ui_config.h"
#include "ui/widgets/common_bar_node.h"

namespace tolvar {
namespace {

using namespace engine;

constexpr int kTouchPriority = -10;
constexpr float kPromptSize = 24;
constexpr Color4 kPromptBackground{255, 255, 255, 0};

constexpr float kOutcomeScale = 1.5F;
constexpr float kOutcomeSeconds = 2;
constexpr float kBurstScale = 5;
constexpr float kBurstSeconds = 0.1F;
constexpr float kPauseBeforeSettling = 0.5F;
// The prizes' icons, which the panels after a won fight show.
constexpr const char* kPrizeIcons = "plist/wupintubiao.png";

}  // namespace

FightMessageLayer* FightMessageLayer::create(FightState* fight, FightHero* hero) {
  auto* display = make<FightMessageLayer>();
  return display->initWithParams(fight, hero) ? display : nullptr;
}

bool FightMessageLayer::initWithParams(FightState* fight, FightHero* hero) {
  // Tested before anything is followed or added, since the steps below read the fight and the hero
  // without a check.
  if (!fight || !hero || layout_.config().entryType("mnuToolBar").empty()) return false;
  fightState_.follow(fight);
  hero_.follow(hero);

  // The menu takes the portrait, the skills and the orders first, and is added after their sweeps.
  menu_ = layout_.menu(nullptr, "mnuToolBar");
  addHero();
  toolBar_ = layout_.add(this, "barTool", {.tag = kTagToolBar});
  layout_.addAll(this, {"barSkillBg", "barCommandBg"});
  addArmies();
  // The update and the listener handlers use these optionals without a test, so they must be
  // filled before the display runs.
  skillBar_.emplace(layout_, this, menu_, fight);
  commandBar_.emplace(layout_, this, menu_, fight);
  addTo(this, menu_, {.tag = kTagMenu});
  layout_.add(this, "sprTwoBlade");
  layout_.add(this, "lbPromptMessage", {.tag = kTagPrompt});
  globalStates_.emplace(layout_, this, *fight);
  commandBar_->addHint(layout_, this);

  // The busy indicator and the tips lie at 100, above the closing words at 20, the result panel at
  // 25 and the level-ups at 26, so they stay visible over an open panel.
  addBusyIndicator({kFeedbackZ, kTagBusy});
  prompts_ =
      addTo(this, SimpleTipDialog::dialogWithFontSize(kPromptSize, kPromptBackground, kRed), {kFeedbackZ, kTagToast});
  return true;
}

void FightMessageLayer::addHero() {
  layout_.sprite(this, "sprPortraitBg", {kPortraitFrameZ});
  layout_.sprite(this, "sprHeroNameBg");
  layout_.cell(menu_, "itmPortrait", layout_.icon(nullptr, "sprPortraitNormal", hero_->getPicture()),
               layout_.icon(nullptr, "sprPortraitSelected", hero_->getPicture()),
               {this, &FightMessageLayer::portraitCallback});
  layout_.label(this, "lbHeroName", hero_->getName(), {.tag = kTagHeroName});
  hp_ = {layout_.bar(this, "barHp", {.tag = kTagHpBar}), layout_.label(this, "lbHp", "", {.tag = kTagHp})};
  sp_ = {layout_.bar(this, "barSp", {.tag = kTagSpBar}), layout_.label(this, "lbSp", "", {.tag = kTagSp})};
  // The labels were made empty, and the handlers run only when something changes, so the first
  // values are written here.
  showHeroBars();
}

void FightMessageLayer::addArmies() {
  const FightParams& params = *fightState_->fightParams();
  layout_.caption(this, "lbOffenceSoldierCountTitle", "OffenceSoldierCountTitle");
  layout_.caption(this, "lbDeffenceSoldierCountTitle", "DeffenceSoldierCountTitle");
  offenceCount_ = layout_.label(this, "lbOffenceSoldierCount", "", {.tag = kTagOffenceCount});
  defenceCount_ = layout_.label(this, "lbDeffenceSoldierCount", "", {.tag = kTagDefenceCount});
  layout_.addAll(this, {"barOffenceNameBg", "barDeffenceNameBg"});
  // A fight without a player state gets an empty name for the offence.
  layout_.label(this, "lbOffenceName", params.getPlayerState() ? params.getPlayerState()->getNickname() : "");
  layout_.label(this, "lbDeffenceName", params.getEnemyName());
  changeSoldierCountHandler();
}

void FightMessageLayer::update(float dt) {
  Screen::update(dt);
  // Polled on each frame because a settlement's arrival and the closing of a level-up only set
  // flags; the next panel is brought up from here.
  stepPanels();
  skillBar_->updateSkillMenu();
}

void FightMessageLayer::Gauge::show(int value, int maximum) const {
  bar->setPercentage(barPercent(value, maximum));
  label->setString(ratioText(value, maximum));
}

void FightMessageLayer::showHeroBars() {
  hp_.show(hero_->getHp(), hero_->getHpMax());
  sp_.show(hero_->getSp(), hero_->getSpMax());
}

void FightMessageLayer::changeSoldierCountHandler() {
  offenceCount_->setString(std::to_string(fightState_->getOffenceCurrentSoldierCount()));
  defenceCount_->setString(std::to_string(fightState_->getDeffenceCurrentSoldierCount()));
}

void FightMessageLayer::setPromptMessageHandler(const std::string& text) { prompts_->showWithTips(text); }

void FightMessageLayer::setFightDefianceStageHandler(FightDefianceStage stage) {
  // Whichever stage comes first switches touches on, while the menu is enabled and the hint blinks
  // only at the last one.
  if (!isTouchEnabled()) enableTargetedTouches(kTouchPriority);
  if (stage != defiance_stage::kLast) return;
  menu_->setEnabled(true);
  if (fightState_->fightParams()->getIsShowTutorial()) commandBar_->blinkHint();
}

void FightMessageLayer::addFightGlobalStateHandler(FightUnitSideType side, int id) {
  // The row shows the offence's states only. One that arises in the fight was not brought by the
  // player, hence false and a use count of 0.
  if (side == FightUnitSideType::Offence) globalStates_->add(FightGlobalStateViewState::create(id, false, 0));
}

void FightMessageLayer::removeFightGlobalStateHandler(FightUnitSideType side, int id) {
  if (side == FightUnitSideType::Offence) globalStates_->remove(id);
}

void FightMessageLayer::exitCallback() { Director::shared().popScene(); }

void FightMessageLayer::skillCountdownCallback(Node* item) {
  if (auto* button = dynamic_cast<MenuItem*>(item)) button->setEnabled(true);
}

void FightMessageLayer::announceOutcome(int outcome) {
  // The first outcome stands: a loss reported after a win stops here, so the words and the
  // settlement are not started a second time.
  if (outcome_ != FightParams::kUndecided) return;
  outcome_ = outcome;
  // Input ends before the words play, so no order, state icon or tool bar touch is taken while the
  // settlement is waited for.
  menu_->setEnabled(false);
  globalStates_->disable();
  setTouchEnabled(false);
  // The words show for seconds before the panels: time enough to have the prizes' sheet on the device.
  if (outcome == FightParams::kWon) TextureCache::shared().decodeAhead(kPrizeIcons);

  auto* words =
      BitmapLabel::create(layout_.text(outcome == FightParams::kWon ? "WinText" : "LoseText"), "font/NewWord1.fnt");
  words->setScale(kOutcomeScale);
  words->setPosition(kDesignSize.center());
  addChild(words, kOutcomeZ);
  // The words stand for 2 s, grow from 1.5 to 5 times their size in 0.1 s and vanish. After
  // another 0.5 s, about 2.6 s in all, the callback for this outcome starts the settlement.
  words->runAction(
      Sequence::create(Delay::create(kOutcomeSeconds), ScaleTo::create(kBurstSeconds, kBurstScale), Hide::create(),
                       Delay::create(kPauseBeforeSettling),
                       Call::create(this, outcome == FightParams::kWon ? &FightMessageLayer::addVictoryLayerCallback
                                                                       : &FightMessageLayer::addFailLayerCallback)));
}

}  // namespace tolvar
