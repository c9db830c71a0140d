/*
 * Runs a screen on which the player browses heroes, edits their formations, studies skills and
 * dismisses a hero. Its parts share the object behind heroModel(): actions change it, and redraw
 * renews only the parts whose flags are raised there. Requests run in steps, in which a button
 * starts one, its callback posts a code with the result, and handleUpdate continues from the code.
 * Formation edits stay in the model until the player browses on or closes, when savePhalanx sends
 * them.
 */
#include "screens/heroes/hero_layer.h"

#include <algorithm>

#include "data/game_info.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/tutorial/new_player_model.h"
#include "screens/common/tutorial/tutorial.h"
#include "screens/heroes/hero_info_layer.h"
#include "screens/heroes/hero_model.h"
#include "screens/heroes/learn_or_replace_skill_layer.h"
#include "screens/heroes/selected_soldier_layer.h"
#include "screens/heroes/skill_text.h"
#include "ui/dialogs/custom_dialog.h"

namespace tolvar {
namespace {

// kTagFirstSkillShade and kTagFirstSkill are starting tags handed to SkillSlots; the numbers after
// them, up to 24 and 58, are best left free.
enum Tag {
  kTagFirstSkillShade = 20,
  kTagHeroNumber = 24,
  kTagOccupiedCaption = 25,
  kTagOccupied = 26,
  kTagPhalanxLimit = 27,
  kTagFirstSkill = 54,
  kTagStudy = 58,
  kTagPrevious = 60,
  kTagNext = 61,
  kTagDismiss = 62,
  kTagClose = 63,
  kTagMenu = 65,
  kTagToast = 66,
  kTagBusy = 67,
  kTagIntroduction = 68,
  kTagDialog = 69,
};

enum LayoutSet { kIntroductionFrame = 1, kIntroductionOfSkill = 2, kIntroductionOfNothing = 3 };

constexpr const char* kLayoutFile = "HeroLayerUIConfig.xml";
constexpr int kPanelZ = 100;
constexpr int kIntroductionZ = 101;
constexpr float kIntroductionLingers = 0.8f;
constexpr int kLastNamedState = 3;

}  // namespace

HeroLayer* HeroLayer::create(engine::Dictionary* heroes, SoldierCounts* soldiers, PlayerState* player,
                             PhalanxMap* formations, ExitCallback exit) {
  return engine::makeWithInit<HeroLayer>(heroes, soldiers, player, formations, std::move(exit));
}

bool HeroLayer::init(engine::Dictionary* heroes, SoldierCounts* soldiers, PlayerState* player, PhalanxMap* formations,
                     ExitCallback exit) {
  // The model is filled before any child is made, because HeroInfoLayer reads the current hero
  // while it is being created. Clearing the editing flag means that closing at once sends no
  // formation.
  HeroModel3Object& model = heroModel();
  model.setHeroList(heroes);
  model.setSoldierCount(soldiers);
  model.setPlayerState(player);
  model.setHeroPhalanx(formations);
  model.setHasEditingThePhalanx(false);
  model.setClickButtonIndex(0);
  setExitCallback(std::move(exit));

  layout_.addAll(this, {"scale9SpriteBg", "scale9SpriteSkillBg", "scale9SpritePhalanxBg", "sprHeroTitle"});
  // The panel goes back to the first hero, whom everything below shows.
  addChild(HeroInfoLayer::create(), kPanelZ);
  addLabels();
  grid_.addLabels(layout_, this);
  grid_.addPortrait(layout_, this);

  auto* menu = engine::Menu::createAtOrigin();
  grid_.addButtons(layout_, menu, {this, &HeroLayer::menuSoldierPhalanx11MenuItemCallback});
  skills_.addButtons(layout_, menu, kTagFirstSkill, [this](int slot) {
    switch (slot) {
      case 0:
        return menuSkill1MenuItemCallback();
      case 1:
        return menuSkill2MenuItemCallback();
      case 2:
        return menuSkill3MenuItemCallback();
      default:
        return menuPhalanxMenuItemCallback();
    }
  });
  addButtons(menu);
  addChild(menu, 0, kTagMenu);
  // The cell backgrounds come after the menu; the layout keeps them beneath it.
  grid_.addFrames(layout_, this);
  skills_.addFrames(layout_, this, kTagFirstSkillShade);
  grid_.addBackgrounds(layout_, this);
  grid_.addNamePlates(layout_, this);
  addToastAndBusyIndicator(kTagToast, kTagBusy);

  // redraw skips every part whose flag is down, so the model is told to redraw first; the labels
  // above were created empty.
  model.redrawCurrentHero();
  redraw();
  tutorial::follow(step::kOpenHeroes, step::kAboutFormations, this);
  return true;
}

void HeroLayer::setExitCallback(ExitCallback exit) {
  // The target is read before the callback is moved from; in the other order, target() would be
  // asked of a moved-from object.
  exit_.exitTarget = exit.target();
  exit_.exitCallback = std::move(exit);
}

void HeroLayer::addLabels() {
  layout_.caption(this, "CurHeroIndexTextLabel", "CurHeroIndex");
  heroNumber_ = layout_.label(this, "CurHeroIndexLabel", "", {.tag = kTagHeroNumber});
  layout_.caption(this, "CouldEditPhalanxLabel", "CouldEditPhalanx", {.tag = kTagOccupiedCaption});
  occupiedCells_ = layout_.label(this, "PhalanxNumLabel", "", {.tag = kTagOccupied});
  phalanxLimit_ = layout_.label(this, "PhalanxMaxNumLabel", "", {.tag = kTagPhalanxLimit});
}

void HeroLayer::addButtons(engine::Menu* menu) {
  for (const std::string key : {"Study", "PreOne", "NextOne", "Fire"}) layout_.caption(this, key + "Label", key, {1});
  layout_.button(menu, "misStudyMenuItem", {this, &HeroLayer::menuStudyMenuItemCallback}, {.tag = kTagStudy});
  layout_.button(menu, "misPreOneMenuItem", {this, &HeroLayer::menuPreOneMenuItemCallback}, {.tag = kTagPrevious});
  layout_.button(menu, "misNextOneMenuItem", {this, &HeroLayer::menuNextOneMenuItemCallback}, {.tag = kTagNext});
  layout_.button(menu, "misGetAwayMenuItem", {this, &HeroLayer::menuGetAwayMenuItemCallback}, {.tag = kTagDismiss});
  layout_.button(menu, "misCloseMenuItem", {this, &HeroLayer::menuCloseMenuItemCallback}, {.tag = kTagClose});
}

void HeroLayer::update(float dt) {
  Screen::update(dt);
  // Tested after Screen::update, so nothing below runs if the layer has been detached by then.
  // With no heroes left there is nothing to draw, and the screen closes by the same path as its
  // close button.
  if (!getParent()) return;
  if (heroModel().getTotalHeroNum() == 0) return menuCloseMenuItemCallback();
  _checkAndUpdateSkillMenuItem();
  redraw();
}

void HeroLayer::redraw() {
  HeroModel3Object& model = heroModel();
  using M = HeroModel3Object;
  if (model.takeFlag(&M::getIsNeedUpdateCurHeroIndex, &M::setIsNeedUpdateCurHeroIndex)) {
    const int heroes = orEmpty(model.getPlayerState(), &PlayerState::getHeroCount);
    // The index counts from 0 and the display from 1: index 0 among 5 heroes is passed on as 1 and
    // 5.
    heroNumber_->setString(ratioText(model.getCurrentHeroNum() + 1, heroes));
  }
  if (model.takeFlag(&M::getIsNeedUpdatePhalanxNum, &M::setIsNeedUpdatePhalanxNum)) {
    // The slash belongs to this label because the limit is a separate one, redrawn under its own
    // flag.
    occupiedCells_->setString(model.getAlreadyEditPhalanxNumString() + "/");
  }
  if (model.takeFlag(&M::getIsNeedUpdateMaxPhalanxNum, &M::setIsNeedUpdateMaxPhalanxNum)) {
    phalanxLimit_->setString(model.getCurrentHeroPhalanxcountmaxString());
  }
  if (model.takeFlag(&M::getIsNeedUpdateHeroPhalanx, &M::setIsNeedUpdateHeroPhalanx)) grid_.showPictures();
  if (model.takeFlag(&M::getIsNeedUpdatePhalanxText, &M::setIsNeedUpdatePhalanxText)) grid_.showTexts();
  if (model.takeFlag(&M::getIsNeedUpdateSkill, &M::setIsNeedUpdateSkill)) _updateSkill();
  if (model.takeFlag(&M::getIsNeedUpdateNewPlayer, &M::setIsNeedUpdateNewPlayer)) {
    tutorial::follow(step::kFirstSoldiers, step::kNextHero, this);
    tutorial::follow(step::kSecondSoldiers, step::kCloseHeroes, this);
  }
}

void HeroLayer::handleUpdate(int code) {
  HeroModel3Object& model = heroModel();
  // kSaved has no case, since a save made while browsing needs no further step.
  switch (code) {
    case kBooksLoaded:
      model.setMapTreasureList(treasures_);
      return openOnScene(LearnOrReplaceSkillLayer::create());
    case kSavedAndClose:
      postToCity(city_code::kReloadPlayer);
      return leave();
    case kDismissed: {
      const int shown = model.getCurrentHeroUuid();
      model.returnHeroSoldierToSoldierCount(dismissedUuid_);
      model.removeCurrentHero();
      if (shown == dismissedUuid_) {
        // The edits belonged to the hero now gone. Left raised, the flag would make the next
        // browse or close send the formation of whichever hero is current by then.
        model.setHasEditingThePhalanx(false);
        model.setCurrentHeroStateToNextOne();
      } else {
        // The player browsed on while the dismissal was under way, and stays with the hero shown.
        const std::vector<int> keys = model.getHeroListKeys();
        // A removal can shift the heroes behind it, so the index is looked up again by uuid: if 11
        // goes from the keys 11, 12, 13 while 13 is shown, its index changes from 2 to 1.
        model.setCurrentHeroNum(static_cast<int>(std::ranges::find(keys, shown) - keys.begin()));
      }
      return model.redrawCurrentHero();
    }
  }
}

void HeroLayer::menuSoldierPhalanx11MenuItemCallback(engine::Object* sender) {
  HeroModel3Object& model = heroModel();
  model.setCurrentEditPhalanxIndex(FormationGrid::indexOfButton(tagOf(sender)));
  // At the limit only a cell of type 0 is refused, as filling it would occupy one more; a cell
  // already in use can still be changed. With 5 of 5 occupied, type 0 brings the message and type
  // 3 opens the selection.
  const bool atLimit = model.getAlreadyEditPhalanxNum() >= model.getCurrentHeroPhalanxcountmax();
  if (atLimit && model.getCurrentEditPhalanxType() == 0) return showMessage(layout_.text("PalanxNumLimit"));
  openOnScene(SelectedSoldierLayer::create());
}

void HeroLayer::showMessage(const std::string& text) {
  const engine::MenuCallback remove{this, &HeroLayer::menuCancelToDeleteCallBack};
  openOnScene(CustomDialog::create(nullptr, text, remove, remove, CustomDialogVariant::OkOnly), kTagDialog);
}

// Returns false without sending when nothing was edited; true means a save was handed to
// GameState, not that it succeeded. The flag is lowered first, so a second call before another
// edit sends nothing. `saved` picks the callback, and with it the code that decides whether the
// screen then closes.
bool HeroLayer::savePhalanx(void (HeroLayer::*saved)(int result)) {
  HeroModel3Object& model = heroModel();
  if (!model.getHasEditingThePhalanx()) return false;
  model.setHasEditingThePhalanx(false);
  const std::vector<int> codes = model.getCurrentHeroPhalanxType();
  const std::vector<int> counts = model.getCurrentHeroPhalanxNum();
  awaitReply(GameState::shareState()->doAddPhalanx(model.getCurrentHeroUuid(), codes, counts, this, saved));
  return true;
}

bool HeroLayer::updateThePhalanx() { return savePhalanx(&HeroLayer::AddPhalanxCallback); }
bool HeroLayer::updateThePhalanxAndThenClose() { return savePhalanx(&HeroLayer::AddPhalanxCallbackAndThenClose); }
void HeroLayer::AddPhalanxCallback(int result) { postReply(result, kSaved); }
void HeroLayer::AddPhalanxCallbackAndThenClose(int result) { postReply(result, kSavedAndClose); }
void HeroLayer::delHeroCallback(int result) { postBackgroundReply(result, kDismissed); }

void HeroLayer::_updateSkill() {
  for (int slot = 0; slot < rules::kSkillSlots; ++slot) skills_.show(slot, heroModel().getCurrentHeroSkillId(slot));
}

// The skill buttons make their sound themselves; holding one shows its skill.
void HeroLayer::menuSkill1MenuItemCallback() {}
void HeroLayer::menuSkill2MenuItemCallback() {}
void HeroLayer::menuSkill3MenuItemCallback() {}
void HeroLayer::menuPhalanxMenuItemCallback() {}

void HeroLayer::browse(bool forwards) {
  HeroModel3Object& model = heroModel();
  // Must come before the step to another hero, because savePhalanx reads the uuid, codes and
  // counts of the current one.
  updateThePhalanx();
  forwards ? model.setCurrentHeroStateToNextOne() : model.setCurrentHeroStateToPreOne();
  model.redrawCurrentHero();
  tutorial::advance(step::kNextHero, step::kSecondCell, this);
}

void HeroLayer::menuCloseMenuItemCallback() {
  // If there are edits, leaving waits for kSavedAndClose in handleUpdate; otherwise the screen
  // leaves at once. The tutorial part below runs in both cases and does not wait for the save.
  if (!updateThePhalanxAndThenClose()) leave();
  if (!tutorial::isRunning()) return;
  auto* tutorialModel = NewPlayerModel3Object::sharedNewPlayerModel3Object();
  tutorialModel->SaveSpecialStepToServer(tutorialModel->getCurInfoId());
  postToCity(city_code::kContinueTutorial);
}

void HeroLayer::leave() {
  exit_.exitCallback(this);
  close();
}

void HeroLayer::menuStudyMenuItemCallback() {
  awaitReply(GameState::shareState()->doLoadInfoPlayerItemList(this, &HeroLayer::LoadInfoPlayerItemListCallback));
}

void HeroLayer::LoadInfoPlayerItemListCallback(int result, engine::Dictionary*, engine::Dictionary*,
                                               engine::Dictionary* treasures) {
  // The list is used only later, in handleUpdate, so a retaining member keeps it alive until then.
  treasures_ = treasures;
  postReply(result, kBooksLoaded);
}

void HeroLayer::menuGetAwayMenuItemCallback() {
  const HeroState& hero = heroModel().hero();
  if (!heroModel().couldBeDeleteCurrentHero()) {
    const int state = hero.getState();
    // States 1 to 3 have a wording of their own, so 2 looks up "State2"; 0, 4 and any other value
    // use "StateN".
    const std::string reason = "State" + (state >= 1 && state <= kLastNamedState ? std::to_string(state) : "N");
    return showMessage(formatText(layout_.text("CouldNotFireTheHero"), {layout_.text(reason)}, Surplus::Zero));
  }
  const std::string question =
      formatText(layout_.text("AreYouSureToDeleteTheHero2"),
                 {hero.getName(), hero.getLv(), rules::kPureSpiritForDismissal}, Surplus::Zero);
  openOnScene(CustomDialog::create(nullptr, question, {this, &HeroLayer::menuSureToDeleteCallBack},
                                   {this, &HeroLayer::menuCancelToDeleteCallBack}, CustomDialogVariant::OkAndCancel),
              kTagDialog);
}

// A dismissal shows no busy indicator, so the player may browse on meanwhile: its reply names its own hero.
void HeroLayer::menuSureToDeleteCallBack() {
  menuCancelToDeleteCallBack();
  const int hero = heroModel().getCurrentHeroUuid();
  const bool started = GameState::shareState()->doDelHero(hero, this, [this, hero](int result) {
    dismissedUuid_ = hero;
    delHeroCallback(result);
  });
  // When the request does not start, the failure is posted here, so that it takes the same path as
  // a failed reply.
  if (!started) postBackgroundReply(result::kFailed, kDismissed);
}

// Serves the messages as well as the question about dismissal, since they all sit on the running
// scene under kTagDialog.
void HeroLayer::menuCancelToDeleteCallBack() {
  engine::Director::shared().getRunningScene()->removeChildByTag(kTagDialog);
}

// Compares what is held with what is shown. The model's click index is 0 for no introduction and
// slot + 1 otherwise. Pressing slot 1 while the index is 0 finds it held but not shown, so the
// index becomes 2 and the introduction opens; on release it is shown but not held, so the index
// returns to 0 and the removal starts. While the two agree, nothing is done, which keeps the
// introduction from being rebuilt on every frame.
void HeroLayer::_checkAndUpdateSkillMenuItem() {
  HeroModel3Object& model = heroModel();
  for (int slot = 0; slot < rules::kSkillSlots; ++slot) {
    const bool shown = model.getClickButtonIndex() == slot + 1;
    if (skills_.isHeld(slot) == shown) continue;
    model.setClickButtonIndex(shown ? 0 : slot + 1);
    shown ? _deleteSkillIntroduce() : _createSkillIntroduce(slot);
  }
}

void HeroLayer::_createSkillIntroduce(int slot) {
  // An earlier introduction may still be lingering after its release, and would otherwise overlap
  // the new one.
  if (introduction_) introduction_->removeFromParent();
  skills_.setEnabled(false);
  introduction_ = addTo(this, engine::Layer::create(), {kIntroductionZ, kTagIntroduction});
  Layout(kLayoutFile, {}, kIntroductionFrame)
      .addAll(introduction_, {"scale9SpritePhalanxBg", "scale9SpriteRightInside"});

  const SkillInfo* skill = GameInfo::sharedInfo()->getSkillInfo(heroModel().getCurrentHeroSkillId(slot));
  // Without a skill to describe, only the icon and name background of the third layout set are
  // added, with no text.
  if (!skill) {
    return Layout(kLayoutFile, {}, kIntroductionOfNothing).addAll(introduction_, {"sprIcon", "nameBackgroundSprite"});
  }
  const Layout layout(kLayoutFile, {}, kIntroductionOfSkill);
  layout.icon(introduction_, "sprIcon", skill->getIcon());
  layout.add(introduction_, "nameBackgroundSprite");
  layout.label(introduction_, "nameLabel", skill->getName())->setColor(skill->getColor());
  layout.label(introduction_, "introduceLabel",
               skillIntroduction(*skill, heroModel().hero(), "\n", NumberStyle::Whole));
}

void HeroLayer::_deleteSkillIntroduce() {
  // The buttons work again at once, while the introduction stays for the delay before it removes
  // itself.
  skills_.setEnabled(true);
  introduction_->runAction(
      engine::Sequence::create(engine::Delay::create(kIntroductionLingers), engine::RemoveSelf::create()));
}

}  // namespace tolvar
