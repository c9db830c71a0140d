/*
 * Builds a dialog in which a slider sets how much pure spirit to feed a hero, and sends that
 * amount off when the promote button is pressed. The reply lands in generalPromoteCallback, which
 * stores whether the hero advanced and posts an update; handleUpdate then redraws the growth and
 * closes the dialog if they did. Two flags carry what must outlast a call: advanced_ from reply to
 * update, and refreshAfterBuying_ from opening the purchase dialog until it is gone.
 */
#include "screens/heroes/hero_upgrade_layer.h"

#include "data/game_info.h"
#include "net/game_state.h"
#include "screens/common/kit/bar_percent.h"
#include "screens/common/kit/format_text.h"
#include "screens/heroes/buy_pure_spirit_dialog.h"
#include "screens/heroes/hero_model.h"
#include "screens/heroes/hero_screen.h"
#include "ui/layout/ui_config.h"
#include "ui/widgets/common_bar_node.h"
#include "ui/widgets/common_control_slider.h"

namespace tolvar {
namespace {

enum Tag {
  kTagCancel = 0,
  kTagBuy = 1,
  kTagPromote = 2,
  kTagGrowthBar = 3,
  kTagGrowth = 4,
  kTagSlider = 5,
  kTagMinus = 6,
  kTagPlus = 7,
  kTagPureSpirit = 8,
  kTagTip = 9,
  kTagBusy = 10,
  kTagToast = 11,
  kTagPurchase = 12,
};

constexpr int kMenuZ = 1;
constexpr int kButtonZ = 2;
constexpr int kFigureZ = 3;
constexpr int kSliderZ = 5;

int playerPureSpirit() { return orEmpty(GameState::shareState()->getPlayerState(), &PlayerState::getPureSpirit); }

}  // namespace

bool HeroUpgradeLayer::init(HeroState* hero) {
  if (!hero) return false;
  hero_ = hero;
  addShade();
  layout_.addAll(this, {"pBG", "pBG2"});
  const engine::MenuCallback callback{this, &HeroUpgradeLayer::menuCallback};
  menu_ = layout_.menu(this, "pMenu", {kMenuZ});
  layout_.button(menu_, "pCancelMenuItem", callback, {kButtonZ, kTagCancel});
  layout_.button(menu_, "pAddMenuItem", callback, "pBMFontAdd", "addButton", {kButtonZ, kTagBuy});
  layout_.button(menu_, "pTrainMenuItem", callback, "pBMFontTrain", "trainButton", {kButtonZ, kTagPromote});

  layout_.addAll(this, {"sprPureSpiritBG", "sprPureSpiritIcon"});
  pureSpirit_ = layout_.label(this, "pTtfPureSpirit", std::to_string(playerPureSpirit()), {kFigureZ, kTagPureSpirit});
  layout_.caption(this, "pBMFontGrowth", "growth");
  layout_.add(this, "pCommonBarNodeExpBg");
  growthBar_ = layout_.bar(this, "pCommonBarNodeExp", {.tag = kTagGrowthBar});
  growth_ = layout_.label(this, "pTtfGrowth", "", {kFigureZ, kTagGrowth});
  addPreview();
  tip_ = layout_.label(this, "pTtfTip", layout_.text("tip1") + "0" + layout_.text("tip2"), {kFigureZ, kTagTip});
  addSlider();
  // showProgress, update and chosenCount use slider_ without a test of their own, so init gives up
  // here when none was made.
  if (!slider_) return false;
  // Beneath the menu, which lies at depth 1.
  layout_.addAll(this, {"sprLeftBG", "sprRightBG"});
  layout_.button(menu_, "pLeftMenuItem", callback, {kButtonZ, kTagMinus});
  layout_.button(menu_, "pRightMenuItem", callback, {kButtonZ, kTagPlus});
  showProgress();
  addBusyIndicator({7, kTagBusy});
  addToast({8, kTagToast});
  makeModal();
  return true;
}

void HeroUpgradeLayer::addPreview() {
  const auto row = [this](const std::string& name, const char* key, int total, int rate) {
    // The gain is worked out once, from the quality and level at opening: a total of 120 with a
    // gain of 15 shows 120 and 135. The rows need no redraw, as the dialog closes once the hero
    // advances.
    const int gain = rules::promotionGain(hero_->getQuality(), rate, hero_->getLv());
    layout_.caption(this, "pBMFont" + name, key);
    layout_.label(this, "pTtfSour" + name, std::to_string(total));
    layout_.caption(this, "pTtf" + name + "Arrow", "arrow");
    layout_.label(this, "pTtfDest" + name, std::to_string(total + gain));
  };
  row("Vit", "vit", hero_->getTotalVit(), hero_->getVitRate());
  row("Lead", "lead", hero_->getTotalLead(), hero_->getLeadRate());
  row("Str", "str", hero_->getTotalStr(), hero_->getStrRate());
  row("Int", "int", hero_->getTotalInt(), hero_->getIntRate());
}

void HeroUpgradeLayer::addSlider() {
  engine::Sprite* track = layout_.sprite(nullptr, "sprSlider1");
  track->setColor(kSliderTrackTint);
  slider_ = layout_.config().createCommonControlSliderByXml("pSlider", track, layout_.sprite(nullptr, "sprSlider2"),
                                                            layout_.sprite(nullptr, "sprButton1"));
  if (addTo(this, slider_, {kSliderZ, kTagSlider}))
    slider_->setValueChangedCallback({this, &HeroUpgradeLayer::changePureSpiritCountBySlider});
}

// The slider works in floats and the cast drops the fraction, so 12.7 counts as 12 in labels and
// request alike.
int HeroUpgradeLayer::chosenCount() const { return static_cast<int>(slider_->getValue()); }

void HeroUpgradeLayer::refresh() {
  // Nothing is spent yet: with 50 held and 12 chosen, the label shows 38 and the tip 12.
  pureSpirit_->setString(std::to_string(playerPureSpirit() - chosenCount()));
  tip_->setString(layout_.text("tip1") + std::to_string(chosenCount()) + layout_.text("tip2"));
}

void HeroUpgradeLayer::changePureSpiritCountBySlider() { refresh(); }

void HeroUpgradeLayer::showProgress() {
  const int needed = GameInfo::sharedInfo()->getParameter("upgradeHeroGrowth", hero_->getQuality());
  growthBar_->setPercentage(progressPercent(hero_->getPureSpiritCount(), needed));
  growth_->setString(ratioText(hero_->getPureSpiritCount(), needed));
  // The range ends at what the player holds or at kMaxPureSpiritAtOnce, whichever is less, and a
  // holding of 0 leaves nothing to choose.
  slider_->setMaximumValue(static_cast<float>(std::clamp(playerPureSpirit(), 0, rules::kMaxPureSpiritAtOnce)));
}

void HeroUpgradeLayer::menuCallback(engine::Object* sender) {
  GameState* state = GameState::shareState();
  switch (tagOf(sender)) {
    case kTagCancel:
      return close();
    case kTagBuy:
      // Set on opening rather than on a purchase, so the growth and range are redrawn after the
      // dialog goes, whatever the player did there.
      refreshAfterBuying_ = true;
      return addChild(BuyPureSpiritDialog::create(), 6, kTagPurchase);
    case kTagPromote:
      return awaitReply(state->doGeneralPromote(state->getPlayerId(), hero_->getUuid(), chosenCount(), this,
                                                &HeroUpgradeLayer::generalPromoteCallback));
    case kTagMinus:
      return slider_->setValue(slider_->getValue() - 1);
    case kTagPlus:
      return slider_->setValue(slider_->getValue() + 1);
  }
}

void HeroUpgradeLayer::generalPromoteCallback(int result, bool advanced) {
  // Stored before the reply is posted, because handleUpdate reads it.
  advanced_ = advanced;
  postReply(result, kFed);
}

void HeroUpgradeLayer::update(float dt) {
  const bool buying = getChildByTag(kTagPurchase) != nullptr;
  // The slider is asked before any dialog, so it would move under the one that covers it.
  slider_->setTouchEnabled(!buying);
  // While the dialog is open the left test fails first, so take does not run and the flag waits
  // for the dialog to go.
  if (!buying && take(refreshAfterBuying_)) showProgress();
  Screen::update(dt);
}

void HeroUpgradeLayer::handleUpdate(int) {
  // Feeding that falls short of the next quality ends with this redraw, and the dialog stays open
  // for more.
  showProgress();
  if (!advanced_) return;
  heroModel().setIsNeedUpdateHero(true);
  heroModel().setIsNeedUpdateHeroPhalanx(true);
  close();
}

}  // namespace tolvar
