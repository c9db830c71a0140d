/*
 * Starts the game and carries it through pauses and the loss of its drawing context. Launch wires
 * the layers and chooses the content folder before the shared state and the first scene are made.
 * Going to the background stops animation and music together, and coming back restarts both. A new
 * drawing context adds the sheets again, clears the texture flag and brings up the reload scene.
 */
#include "app/game_application.h"

#include "app/logo_layer.h"
#include "app/update/auto_updater.h"
#include "app/wiring.h"
#include "data/game_info.h"
#include "data/language_mgr.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/notification_center.h"
#include "engine/base/random.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "platform/audio_manager.h"
#include "platform/settings.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/routes.h"

namespace tolvar {
namespace {

using engine::Director;

constexpr double kFrameSeconds = 1.0 / 60;
// These values index kResourceEntries, so both must keep the same order.
enum ResourceIndex { kIphone, kIpad, kIpadHd, kWin32 };

engine::Scene* firstScene() {
  if (!kvo::Settings::current().testFight) return LogoLayer::scene();
  // The test fight goes round the logo scene, so the language is set up here before its scene is
  // made.
  LanguageMgr::sharedLanguageMgr()->init(kLanguageFile);
  return routes().testFightScene();
}

}  // namespace

// Only the heights of the two smaller folders take part in the choice; the desktop entry is never chosen.
const ResourceEntry kResourceEntries[4] = {
    {480, 320, "iphone"},
    {1024, 768, "ipad"},
    {2048, 1536, "ipadhd"},
    {800, 480, "win32"},
};

GameApplication::~GameApplication() {
  GameState::purgeSharedState();
  GameInfo::purgeSharedInfo();
}

const char* GameApplication::resourceDirectoryFor(int frameHeight) {
  // A height equal to an entry's still takes that entry's folder: 320 gives iphone, 321 to 768
  // ipad, and 769 or more ipadhd.
  if (frameHeight > kResourceEntries[kIpad].height) return kResourceEntries[kIpadHd].directory;
  if (frameHeight > kResourceEntries[kIphone].height) return kResourceEntries[kIpad].directory;
  return kResourceEntries[kIphone].directory;
}

bool GameApplication::onLaunch() {
  Director& director = Director::shared();
  wireLayers();
  engine::files::setResourceDirectory(resourceDirectoryFor(director.getFrameSize().height));
  AutoUpdater::checkDownloads();
  director.setAnimationInterval(kFrameSeconds);
  GameInfo::sharedInfo();
  // Made here because a Java thread must not be the first to ask for it.
  GameState::shareState();
  engine::Scene* scene = firstScene();
  // Without a scene nothing is run, and the launch reports failure.
  if (!scene) return false;
  director.runWithScene(scene);
  engine::seedRandom(engine::nowSeconds());
  return true;
}

void GameApplication::onEnterBackground() {
  Director::shared().stopAnimation();
  kvo::AudioManager::sharedAudioManager()->pauseBGM();
}

void GameApplication::onEnterForeground() {
  Director::shared().startAnimation();
  kvo::AudioManager::sharedAudioManager()->resumeBGM();
}

void GameApplication::onContextRecreated() {
  engine::logDebug("app", "1111 -  reloadDefaultShaders");
  for (const char* sheet :
       {"plist/button_04.plist", "plist/button_05.plist", "plist/button_06.plist", "plist/avatar_01.plist"}) {
    engine::SpriteFrameCache::shared().addSheet(sheet);
  }
  // EndVideoLayer does not go on to its scene while this is false, so it waits out the reload.
  beforeGameModel().setIsReloadTextureOK(false);
  showLoadingTempScene();
  engine::NotificationCenter::shared().post("event_come_to_foreground");
}

void GameApplication::showLoadingTempScene() {
  // A layer has its scene for a parent for as long as the director holds that scene.
  if (reloadLayer_ && reloadLayer_->getParent()) return reloadLayer_->restart();
  // A layer whose scene has gone is not used again; a new one takes its place and is retained for
  // the next check.
  reloadLayer_ = LoadingTempLayer::create();
  Director::shared().pushScene(engine::Scene::create(reloadLayer_));
}

}  // namespace tolvar
