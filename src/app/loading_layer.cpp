/*
 * Turns server replies and local preloading into one progress bar, which also decides when each
 * stage may run. The constructor sends seven requests, and their callbacks raise target_ through
 * credit(). update() moves shown_ towards target_, runs the sheet and fight stages at their stops,
 * and calls finish() once the bar is full, both records are in and no tutorial is being resumed.
 * finish() checks the fight tables and opens the next scene. A failed reply leads to
 * handleFailure(), whose dialog closes the layer.
 */
#include "app/loading_layer.h"

#include "app/loading_steps.h"
#include "data/language_mgr.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "fight/tutorial/fight_tutorial_state_manager.h"
#include "net/game_state.h"
#include "platform/audio_manager.h"
#include "screens/common/kit/frame_loop.h"
#include "screens/common/models/achievement_model.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/routes.h"
#include "screens/common/tutorial/new_player_model.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/widgets/common_bar_node.h"
#include "ui/widgets/cursor_puzzle.h"

namespace tolvar {
namespace {

// The dots take the tags from kTagFirstDot on, 2 to 7 for six dots, so one more would collide with
// kTagToast.
enum Tag { kTagBar = 1, kTagFirstDot, kTagToast = 8, kTagRunner, kTagErrorDialog = 13 };

constexpr char kLayoutFile[] = "LoadingLayerUIConfig.xml";
constexpr int kToastZ = 100;
constexpr engine::Color4 kShade{0, 0, 0, 200};

// The replies fill the bar up to the first stop; the stage at each stop takes it to the next.
constexpr int kSheetsStop = 5, kPreloadStop = 99, kFull = 100;
// The replies must add up to kSheetsStop: two records at 0.5, soldiers and clock check at 1 each,
// and the achievements at 2 make 5. With a larger sum the bar would pass 5 before the sheets were
// loaded, and their stage, which runs only at exactly 5, would stop halfway.
constexpr float kRecordShare = 0.5f, kReplyShare = 1, kAchievementsShare = 2;

constexpr float kRunnerStride = 5, kRunnerFrameSeconds = 0.3f;
constexpr int kDotCount = 6, kFramesPerDot = 20, kDotCycleFrames = 160;

NewPlayerModel3Object& tutorialModel() { return *NewPlayerModel3Object::sharedNewPlayerModel3Object(); }

/// The city, or the first fight, which keeps the city for its end.
engine::Scene* nextScene() {
  engine::Scene* city = routes().cityScene();
  // The fight is only for a new login that still needs the tutorial. A null city is returned here
  // too, and finish() then replaces nothing.
  if (!city || beforeGameModel().getNewLogin() != 1 || !tutorialModel().getNeedNewPlayerLayer()) return city;
  engine::Scene* fight = routes().demoFightScene();
  if (!fight) return city;
  FightTutorialStateManager::sharedManager()->setScene(city);
  FightTutorialStateManager::sharedManager()->reset();
  return fight;
}

}  // namespace

LoadingLayer::LoadingLayer() {
  makeModal();
  addChild(engine::ColorLayer::create(kShade), -1);
  // It draws nothing here, but brings the panel pieces' sheet in for the screens that follow.
  addChild(CursorPuzzle::create());
  addProgressBar();
  addDots();
  addToast({kToastZ, kTagToast});
  sendRequests();
}

void LoadingLayer::addProgressBar() {
  const Layout layout(kLayoutFile, {}, 1);
  layout.addAll(this, {"sprLeft", "sprMiddle"});
  layout.sprite(this, "sprRight")->setFlipX(true);
  bar_ = layout.bar(this, "commonBarNode", {.tag = kTagBar});
  bar_->setPercentage(0);
  runner_ = layout.sprite(this, "sprAnimate", {.tag = kTagRunner});
  loopFrames(runner_, {"u_01_129.png", "u_01_130.png"}, kRunnerFrameSeconds);
}

void LoadingLayer::addDots() {
  const Layout layout(kLayoutFile);
  layout.sprite(this, "sprLoading");
  for (int dot = 0; dot < kDotCount; ++dot) {
    dots_.push_back(layout.sprite(this, "sprLoading" + std::to_string(dot + 1), {.tag = kTagFirstDot + dot}));
  }
}

void LoadingLayer::sendRequests() {
  GameState* gateway = GameState::shareState();
  const int playerId = gateway->getPlayerId();
  for (const int started :
       {gateway->doLoadInfoPlayerBuilding(this, &LoadingLayer::loadInfoPlayerBuildingCallback),
        gateway->doLoadInfoPlayer(this, &LoadingLayer::loadInfoPlayerCallback),
        gateway->doLoadInfoPlayerSoldierList(this, &LoadingLayer::loadInfoPlaySoldierListCallback),
        gateway->doClockCheck(this, &LoadingLayer::getClockCheckCallback),
        gateway->doGetAchievementCompleteList(playerId, this, &LoadingLayer::GetAchievementCompleteListCallback),
        gateway->doGetAchievementCountList(playerId, this, &LoadingLayer::GetAchievementCountListCallback),
        gateway->doLoadInfoPlayerHeroList(this, &LoadingLayer::loadInfoPlayerHeroList)}) {
    // A request that did not start is queued as a failed reply, so that it takes the same way as a
    // refusal by the server.
    if (!started) postReply(result::kFailed, kUpdateFailed);
  }
}

// Callers keep their data only when this answers true. A share of 0 checks the result without
// moving the bar: the hero list adds nothing, and the two achievement lists earn their share
// together in handOverAchievements().
bool LoadingLayer::credit(int result, float share, const char* callback) {
  if (result != result::kGameOk) {
    postReply(result, kUpdateFailed);
    return false;
  }
  engine::logDebug("loading", std::string("11111 ---------------- ") + callback);
  target_ += share;
  return true;
}

// Without its record a reply counts as failed, so that the player is offered the way back.
void LoadingLayer::loadInfoPlayerCallback(int result, PlayerState* player) {
  hasPlayer_ = credit(result == result::kGameOk && !player ? result::kFailed : result, kRecordShare, __func__);
  if (hasPlayer_) beforeGameModel().setPlayerState(player);
}

void LoadingLayer::loadInfoPlayerBuildingCallback(int result, engine::Dictionary* buildings) {
  hasBuildings_ = credit(result == result::kGameOk && !buildings ? result::kFailed : result, kRecordShare, __func__);
  if (hasBuildings_) beforeGameModel().setMapPlayerBuildingList(buildings);
}

void LoadingLayer::loadInfoPlaySoldierListCallback(int result, SoldierCounts* soldiers) {
  if (credit(result, kReplyShare, __func__)) beforeGameModel().settMapSoldierCount(soldiers);
}

void LoadingLayer::getClockCheckCallback(int result, bool occupied, int npcState, bool newMail) {
  if (!credit(result, kReplyShare, __func__)) return;
  beforeGameModel().setIsOccupied(occupied);
  beforeGameModel().setNpcState(npcState);
  beforeGameModel().setIsNewMail(newMail);
}

void LoadingLayer::GetAchievementCompleteListCallback(int result, engine::Dictionary* claimed) {
  if (credit(result, 0, __func__)) claimedAchievements_ = claimed;
}

void LoadingLayer::GetAchievementCountListCallback(int result, engine::Array* counters) {
  if (credit(result, 0, __func__)) achievementCounters_ = counters;
}

// The heroes are asked for only to fill the gateway's cache.
void LoadingLayer::loadInfoPlayerHeroList(int result, engine::Dictionary*) { credit(result, 0, __func__); }

void LoadingLayer::InvitCodeAllowedCallback(int result, bool allowed) {
  if (credit(result, kRecordShare, __func__)) beforeGameModel().setInvitCodeStatus(allowed);
}

void LoadingLayer::handleFailure(int result) {
  // Several requests can fail, but the tag lets only the first failure put up a tip and a dialog.
  if (getChildByTag(kTagErrorDialog)) return;
  showErrorTip(result);
  addChild(CustomDialog::create(nullptr, languageText("BeforeGameModel3Object", "Back"),
                                {this, &LoadingLayer::menuYESMenuItemCallback}, nullptr, CustomDialogVariant::OkOnly),
           0, kTagErrorDialog);
}

void LoadingLayer::update(float dt) {
  // While shown_ stands at 5, each frame does one step. The call after the last step answers true
  // and raises the target by 94; the bar moves on in the same frame, so the stage is not entered
  // again. The fight stage at 99 works the same way and adds the last 1.
  if (shown_ == kSheetsStop && loadCitySheet(sheetStep_++)) target_ += kPreloadStop - kSheetsStop;
  if (shown_ == kPreloadStop && preloadFightContent(preloadStep_++)) target_ += kFull - kPreloadStop;
  if (claimedAchievements_ && achievementCounters_) handOverAchievements();
  Screen::update(dt);
  if (static_cast<float>(shown_) < target_) advanceBar();
  animateDots();
  // Half a percent short is enough to fill the bar, so it does not tell that both records are there.
  if (!finished_ && shown_ >= kFull && hasPlayer_ && hasBuildings_ && !tutorialModel().isResuming()) finish();
}

void LoadingLayer::handOverAchievements() {
  // Emptying both members makes the test in update() fail from the next frame on, so the share is
  // added only once.
  achievementModel().setDictAchievementId(std::exchange(claimedAchievements_, nullptr));
  achievementModel().setArrayAchievementCountList(std::exchange(achievementCounters_, nullptr));
  achievementModel().setIsNeedToShowTipDialog(true);
  target_ += kAchievementsShare;
}

void LoadingLayer::advanceBar() {
  runner_->setPositionX(runner_->getPositionX() + kRunnerStride);
  bar_->setPercentage(static_cast<unsigned>(++shown_));
}

void LoadingLayer::animateDots() {
  dotFrame_ = (dotFrame_ + 1) % kDotCycleFrames;
  // Frames 0 to 19 light no dot, 20 to 39 one, and 120 to 139 all six. From 140 to 159 this is 7,
  // above the dot count, which hides them all before the cycle starts over.
  const int lit = dotFrame_ / kFramesPerDot;
  for (int dot = 0; dot < kDotCount; ++dot) dots_[dot]->setVisible(dot < lit && lit <= kDotCount);
}

void LoadingLayer::finish() {
  // Set before the table check, so that a mismatch shows its tip once and not on every frame; no
  // scene follows then.
  finished_ = true;
  if (!areFightTablesUnchanged()) return showTip("loadingLayer", "configFileModified");
  close();
  engine::Scene* next = nextScene();
  // The music changes only when there is a scene to go to.
  if (!next) return;
  engine::Director::shared().replaceScene(next);
  kvo::AudioManager::sharedAudioManager()->stopBGM();
  kvo::AudioManager::sharedAudioManager()->playBGM("music/background_music");
}

}  // namespace tolvar
