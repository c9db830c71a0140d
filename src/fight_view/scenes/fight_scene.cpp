/*
 * Turns fight parameters into a running scene: a create function deploys the fight, initWithFight
 * retains it and puts the field and message layers over it, and a failure at any point comes back
 * as null. Entering the scene sends the fight its start message and leaving sends the pause, so
 * the scene's place on the director drives the fight. The destructors then undo what fights share
 * through singletons: music, skeletons, animations, skins, parsed files and textures. Two fights
 * may overlap for a moment when one replaces the other, which is why the cleanup checks what is
 * running now.
 */
#include "fight_view/scenes/fight_scene.h"

#include "data/game_info.h"
#include "effects/special_effect_manager.h"
#include "engine/base/log.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/widgets/bitmap_label.h"
#include "fight/army.h"
#include "fight/fight_messages.h"
#include "fight/fight_sounds.h"
#include "fight/tutorial/demo_fight_controller.h"
#include "fight/tutorial/fight_tutorial_state_manager.h"
#include "fight_view/display/fight_message_layer.h"
#include "fight_view/field/fight_layer.h"
#include "fight_view/scenes/fight_sheets.h"
#include "fight_view/tips/fight_tip_layer.h"
#include "platform/audio_manager.h"
#include "platform/ini_file.h"
#include "skeleton/skeleton_managers.h"
#include "ui/layout/xml_config_cache.h"

