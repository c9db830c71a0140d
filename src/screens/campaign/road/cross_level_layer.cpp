/*
 * Runs the map of a battle: it shows the cities, tells the story of a tapped one and fetches its
 * defender when it is tapped again. Replies keep what they bring in members, and handleUpdate
 * turns their codes into the next step: the campaign screen, the pre-fight screen or the new
 * grades. Data for other screens passes through the battle model, whose finish flag makes update()
 * ask for new grades. The opening dialogue and the pre-fight screen are kept in cover_ and disable
 * the menu, and handleFailure looks there before it enables the menu again.
 */
#include "screens/campaign/road/cross_level_layer.h"

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "engine/actions/actions.h"
#include "engine/graphics/texture_cache.h"
#include "net/game_state.h"
#include "platform/user_preferences.h"
#include "screens/campaign/road/battle_dialog_layer.h"
#include "screens/campaign/road/battle_layer.h"
#include "screens/campaign/road/map_rules.h"
#include "screens/campaign/road/pre_fighting_layer.h"
#include "screens/campaign/running_scene.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/tutorial/tutorial.h"
#include "ui/dialogs/simple_tip_dialog.h"

namespace tolvar {
namespace {

using engine::Dictionary;
using engine::Node;

constexpr char kLayoutFile[] = "CrossLevelLayerUIConfig.xml";
constexpr char kSection[] = "CrossLevelLayer";
constexpr int kCitySet = 1;
constexpr int kMenuZ = 10;
constexpr int kIntroductionZ = 11;
constexpr int kTopZ = 100;

// Added to a city's id to find its victory dialogue, while the bare id finds its story.
constexpr int kVictoryWordOffset = 5000;
constexpr int kWorstGrade = 1;
constexpr int kProgressToAnnounce = 60;
constexpr int kCityNotOpen = 44;
constexpr float kRevealInterval = 0.05f;
constexpr char kFaceOffField[] = "png/battlefield.png";

// The buttons count from 10000 because they share the menu with the cities, which CityRoad tags by
// point number from 0. An entry without a value is one more than the last, so kToastTag is 10105
// and kBusyTag 10106.
enum Tag {
  kBackTag = 10000,
  kBackToCityTag,
  kSwitchTag,
  kMenuTag = 10100,
  kSwitchLabelTag = 10103,
  kToastTag,
  kBusyTag,
  kIntroductionTag = 10107,
  kIntroductionBackgroundTag,
  kIntroductionTextTag,
};
enum Update { kBattlesArrived = 1, kDefenceArrived, kGradesArrived };

}  // namespace

CrossLevelLayer::CrossLevelLayer() {
  const BattleModel3Object& model = battleModel();
  addTo(this, engine::Sprite::create(battleBackdropFile(model.getCurBattleID())))->setAnchorPoint({});
  // The face-off, one tap away, stands on this.
  engine::TextureCache::shared().decodeAhead(kFaceOffField);

  const Layout layout(kLayoutFile, kSection);
  addMenu(layout);
  layout.add(this, "labelIntroduce", {.tag = kSwitchLabelTag});
  introduction_ = layout.sprite(this, "sprSprite", {kIntroductionZ, kIntroductionTag});
  introductionBackground_ = layout.add(introduction_, "sprTipBg", {-1, kIntroductionBackgroundTag});
  introductionText_ =
      layout.label(introduction_, "wordsLabel", languageText("test", "test14"), {.tag = kIntroductionTextTag});

  // The cities go into menu_, so addMenu() has to run before this.
  road_._InitBattleCitys(Layout(kLayoutFile, kSection, kCitySet), this, menu_,
                         [this](const auto& city) { menuFightCallback(city); });
  road_._SetCompleteCityVisible(0);

  // On a first visit the dialogue covers the map and the menu stays disabled until
  // Dialog_Done_CallFuncN enables it.
  if (model.getIsFirstTimeEnterBattle()) {
    cover_ = playDialogue(model.getCurBattleID(), &CrossLevelLayer::Dialog_Done_CallFuncN, tutorial::kOverlayZ);
    menu_->setEnabled(false);
    tutorial::follow(step::kPickBattle, step::kOpeningDialogue, runningScene());
  } else {
    tutorial::follow(step::kPickBattle, step::kPickCity, this);
  }
  addToast({kTopZ, kToastTag});
  addBusyIndicator({kTopZ, kBusyTag});
  makeModal();
}

void CrossLevelLayer::addMenu(const Layout& layout) {
  menu_ = addTo(this, engine::Menu::createAtOrigin(), {kMenuZ, kMenuTag});
  layout.button(menu_, "mitBack", {this, &CrossLevelLayer::menuBackCallback}, {.tag = kBackTag});
  layout.button(menu_, "misBackMainCity", {this, &CrossLevelLayer::BackMainCityCallback}, {.tag = kBackToCityTag});

  // Builds one face of the story switch: the same picture each time, with a caption that names
  // what a tap will do.
  const auto face = [&](const char* entry, const char* captionEntry, const char* key) {
    Node* picture = layout.icon(nullptr, entry, "u_02_154.png");
    layout.caption(picture, captionEntry, key);
    return picture;
  };
  storySwitch_ = layout.cell(menu_, "misIntroduceButton", face("sprIntroduce", "IntroduceCloseBMF", "Open"),
                             face("sprIntroduceSelected", "IntroduceOpenBMF", "Close"),
                             {this, &CrossLevelLayer::menuIsOpenIntroduceCallback}, {.tag = kSwitchTag});
  // The switch has to start in the state that the model holds, because a tap flips the model's
  // value and not the look of the button.
  if (battleModel().getIsNeedIntroduce()) storySwitch_->selected();
}

void CrossLevelLayer::enableMenuOfShownMap() {
  if (auto* map = runningScene()->getChildByTag<CrossLevelLayer>(kBattleMapTag)) map->menu_->setEnabled(true);
}

// The number of completed cities is used as the first index to reveal: with 2, the cities at 0 and
// 1 are left as they are.
void CrossLevelLayer::testWin() { road_.revealFrom(battleModel().getCompleteCityNum(), kRevealInterval); }

// Also when a lost session takes the whole scene away, so that the next city does not wait for a battle to end.
void CrossLevelLayer::cleanup() {
  beforeGameModel().setIsInBattle(false);
  Screen::cleanup();
}

// The dialogue stands on the running scene, not on this layer, and reports its end to the given
// method. Only the opening keeps the returned node in cover_; a city's story and its victory leave
// cover_ alone.
Node* CrossLevelLayer::playDialogue(int wordId, Ending ending, int z) {
  return addTo(runningScene(), BattleDialogLayer::create(BattleDialogKind::Story, {}, wordId, {this, ending}), {z});
}

void CrossLevelLayer::Dialog_Done_CallFuncN(Node*) {
  tutorial::advance(step::kOpeningDialogue, step::kPickCity, this);
  menu_->setEnabled(true);
}

// applyGrades() has stored the new city states by now, so the cities opened by the victory appear
// along their roads.
void CrossLevelLayer::CallFunNCallback2(Node*) {
  road_._SetCompleteCityVisible(kRevealInterval);
  tutorial::follow(step::kStartFight, step::kAfterFight, this);
}

// A touch on the map itself puts the introduction away.
bool CrossLevelLayer::onTouchBegan(const engine::Touch&) {
  _ShowBattleCityIntroduce(false);
  return true;
}

void CrossLevelLayer::menuFightCallback(const CityRoad::City& city) {
  BattleModel3Object& model = battleModel();
  // Set before anything else, because the introduction, the defence request and the failure
  // message all read the city from the model.
  model.setCurBattleCityID(city.id);
  _ShowBattleCityIntroduce(false);
  // The visible ring is the record of the first tap, so it is read before select() changes it. The
  // first tap shows the ring and tells the story, the second hides it and asks for the defender,
  // and a third starts over.
  const bool wasSelected = city.ring->isVisible();
  road_.select(wasSelected ? nullptr : &city);
  if (wasSelected) return requestDefence();

  const BattleCityState* state = model.cityState(city.id);
  const bool firstTime = orEmpty(state, &BattleCityState::getFirstTime) == 1;
  // Warns about a city that was fought and got the lowest grade; a city not yet fought gets no
  // tip.
  if (!firstTime && orEmpty(state, &BattleCityState::getEvaluate) == kWorstGrade) showTip(kSection, "DLevelTip");
  // A first visit plays the story whatever the switch says. After that the switch decides between
  // the story and the bare introduction; the story ends by showing that introduction as well.
  if (firstTime || model.getIsNeedIntroduce()) {
    playDialogue(city.id, &CrossLevelLayer::CallFunNCallback1);
  } else {
    _ShowBattleCityIntroduce(true);
  }
}

void CrossLevelLayer::requestDefence() {
  GameState* state = GameState::shareState();
  // The pre-fight screen needs both the defender and the player's heroes, so two replies are
  // joined under one code. The count must match the number of part() calls below.
  joinReplies(defenceReplies_, 2, kDefenceArrived);
  const auto keepDefence =
      defenceReplies_.part([this](HeroState* defender, NPCState* defence) { GetBattleFightInfo(defender, defence); });
  const auto keepHeroes = defenceReplies_.part([this](Dictionary* heroes) { heroes_ = heroes; });
  // The hero list is requested only if the first request returns true; otherwise awaitReply gets
  // false.
  awaitReply(state->doGetBattleFightInfo(state->getPlayerId(), battleModel().getCurBattleCityID(), this, keepDefence) &&
             state->doLoadInfoPlayerHeroList(this, keepHeroes));
}

// The answer is only kept here. openPreFightScreen() moves it into the model together with the
// heroes, so the model does not get one half without the other.
void CrossLevelLayer::GetBattleFightInfo(HeroState* defender, NPCState* defence) {
  defender_ = defender;
  defence_ = defence;
}

void CrossLevelLayer::CallFunNCallback1(Node*) { _ShowBattleCityIntroduce(true); }

void CrossLevelLayer::_ShowBattleCityIntroduce(bool show) {
  if (!show) return introduction_->setVisible(false);
  const int cityId = battleModel().getCurBattleCityID();
  const CityRoad::City* city = road_.find(cityId);
  const BattleCityInfo* info = GameInfo::sharedInfo()->getBattleCityInfo(cityId);
  // An unknown city leaves the panel as it was.
  if (!city || !info) return;
  introductionText_->setString("    " + info->getCityIntroduce());
  introduction_->setPosition(introductionPosition(city->item->getPosition()));
  introduction_->setVisible(true);
  for (Node* part : std::initializer_list<Node*>{introduction_, introductionBackground_, introductionText_}) {
    // Stops a fade left from an earlier tap, which would otherwise run along with the new one and
    // disturb the opacity.
    part->stopAllActions();
    part->setOpacity(0);
    part->runAction(engine::FadeIn::create(0.5f));
  }
}

void CrossLevelLayer::menuIsOpenIntroduceCallback() {
  const bool wanted = !battleModel().getIsNeedIntroduce();
  // The choice is written to the preferences, to outlast this run, and to the model, which the map
  // reads. Turning stories on shows nothing until the next tap on a city; turning them off hides
  // the introduction at once.
  kvo::UserPreferences::putInt32(kIntroducePreference, wanted);
  battleModel().setIsNeedIntroduce(wanted);
  if (wanted) return storySwitch_->selected();
  storySwitch_->unselected();
  _ShowBattleCityIntroduce(false);
}

void CrossLevelLayer::menuBackCallback() {
  GameState* state = GameState::shareState();
  // The map stays up while the battles are fetched; openCampaignScreen() follows when they arrive.
  awaitReply(state->doGetBattleInfo(state->getPlayerId(), kCampaignBattleType, this, &CrossLevelLayer::GetBattleInfo));
}

void CrossLevelLayer::GetBattleInfo(int result, Dictionary* battles) {
  // Kept before the code is posted, because openCampaignScreen() reads the member.
  battles_ = battles;
  postReply(result, kBattlesArrived);
}

void CrossLevelLayer::BackMainCityCallback() {
  // The campaign screen lies on the scene beside this map, so closing the map alone would leave it
  // standing.
  runningScene()->removeChildByTag(kCampaignScreenTag);
  close();
  beforeGameModel().setAfterBattleHaveUpdateOnceOK(false);
  if (tutorial::isRunning()) postToCity(city_code::kContinueTutorial);
}

void CrossLevelLayer::update(float dt) {
  Screen::update(dt);
  if (!battleModel().getIsBattleFinish()) return;
  // Cleared before the request, or each further frame would send another one until the reply came.
  battleModel().setIsBattleFinish(false);
  reloadGrades();
}

void CrossLevelLayer::reloadGrades() {
  const auto arrived = [this](int result, Dictionary* cities, int progress) {
    cities_ = cities;
    progress_ = progress;
    postBackgroundReply(result, kGradesArrived);
  };
  GameState* state = GameState::shareState();
  // A request that could not be sent goes through the same handler as a reply, with a failed
  // result, so both kinds of failure take one path.
  if (!state->doGetBattleCitiesEvaluate(state->getPlayerId(), battleModel().getCurBattleID(), this, arrived)) {
    arrived(result::kFailed, nullptr, 0);
  }
}

void CrossLevelLayer::handleUpdate(int code) {
  if (code == kBattlesArrived) openCampaignScreen();
  if (code == kDefenceArrived) openPreFightScreen();
  if (code == kGradesArrived) applyGrades();
}

void CrossLevelLayer::openCampaignScreen() {
  BattleModel3Object& model = battleModel();
  model.setHasUpdateBattleStateDict(true);
  runningScene()->addChild(BattleLayer::create(model.getHeroList(), model.getPlayerState(), battles_));
}

void CrossLevelLayer::openPreFightScreen() {
  BattleModel3Object& model = battleModel();
  // create() takes no arguments, so the defender, the defence and the heroes are put in the model
  // before the screen is made.
  model.setNPCHeroState(defender_);
  model.setNPCState(defence_);
  model.setHeroList(heroes_);
  cover_ = addTo(runningScene(), PreFightingLayer::create(), {kOverScreenZ});
  // Without a screen there is no cover, so the menu is left enabled and the player can try again.
  if (!cover_) return showErrorTip(result::kFailed);
  menu_->setEnabled(false);
}

void CrossLevelLayer::applyGrades() {
  BattleModel3Object& model = battleModel();
  // The new states go in first, because announceNextBattle() judges the cities and the progress by
  // what the model holds.
  model.setBattleCityStateDict(cities_);
  model.setBattleProgress(progress_);
  announceNextBattle();
  if (model.getIsWin()) {
    playDialogue(model.getCurBattleCityID() + kVictoryWordOffset, &CrossLevelLayer::CallFunNCallback2);
    menu_->setEnabled(true);
  } else {
    tutorial::follow(step::kStartFight, step::kAfterFight, this);
  }
}

void CrossLevelLayer::announceNextBattle() {
  const BattleModel3Object& model = battleModel();
  // The stored flags tell whether the next battle was open already, in which case there is no
  // news. This method reads them and does not set them.
  const bool wasOpen = model.getIsFinishAllBattleCity() && model.getIsPassLvToOpenNextBattle();
  if (wasOpen || model.getBattleProgress() < kProgressToAnnounce) return;
  // The level check also proves that the next battle is in the tables, so its name can be read
  // below without a null check.
  if (!model.CheckIsFinishAllBattleCity() || !model.CheckIsPassLvToOpenNextBattle()) return;

  std::string text = languageText(kSection, "NextBattleHasOpen");
  // Only the first @ is replaced by the battle's name; a text without one is shown unchanged.
  if (const auto mark = text.find('@'); mark != std::string::npos) {
    text.replace(mark, 1, GameInfo::sharedInfo()->getBattleInfo(model.getCurBattleID() + 1)->getBattleName());
  }
  // The longer delay is meant for this message; the toast serves other tips too, so it goes back
  // to 1 afterwards.
  toast()->setDelayTime(3);
  showTip(text);
  toast()->setDelayTime(1);
}

void CrossLevelLayer::handleFailure(int result) {
  // cover_ keeps its node alive after the node has left the scene, so a missing parent means that
  // the cover is gone. While it is still up, the menu stays disabled.
  if (!cover_ || !cover_->getParent()) {
    menu_->setEnabled(true);
    // When the grades fail to come after the tutorial's fight, its next step is still the way home.
    tutorial::follow(step::kStartFight, step::kAfterFight, this);
  }
  const BattleCityState* city = battleModel().cityState(battleModel().getCurBattleCityID());
  // A city that is not open gets a message with the level it needs. Other results, or a city
  // without a state, go to the common handling.
  if (result != kCityNotOpen || !city) return Screen::handleFailure(result);
  showTip(formatText(languageText(kSection, "OpenBattleCityLimite"), {city->getOpenCityLevel()}, Surplus::Zero));
}

}  // namespace tolvar
