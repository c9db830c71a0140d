/*
 * Builds the two facing sides of the screen and plays the short clash that ends in the fight.
 * build() has to run first, because it stores the screen and sets the node pointers that the other
 * public methods use. Nodes gathered in details_ disappear when the clash starts, while the two
 * portrait points stay out of that list and so remain visible. After startClash() the owner calls
 * advance() with the frame time, which moves the phase from Closing through Sparking to Over.
 */
#include "screens/campaign/face_off/clash_view.h"

#include "engine/actions/actions.h"
#include "engine/graphics/sprite_frame.h"
#include "net/game_state.h"
#include "screens/campaign/face_off/face_off.h"

namespace tolvar {
namespace {

using engine::Node;

constexpr int kSideZ = 5;
constexpr int kSparkZ = 100;
constexpr engine::Point kClashPoint{394, 246};
// Equals the length of the two moves in charge(), 0.05 + 0.01 seconds; change them together, or
// the sparks no longer meet the impact.
constexpr float kImpactSeconds = 0.06f;
// Counted from startClash(), so it includes the 0.06 seconds of the charge and leaves 0.35 for the
// sparks.
constexpr float kClashSeconds = 0.41f;
// Scale gained per second since the impact: at the end of the clash a spark is at about 0.35 * 30
// = 10.5.
constexpr float kSparkGrowth = 30;

enum Tag {
  kNicknamePlateTag = 12,
  kInfoPlateTag,
  kHeroNameTag,
  kSoldierCountTag,
  kHeroIconTag,
  kHeroFrameTag,
  kEnemyNicknamePlateTag,
  kEnemyInfoPlateTag,
  kFoodTag,
  kOwnPointTag,
  kEnemyPointTag,
  kFoodCaptionTag = 24,
  kFoodIconTag,
  kWordsPlateTag,
  kWordsTag,
  kFirstSparkTag,
  kSecondSparkTag,
};

engine::Label* onPlate(engine::Label* label) {
  label->setPosition(centered(label)->getPosition() + engine::Point(0, 1));
  return label;
}

void charge(Node* side, engine::Point to, engine::Point rebound) {
  side->runAction(engine::Sequence::create(engine::MoveTo::create(0.05f, to), engine::MoveTo::create(0.01f, rebound)));
}

}  // namespace

void ClashView::build(const Layout& layout, Node* screen, const Enemy& enemy, bool costsFood) {
  screen_ = screen;
  addVersusSign(layout, screen);
  if (costsFood) {
    details_.push_back(layout.caption(screen, "pBMfontProvisionsTip", "tip2", {1, kFoodCaptionTag}));
    addDetail(layout, "sprProvisionsIcon", {kSideZ, kFoodIconTag});
    food_ = layout.label(screen, "pTtfProvision", {}, {1, kFoodTag});
    details_.push_back(food_);
  }
  addOwnSide(layout);
  addEnemySide(layout, enemy);
}

// The screen owns the node; details_ only keeps a plain pointer, so it is valid as long as the
// node stays on the screen.
Node* ClashView::addDetail(const Layout& layout, const char* entry, Place place) {
  return details_.emplace_back(layout.add(screen_, entry, place));
}

void ClashView::addOwnSide(const Layout& layout) {
  // The frame and the icon are children of this point, so moving the point in the clash carries
  // the whole portrait.
  ownPoint_ = layout.add(screen_, "sprMyHeroPoint", {kSideZ, kOwnPointTag});
  layout.add(ownPoint_, "sprMyHeroIconFrame", {.tag = kHeroFrameTag});
  heroIcon_ = layout.sprite(ownPoint_, "sprMyHeroIcon", {-1, kHeroIconTag});
  Node* nicknamePlate = addDetail(layout, "sprMyNameBG", {kSideZ, kNicknamePlateTag});
  onPlate(layout.label(nicknamePlate, "pTtfMyNickName", GameState::shareState()->getNickName()));
  Node* info = addDetail(layout, "sprMyHeroInfo", {kSideZ, kInfoPlateTag});
  heroName_ = onPlate(layout.label(info, "pTtfMyHeroName", {}, {.tag = kHeroNameTag}));
  layout.caption(info, "pBMFontMyHeroSoldierCountTip", "soldierCount");
  soldierCount_ = layout.label(info, "pTtfMyHeroSoldierCount", {}, {.tag = kSoldierCountTag});
}

void ClashView::addEnemySide(const Layout& layout, const Enemy& enemy) {
  enemyPoint_ = layout.add(screen_, "sprEnemyHeroPoint", {kSideZ, kEnemyPointTag});
  layout.add(enemyPoint_, "sprEnemyHeroIconFrame");
  engine::Sprite* icon = layout.sprite(enemyPoint_, "sprEnemyHeroIcon", {-1});
  // With no picture the icon keeps the frame the layout gave it.
  if (!enemy.picture.empty()) icon->setFrameName(enemy.picture);
  Node* nicknamePlate = addDetail(layout, "sprEnemyNameBG", {kSideZ, kEnemyNicknamePlateTag});
  onPlate(layout.label(nicknamePlate, "pTtfEnemyNickName", enemy.nickname));
  Node* info = addDetail(layout, "sprEnemyHeroInfoBG", {kSideZ, kEnemyInfoPlateTag});
  onPlate(layout.label(info, "pTtfEnemyHeroName", enemy.heroName));
  layout.caption(info, "pBMFontEnemyHeroSoldierCountTip", "soldierCount");
  layout.label(info, "pTtfEnemyHeroSoldierCount", enemy.soldierCount);
  addDetail(layout, "sprPrologueBG", {kSideZ, kWordsPlateTag});
  details_.push_back(layout.label(screen_, "pTtfPrologue", enemy.words, {kSideZ, kWordsTag}));
}

void ClashView::showHero(const HeroState* hero) {
  heroIcon_->setFrameName(hero ? hero->getPicture() : "u_06_00.png");
  heroName_->setString(orEmpty(hero, &HeroState::getName));
  soldierCount_->setString(hero ? std::to_string(hero->getSoldierCount()) : "");
  // food_ stays null when build() was told that the fight costs no food.
  if (food_) food_->setString(hero ? foodCostText(*hero) : "0");
}

void ClashView::startClash(const Layout& layout) {
  phase_ = Phase::Closing;
  for (Node* detail : details_) detail->setVisible(false);
  charge(ownPoint_, layout.point("movePosition1"), layout.point("movePosition2"));
  charge(enemyPoint_, layout.point("movePosition3"), layout.point("movePosition4"));
}

bool ClashView::advance(float dt) {
  // Returning false once Over is what makes the end show up in a single frame; elapsed_ also
  // stands still outside the clash.
  if (phase_ == Phase::Idle || phase_ == Phase::Over) return false;
  elapsed_ += dt;
  // At 60 frames a second the fourth frame brings 0.067 seconds, so the sparks appear then at a
  // scale of 0.2, and the 25th frame, at 0.417, ends the clash.
  if (phase_ == Phase::Closing && elapsed_ > kImpactSeconds) addSparks();
  for (Node* spark : sparks_) spark->setScale((elapsed_ - kImpactSeconds) * kSparkGrowth);
  if (elapsed_ > kClashSeconds) phase_ = Phase::Over;
  return phase_ == Phase::Over;
}

void ClashView::addSparks() {
  // Leaving Closing first keeps advance() from adding the sparks again in the next frame.
  phase_ = Phase::Sparking;
  engine::SpriteFrameCache::shared().addSheet("plist/effects_02.plist");
  const std::vector<std::string> frames{"e_20_05.png", "e_20_06.png", "e_20_07.png", "e_20_08.png"};
  for (const int tag : {kFirstSparkTag, kSecondSparkTag}) {
    Node* spark = addTo(screen_, engine::Sprite::createWithFrameName(frames.front()), {kSparkZ, tag});
    spark->setPosition(kClashPoint);
    spark->runAction(engine::Animate::createWithFrameNames(frames, 0.05f));
    sparks_.push_back(spark);
  }
}

}  // namespace tolvar