namespace tolvar {
namespace {

using engine::Director;

constexpr const char* kFightMusic = "music/fight_music";
constexpr const char* kCityMusic = "music/background_music";

constexpr int kTipLayerZ = 2;
// Far above the fight's layers, so that the button stays on top.
constexpr int kRestartZ = 1000;
constexpr engine::Point kRestartPlace{700, 450};
constexpr int kTestComboRate = 30;
constexpr const char* kTestFightFile = "temp/fight_config.ini";

kvo::AudioManager& audio() { return *kvo::AudioManager::sharedAudioManager(); }

/// What the loading screen of a login would have loaded.
void loadTestFightResources() {
  for (const std::string sheet :
       {"skill", "avatar", "button_04", "button_05", "button_06", "texture_02", "jinengtubiao", "zhuangtaitubiao",
        "wenzi", "wenzi_01", "effects_00", "effects_01", "effects_02", "effects_03", "effects_04", "shibing_00",
        "shibing_01", "hero_01", "weapon"}) {
    engine::SpriteFrameCache::shared().addSheet("plist/" + sheet + ".plist");
  }
  for (const char* sheet : kHeroSheets)
    engine::SpriteFrameCache::shared().addSheet(std::string("plist/") + sheet + ".plist");
  using namespace fight_sounds;
  for (const char* sound : {kSoldierAttack, kHeroAttack, kHeroCastSkill, kHeroRangeAttack, kStart, kWin, kLose}) {
    audio().preloadSE(sound);
  }
  audio().preloadBGM(kFightMusic);
}

// A side that the file does not describe whole would make a fight that ends before it is seen.
bool describesArmy(const kvo::KVOIniFile& file, const char* side) {
  return GameInfo::sharedInfo()->getHeroInfo(file.getInt(side, "id")) && file.getInt(side, "lv") > 0 &&
         !file.getIntList(side, "soldier_type").empty();
}

// Builds both armies from the ini file instead of server data. A null result passes through
// initWithFight, which refuses it, so create() returns null too.
FightState* deployTestFight() {
  auto* file = engine::make<kvo::KVOIniFile>();
  // The order matters: the sides can be read only once the file has loaded, and || stops at the
  // first failure.
  if (!file->initWithFileName(kTestFightFile) || !describesArmy(*file, "Left") || !describesArmy(*file, "Right")) {
    engine::logError("fight",
                     std::string("\"") + kTestFightFile + "\" does not describe both armies of the test fight");
    return nullptr;
  }
  auto* player = engine::make<PlayerState>();
  player->setUuid(1);
  player->setNickname("XX");
  auto* params = engine::make<FightParams>();
  params->initWithParams(FightType::Test, player, nullptr, nullptr, nullptr, nullptr, "OO", nullptr, nullptr, nullptr,
                         kTestComboRate, kTestComboRate);
  return deployFight(readArmy(*file, "Left"), readArmy(*file, "Right"), params);
}

}  // namespace

bool BaseFightScene::initWithFight(FightState* fight) {
  if (!fight) return false;
  // The effects' registry is made before the first skill asks it for an effect.
  SpecialEffectManager::sharedManager();
  fight_ = fight;
  // The message layer is made only if the field was added. It is given the offence's hero as well
  // as the fight.
  return addTo(this, FightLayer::create(fight)) &&
         addTo(this, FightMessageLayer::create(fight, fight->getOffenceHero()));
}

BaseFightScene::~BaseFightScene() {
  // The next fight may have begun already, with its own music.
  const Scene* running = Director::shared().getRunningScene();
  // With another fight running its music is left alone; with any other scene, the city's music
  // returns. With no running scene nothing is played.
  if (running && !dynamic_cast<const BaseFightScene*>(running)) {
    audio().resumeBGM();
    audio().playBGM(kCityMusic);
  }
  SkeletonManager::purgeManager();
  AnimationManager::purgeManager();
  SkinManager::purgeManager();
  // Members are destroyed only after this body, so the hold has to be let go by hand; otherwise it
  // would still be in force while the cache is cleared on the next line.
  documents_.reset();
  XmlConfigCache::sharedXmlConfigCache()->removeConfigCache();
}

void BaseFightScene::onEnter() {
  Scene::onEnter();
  audio().playBGM(kFightMusic);
  // Sent after the base class has done its own entering. A scene that is entered again sends it
  // again, which sets a paused fight going.
  fight_->onMessage(FMStart::create());
}

void BaseFightScene::onExit() {
  // The reverse of onEnter: the fight is paused before the scene begins to leave.
  fight_->onMessage(FMPause::create());
  Scene::onExit();
}

FightScene* FightScene::create(FightParams* params) {
  auto* scene = engine::make<FightScene>();
  return scene->initWithFight(deployFight(params)) ? scene : nullptr;
}

FightScene* FightScene::create() {
  // The test fight skips the loading screen, so its sheets and sounds must be there before the
  // layers are built.
  loadTestFightResources();
  auto* scene = engine::make<FightScene>();
  if (!scene->initWithFight(deployTestFight())) return nullptr;
  auto* restart = engine::TextItem::create(engine::BitmapLabel::create("Restart", "font/NewButtonFont.fnt"),
                                           [] { menuCallback(); });
  restart->setPosition(kRestartPlace);
  scene->addChild(engine::Menu::createAtOrigin({restart}), kRestartZ);
  return scene;
}

// Runs before ~BaseFightScene, so the children are gone before the skeleton managers are purged.
// Left to the base class, they would still hold their textures here, and removeUnused would pass
// over them.
FightScene::~FightScene() {
  // The map's picture is in use until the field is gone.
  removeAllChildren();
  engine::TextureCache::shared().removeUnused();
}

void FightScene::menuCallback() {
  // The tables are dropped and made anew before create(), because deployTestFight looks up both
  // heroes in them.
  GameInfo::purgeSharedInfo();
  GameInfo::sharedInfo();
  Director::shared().replaceScene(create());
}

DemoFightScene* DemoFightScene::create(FightParams* params) {
  auto* scene = engine::make<DemoFightScene>();
  // The shared controller is what makes this fight scripted; the rest of the setup is that of
  // every fight.
  if (!scene->initWithFight(deployFight(params, DemoFightController::sharedController()))) return nullptr;
  // The script decides what is seen, so the player may not move the field.
  scene->getFightState()->setCanPlayerMoveScene(false);
  scene->addChild(FightTipLayer::create(scene->getFightState()), kTipLayerZ);
  // The manager is shared and outlives this scene, so the function captures nothing and asks the
  // director anew at each call. It is handed a plain Object, hence the cast.
  FightTutorialStateManager::sharedManager()->setScenePresenter(
      [](engine::Object* next) { Director::shared().replaceScene(dynamic_cast<Scene*>(next)); });
  return scene;
}

}  // namespace tolvar
