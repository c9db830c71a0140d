/*
 * Keeps a panel of the current hero's figures in step with the shared hero model and starts the
 * actions offered beside them. The nodes are built once by init and kept in members, and refresh
 * rewrites their contents from the model. A redraw is asked for by raising a flag in the model,
 * which update tests. Recall and training are requests: the button starts one, its callback posts
 * a code with the result, and handleUpdate carries on from that code.
 */
#include "screens/heroes/hero_info_layer.h"

#include "data/game_info.h"
#include "net/game_state.h"
#include "screens/common/kit/bar_percent.h"
#include "screens/common/kit/format_text.h"
#include "screens/heroes/hero_dialog_layer.h"
#include "screens/heroes/hero_increase_tip_layer.h"
#include "screens/heroes/hero_model.h"
#include "screens/heroes/hero_upgrade_layer.h"
#include "ui/widgets/common_bar_node.h"

namespace tolvar {
namespace {

// The gaps are in use: addFigures puts the HP caption on 6, just below kTagHp, and likewise for
// the other figures, while init gives the state markers 0 to 2.
enum Tag {
  kTagPortrait = 3,
  kTagShade = 4,
  kTagName = 5,
  kTagHp = 7,
  kTagSoldiers = 9,
  kTagStaticName = 11,
  kTagVitality = 13,
  kTagLeadership = 15,
  kTagLevel = 17,
  kTagStrength = 19,
  kTagIntelligence = 21,
  kTagExperience = 23,
  kTagSkillPoints = 25,
  kTagRecallCaption = 28,
  kTagRecall = 29,
  kTagHistory = 30,
  kTagMenu = 31,
  kTagToast = 32,
  kTagBusy = 33,
  kTagBar = 34,
};

struct Marker {
  const char* entry;
  int state;
};
// An entry's position is both its node's tag and its index in markers_, which holds three. A
// fourth entry would need a larger array there and would collide with kTagPortrait.
constexpr std::array kMarkers{Marker{"sprStateProtected", hero_state::kDefending},
                              Marker{"sprStateInBattle", hero_state::kAtArmyFlag},
                              Marker{"sprStateAskTripod", hero_state::kInConquest}};

constexpr int kAboveZ = 1;

std::string outOf(int part, int whole) { return std::to_string(part) + " / " + std::to_string(whole); }

}  // namespace

// The first hero has to be made current before refresh reads the model, and refresh has to follow
// all the building, because it writes through the pointers set on the way.
bool HeroInfoLayer::init() {
  layout_.add(this, "scale9SpriteBg");
  heroModel().setCurrentHeroNum(0);
  for (int tag = 0; tag < std::ssize(kMarkers); ++tag) {
    markers_[tag] = layout_.add(this, kMarkers[tag].entry, {kAboveZ, tag});
  }
  layout_.add(this, "NameBGSprite");
  portrait_ = layout_.sprite(this, "headPicSprite", {.tag = kTagPortrait});
  shade_ = layout_.sprite(this, "sprShade", {.tag = kTagShade});
  addFigures();
  addButtons();
  layout_.add(this, "commonBarNodeExpBg");
  experienceBar_ = layout_.bar(this, "commonBarNodeExp", {.tag = kTagBar});
  layout_.caption(this, "UpgradeLabel", "Upgrade", {kAboveZ});
  layout_.caption(this, "ImproveLabel", "improve", {kAboveZ});
  addToast({kHeroToastZ, kTagToast});
  addBusyIndicator({kHeroToastZ, kTagBusy});
  refresh(false);
  return true;
}

void HeroInfoLayer::addFigures() {
  // A caption's tag is the one before its value's.
  const auto figure = [this](const std::string& stem, const std::string& key, int tag, int valueZ = 0) {
    // The stem names both layout entries, so "soldier" leads to "soldierLabel" and
    // "soldierNumLabel". The key is passed separately because it can differ, as "SoldierNum" does
    // there.
    layout_.caption(this, stem + "Label", key, {.tag = tag - 1});
    return layout_.label(this, stem + "NumLabel", "", {valueZ, tag});
  };
  name_ = layout_.label(this, "NameLabel", "", {.tag = kTagName});
  hp_ = figure("HP", "HP", kTagHp);
  soldiers_ = figure("soldier", "SoldierNum", kTagSoldiers);
  staticName_ = layout_.label(this, "nameNumLabel", "", {.tag = kTagStaticName});
  vitality_ = figure("CON", "CON", kTagVitality);
  leadership_ = figure("LEAD", "LEAD", kTagLeadership);
  level_ = figure("Level", "Level", kTagLevel, kAboveZ);
  strength_ = figure("STR", "STR", kTagStrength);
  intelligence_ = figure("INT", "INT", kTagIntelligence);
  experience_ = figure("EXP", "EXP", kTagExperience, kAboveZ);
  skillPoints_ = figure("SP", "SP", kTagSkillPoints);
}

void HeroInfoLayer::addButtons() {
  using Self = HeroInfoLayer;
  recallCaption_ = layout_.caption(this, "CallBackLabel", "CallBack", {kAboveZ, kTagRecallCaption});
  auto* menu = addTo(this, engine::Menu::createAtOrigin(), {.tag = kTagMenu});
  recallButton_ = layout_.button(menu, "misCallback", {this, &Self::menuCallHeroBackCallback}, {.tag = kTagRecall});
  layout_.button(menu, "misHead", {this, &Self::menuHeadCallback}, {.tag = kTagHistory});
  layout_.button(menu, "misExercise", {this, &Self::menuExerciseCallback});
  layout_.button(menu, "misImprove", {this, &Self::menuImproveCallback});
}

void HeroInfoLayer::update(float dt) {
  heroModel().applyTrainingResults();
  Screen::update(dt);
  // Tested last, so that a flag raised by either call above is served in this same frame.
  if (heroModel().takeFlag(&HeroModel3Object::getIsNeedUpdateHero, &HeroModel3Object::setIsNeedUpdateHero)) {
    refresh(true);
  }
}

// What the panel is built with differs from a refresh in two things: the name keeps the layout's colour, and the
// soldiers are the hero record's count rather than those the formation holds.
void HeroInfoLayer::refresh(bool fromModel) {
  const HeroState& hero = heroModel().hero();
  // Every marker is set on each refresh, so the one for the former state goes as the new one
  // appears; a state outside the table leaves none visible.
  for (std::size_t i = 0; i < kMarkers.size(); ++i) markers_[i]->setVisible(hero.getState() == kMarkers[i].state);
  recallButton_->setVisible(hero.getState() == hero_state::kAtArmyFlag);
  // The caption is a node outside the menu, so hiding the button alone would leave its text
  // behind.
  recallCaption_->setVisible(recallButton_->isVisible());

  portrait_->setFrameName(hero.getPicture());
  shade_->setFrameName(hero.getShade());
  name_->setString(hero.getName());
  if (fromModel) name_->setColor(hero.getColor());
  staticName_->setString(hero.getName());
  hp_->setString(outOf(hero.getHp(), hero.getHpMax()));
  const int soldiers = fromModel ? heroModel().getCurrentHeroPlacedSoldiers() : hero.getSoldierCount();
  soldiers_->setString(outOf(soldiers, hero.getSoldierCountMax()));
  vitality_->setString(std::to_string(hero.getTotalVit()));
  leadership_->setString(std::to_string(hero.getTotalLead()));
  strength_->setString(std::to_string(hero.getTotalStr()));
  intelligence_->setString(std::to_string(hero.getTotalInt()));
  skillPoints_->setString(std::to_string(hero.getSp()));
  level_->setString(std::to_string(hero.getLv()));

  const int needed = orEmpty(GameInfo::sharedInfo()->getLevelGrowUpInfo(hero.getLv()), &LevelGrowUpInfo::getNeedExp);
  experience_->setString(ratioText(hero.getExp(), needed));
  experienceBar_->setPercentage(progressPercent(hero.getExp(), needed));
}

// Training opens only once its counters have arrived. A recall just raises the model's flag, and
// the refresh that follows hides the recall button if the hero's state is no longer kAtArmyFlag.
void HeroInfoLayer::handleUpdate(int code) {
  if (code == kCountersLoaded) openOnScene(HeroDialogLayer::create(HeroDialogKind::Training));
  if (code == kRecalled) heroModel().setIsNeedUpdateHero(true);
}

void HeroInfoLayer::menuHeadCallback() { openOnScene(HeroDialogLayer::create(HeroDialogKind::History)); }

void HeroInfoLayer::menuCallHeroBackCallback() {
  const int hero = heroModel().getCurrentHeroUuid();
  awaitReply(GameState::shareState()->doRecallArmyflag(hero, 0, 0, this, &HeroInfoLayer::RecallArmyflagCallback));
}

void HeroInfoLayer::menuExerciseCallback() {
  const int hero = heroModel().getCurrentHeroUuid();
  awaitReply(GameState::shareState()->doAttrSoulAddCount(hero, this, &HeroInfoLayer::AttrSoulAddCountCallback));
}

// The five counts are plain ints, so two swapped parameters would still compile and reach the
// wrong setters. They are stored before the code is posted, which puts them in the model by the
// time the training dialog is created; a failed reply leaves the former counts alone.
void HeroInfoLayer::AttrSoulAddCountCallback(int result, int strengthSteps, int intelligenceSteps, int vitalitySteps,
                                             int leadershipSteps, int skillPointSteps) {
  if (result == result::kGameOk) {
    HeroModel3Object& model = heroModel();
    model.setStr_Add_Num(strengthSteps);
    model.setInt_Add_Num(intelligenceSteps);
    model.setVit_Add_Num(vitalitySteps);
    model.setLead_Add_Num(leadershipSteps);
    model.setSp_Add_Num(skillPointSteps);
  }
  postReply(result, kCountersLoaded);
}

void HeroInfoLayer::menuImproveCallback() {
  // Reaching kTopPromotedQuality is enough to be refused: the tip appears and no promotion layer
  // opens.
  if (heroModel().hero().getQuality() >= rules::kTopPromotedQuality) return showTip(layout_.text("tip"));
  openOnScene(HeroUpgradeLayer::create(heroModel().getCurrentHeroState()));
}

void HeroInfoLayer::menuCONCallback() { openOnScene(HeroIncreaseTipLayer::create(HeroIncreaseTipLayer::kVitality)); }
void HeroInfoLayer::menuINTCallback() {
  openOnScene(HeroIncreaseTipLayer::create(HeroIncreaseTipLayer::kIntelligence));
}
void HeroInfoLayer::menuHealthCallback() { openOnScene(HeroIncreaseTipLayer::create(HeroIncreaseTipLayer::kHealth)); }
void HeroInfoLayer::menuLeadCallback() { openOnScene(HeroIncreaseTipLayer::create(HeroIncreaseTipLayer::kLeadership)); }
void HeroInfoLayer::menuSPCallback() { openOnScene(HeroIncreaseTipLayer::create(HeroIncreaseTipLayer::kSkillPoints)); }

}  // namespace tolvar
