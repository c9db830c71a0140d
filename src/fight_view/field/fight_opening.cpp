/*
 * Plays the opening one stage at a time: the field passes each stage on as the fight announces it,
 * and nothing here moves to the next by itself. One banner sprite and one label, both children of
 * the field, are reused throughout, so each stage first resets the banner. Taunts also switch the
 * hero's animation, which the pan that follows switches back. The last stage turns on the field's
 * touches.
 */
#include "fight_view/field/fight_opening.h"

#include "data/language_mgr.h"
#include "engine/base/random.h"
#include "engine/widgets/font_label.h"
#include "fight_view/field/field_depth.h"
#include "fight_view/field/fight_layer.h"
#include "fight_view/view_helpers.h"
#include "screens/common/kit/format_text.h"

namespace tolvar {
namespace {

using namespace engine;

// These are matched against the stage numbers that the fight sends, so order and start value must
// agree with them. An unlisted number merely hides the banner.
enum Stage {
  kOffenceBanner = 1,
  kOffenceTaunt,
  kPanToDefence,
  kDefenceBanner,
  kDefenceTaunt,
  kPanBack,
  kFightBanner,
  kOver,
};

constexpr int kTauntCount = 5;
constexpr float kTauntSeconds = 2.5F;
constexpr float kWordSize = 16;
constexpr Size kWordBox{150, 65};
constexpr float kPopSeconds = 0.1F;
constexpr float kBannerSeconds = 0.9F;
constexpr float kPanOutSeconds = 1;
constexpr float kPanBackSeconds = 0.8F;
constexpr float kZoomSeconds = 0.2F;
constexpr float kBannerScale = 2;

}  // namespace

FightOpening::FightOpening(FightLayer* field, FightState* fight)
    : field_(field),
      fight_(fight),
      banner_(Sprite::create()),
      word_(FontLabel::create("", "", kWordSize, kWordBox, HAlign::Left, VAlign::Center)) {
  banner_->setName("banner");
  banner_->setScale(kBannerScale);
  word_->setName("taunt");
  word_->setColor(kBlack);
  field->addChild(banner_, field_depth::kBanner);
  field->addChild(word_, field_depth::kBanner);
}

void FightOpening::showStage(FightDefianceStage stage) {
  FightHero* offence = fight_->getOffenceHero();
  FightHero* defence = fight_->getDeffenceHero();
  // Stops what the last stage left running, such as a pending hide, which could otherwise strike
  // the new banner.
  banner_->stopAllActions();
  banner_->setVisible(false);
  // Mirrors the bubble for the defender's taunt and undoes that for the other stages.
  banner_->setFlipX(stage == kDefenceTaunt);
  switch (stage) {
    case kOffenceBanner:
      popBanner("u_01_111.png", 10);
      break;
    case kOffenceTaunt:
      taunt(offence, formatText(tauntText("DemoOffenceDefiance", "OffenceDefiance_"), {offence->getName()}), {200, 200},
            {193, 210});
      break;
    case kPanToDefence:
      endTaunt(offence);
      field_->runAction(
          MoveBy::create(kPanOutSeconds, field_->ensurePosition(offence->getPosition() - defence->getPosition())));
      break;
    case kDefenceBanner:
      popBanner("u_01_112.png", 5);
      break;
    case kDefenceTaunt:
      taunt(defence, tauntText("DemoDeffenceDefiance", "DeffenceDefinace_"), {-50, 200}, {-33, 210});
      break;
    case kPanBack:
      endTaunt(defence);
      // The zoom starts when the move has ended. The home position lies within the limits of
      // `ensurePosition` at any scale, so it needs no clamping before the scale changes.
      field_->runAction(Sequence::create(MoveTo::create(kPanBackSeconds, FightLayer::kHome),
                                         ScaleTo::create(kZoomSeconds, FightLayer::kFightScale)));
      break;
    case kFightBanner:
      centreBanner("u_01_109.png", 2);
      // Rests for 0.9 seconds, then swells from scale 2 to 10 while it fades out in a tenth of a
      // second.
      banner_->runAction(
          Sequence::create(Delay::create(kBannerSeconds),
                           Spawn::create(FadeOut::create(kPopSeconds), ScaleTo::create(kPopSeconds, 10))));
      break;
    case kOver:
      field_->setTouchEnabled(true);
      break;
    default:
      break;
  }
}

// The banner is a child of the field, so the view's centre is converted at the time of the call,
// for the field's current position and scale. Full opacity is restored because an earlier fade may
// have left it at 0.
void FightOpening::centreBanner(const char* frame, float scale) {
  banner_->setFrameName(frame);
  banner_->setPosition(field_->convertToNodeSpace(kDesignSize.center()));
  banner_->setScale(scale);
  banner_->setOpacity(255);
  banner_->setVisible(true);
}

// Starts transparent and oversized, then shrinks to normal size as it fades in: the player's
// banner falls from 10 to 1.
void FightOpening::popBanner(const char* frame, float fromScale) {
  centreBanner(frame, fromScale);
  banner_->setOpacity(0);
  banner_->runAction(Sequence::create(Spawn::create(FadeIn::create(kPopSeconds), ScaleTo::create(kPopSeconds, 1)),
                                      Delay::create(kBannerSeconds), Hide::create()));
}

void FightOpening::taunt(FightUnit* hero, const std::string& words, Point bubbleOffset, Point wordOffset) {
  hero->changeAnimation(unit_animation::kAttack);
  // Called for the frame, scale and opacity; the centred position is replaced on the next line.
  centreBanner("u_01_110.png", 1);
  banner_->setPosition(hero->getPosition() + bubbleOffset);
  showFor(banner_, kTauntSeconds);
  word_->setString(words);
  word_->setPosition(hero->getPosition() + wordOffset);
  showFor(word_, kTauntSeconds);
}

// The attack animation of `taunt` is not timed here, so the stage after a taunt has to call this
// to put the hero back on stand-by.
void FightOpening::endTaunt(FightUnit* hero) {
  setShown(word_, false);
  hero->changeAnimation(unit_animation::kStandBy);
}

// A demo fight uses the fixed key. Other fights append a number from 0 to 4 to the stem, as in
// "OffenceDefiance_3", so the language table needs all five for each side.
std::string FightOpening::tauntText(const char* scriptedKey, const char* keyStem) const {
  const bool scripted = fight_->getFightType() == FightType::Demo;
  return languageText("FightLayer", scripted ? scriptedKey : keyStem + std::to_string(nextRandom() % kTauntCount));
}

}  // namespace tolvar
