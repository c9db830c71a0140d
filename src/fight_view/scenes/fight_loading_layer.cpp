#include "fight_view/scenes/fight_loading_layer.h"

#include "data/game_info.h"
#include "data/soldier_state.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/picture_loader.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/system/window.h"
#include "fight/army.h"
#include "fight/fight_params.h"
#include "fight_view/field/fight_layer.h"
#include "fight_view/field/fight_unit_node.h"
#include "fight_view/scenes/fight_scene.h"
#include "fight_view/scenes/fight_sheets.h"
#include "fight_view/view_helpers.h"
#include "screens/common/kit/frame_loop.h"
#include "screens/common/kit/screen.h"
#include "skeleton/skeleton_managers.h"
#include "ui/layout/ui_config.h"
#include "ui/layout/xml_config_cache.h"
#include "ui/widgets/common_bar_node.h"

namespace tolvar {
namespace {

using namespace engine;

enum Tag { kTagBar = 1, kTagMarker, kTagWord, kTagFirstDot };

constexpr Color4 kShade{0, 0, 0, 200};
constexpr int kDotCount = 6;
constexpr float kSecondsPerMarkerFrame = 0.3F;
constexpr float kBarLeft = 91;
constexpr float kPointsPerPercent = 5;
// A picture still on its way after this shows a frame later, rather than keep the player waiting. Decoding the field
// and the fight's sheets takes the worker about a second, and longer on a busy machine: the wait is one of time, since
// frames may come faster than the worker decodes. The frames bound it where the clock stands still or goes back.
constexpr std::int64_t kMostMicrosecondsForThePictures = 1'500'000;
constexpr int kMostFramesForThePictures = 600;
// Frames that pass without one drawn say that the game runs unseen, where nothing would arrive to wait for.
constexpr int kFramesToSeeDrawing = 2;
// A soldier's skeleton takes one to two milliseconds to read, and nothing when an earlier fight left it parsed. A
// count rather than a share of the frame's time, so that a fight loads in as many frames on any machine.
constexpr std::size_t kSoldiersPerFrame = 4;

/// Parses the hero's skeleton through `load` and reads its animations.
template <class Load>
void readHero(const HeroState* hero, Load load) {
  if (!hero) return;
  load(skeletonFileOf(hero->getSkeleton()));
  AnimationManager::sharedManager()->readAhead(hero->getSkeleton());
}

bool canFall(const HeroState* hero, const Array* phalanxes) {
  if (hero && hero->getHp() > 0) return true;
  return phalanxes &&
         std::ranges::any_of(phalanxes->all<SoldierPhalanxState>(), [](auto* phalanx) { return phalanx->getHp() > 0; });
}

}  // namespace

Scene* FightLoadingLayer::fightScene(FightParams* params) {
  if (params && !(canFall(params->getMyHeroState(), params->getVecMyPhanalxList()) &&
                  canFall(params->getEnemyHeroState(), params->getVecEnemyPhanalxList()))) {
    showTipOnScene(GameInfo::sharedInfo()->getErrorTip(result::kFailed));
    return nullptr;
  }
  return Scene::create(create(params));
}

Scene* FightLoadingLayer::demoFightScene() { return fightScene(demoFightParams()); }

bool FightLoadingLayer::init(FightParams* params) {
  const Layout layout("FightLoadingLayer.xml");
  if (!params || layout.config().entryType("commonBarNode").empty()) return false;
  params_ = params;
  layout.sprite(this, "sprBg");
  addChild(ColorLayer::create(kShade), 1);
  layout.addAll(this, {"sprLeft", "sprMiddle"});
  layout.sprite(this, "sprRight")->setFlipX(true);
  bar_ = layout.bar(this, "commonBarNode", {.tag = kTagBar});
  marker_ = layout.sprite(this, "sprAnimate", {.tag = kTagMarker});
  loopFrames(marker_, {"u_01_129.png", "u_01_130.png"}, kSecondsPerMarkerFrame);
  layout.sprite(this, "sprLoading", {.tag = kTagWord});
  for (int dot = 0; dot < kDotCount; ++dot) {
    dots_.push_back(layout.sprite(this, "sprLoading" + std::to_string(dot + 1), {.tag = kTagFirstDot + dot}));
  }
  return true;
}

void FightLoadingLayer::onEnter() {
  scheduleUpdate();
  Layer::onEnter();
}

void FightLoadingLayer::onExit() {
  unscheduleUpdate();
  Layer::onExit();
}

void FightLoadingLayer::updatePercentage(unsigned percent) {
  bar_->setPercentage(percent);
  dotsShown_ = (dotsShown_ + 1) % dots_.size();
  for (std::size_t dot = 0; dot < dots_.size(); ++dot) dots_[dot]->setVisible(dot < dotsShown_);
  markerX_ = kBarLeft + kPointsPerPercent * static_cast<float>(percent);
}

// Each step is a frame's work: the screen stays animated while it loads.
void FightLoadingLayer::update(float) {
  if (const auto x = std::exchange(markerX_, std::nullopt)) marker_->setPositionX(*x);
  XmlConfigCache& documents = *XmlConfigCache::sharedXmlConfigCache();
  switch (step_) {
    case kBegin:
      readyTheField();
      soldiers_ = soldierSkeletons();
      step_ = kOwnHero;
      return updatePercentage(10);
    case kOwnHero:
      // The player will fight with this hero again, so its file is pinned.
      readHero(params_->getMyHeroState(), [&](const std::string& file) { documents.loadXmlConfig(file); });
      step_ = kEnemyHero;
      return updatePercentage(60);
    case kEnemyHero:
      readHero(params_->getEnemyHeroState(), [&](const std::string& file) { documents.xmlConfigWithFile(file); });
      step_ = kSoldiers;
      return updatePercentage(100);
    case kSoldiers:
      // The bar is full: what follows takes a few frames.
      if (soldiersRead_ < soldiers_.size()) return readSoldiers();
      step_ = kBuildScene;
      [[fallthrough]];
    case kBuildScene:
      step_ = kOpenFight;
      buildScene();
      if (scene_) return;
      unscheduleUpdate();
      return openFight();
    default:
      break;
  }
  const std::int64_t now = nowMicroseconds();
  if (!waitingSince_) {
    waitingSince_ = now;
    uploadRoundsAtWait_ = TextureCache::shared().getUploadRounds();
  }
  ++framesWaited_;
  const bool unseen =
      framesWaited_ >= kFramesToSeeDrawing && TextureCache::shared().getUploadRounds() == uploadRoundsAtWait_;
  const bool inTime =
      now - *waitingSince_ < kMostMicrosecondsForThePictures && framesWaited_ < kMostFramesForThePictures;
  if (!unseen && inTime && (!isFieldReady() || TextureCache::shared().isUploadingAhead())) return;
  unscheduleUpdate();
  openFight();
}

// One a frame while pictures go to the device, since the frame may also upload a large one; otherwise a few.
void FightLoadingLayer::readSoldiers() {
  const std::size_t most = TextureCache::shared().isUploadingAhead() ? 1 : kSoldiersPerFrame;
  for (std::size_t read = 0; read < most && soldiersRead_ < soldiers_.size(); ++read) {
    AnimationManager::sharedManager()->readAhead(soldiers_[soldiersRead_++]);
  }
}

std::vector<std::string> FightLoadingLayer::soldierSkeletons() const {
  std::vector<std::string> skeletons;
  const auto add = [&](const Array* phalanxes, const std::string& (SoldierPhalanxState::*skeletonOf)() const) {
    if (!phalanxes) return;
    for (const SoldierPhalanxState* phalanx : phalanxes->all<SoldierPhalanxState>()) {
      const std::string& name = (phalanx->*skeletonOf)();
      if (name.empty()) continue;
      for (std::string& body : FightUnitNode::skeletonsOfBodies(name, true)) {
        if (std::ranges::find(skeletons, body) == skeletons.end()) skeletons.push_back(std::move(body));
      }
    }
  };
  add(params_->getVecMyPhanalxList(), &SoldierPhalanxState::getAtkSkeleton);
  add(params_->getVecEnemyPhanalxList(), &SoldierPhalanxState::getDefSkeleton);
  return skeletons;
}

void FightLoadingLayer::readyTheField() {
  field_ = TileMap::create(FightLayer::mapFileOf(params_.get()));
  if (field_) {
    for (const TileSet& tiles : field_->getGrid().tileSets) {
      if (tiles.texture) TextureCache::shared().decodeAhead(tiles.texture->getRecord().fileName);
    }
  }
  // After the field, one a frame goes to the device while the screen shows, so that the fight's first frames and
  // first casts have only themselves to draw. Of the heroes' sheets, only this fight's two.
  for (const std::string& sheet : fightSheetsOf(*params_)) TextureCache::shared().decodeAhead(sheet);
}

bool FightLoadingLayer::isFieldReady() const {
  if (!field_) return true;
  return std::ranges::none_of(field_->getGrid().tileSets, [](const TileSet& tiles) {
    return tiles.texture && pictures::isDecoding(tiles.texture->getRecord().fileName);
  });
}

void FightLoadingLayer::buildScene() {
  const bool scripted = params_->getFightType() == FightType::Demo;
  scene_ = scripted ? static_cast<Scene*>(DemoFightScene::create(params_)) : FightScene::create(params_);
  if (scene_ && window::isOpen()) readyFirstFrame();
}

// Draws the scene once unseen: its texts are laid out now, and every picture that it draws goes to the device while
// this screen shows, the panel's sheets and the fonts' pages with the field's.
void FightLoadingLayer::readyFirstFrame() {
  Renderer picture;
  picture.begin(Director::shared().getFrameSize());
  scene_->visit(picture);
  for (const Renderer::Batch& batch : picture.batches()) {
    if (batch.texture && batch.texture->isDecodedLater())
      TextureCache::shared().decodeAhead(batch.texture->getRecord().fileName);
  }
}

void FightLoadingLayer::openFight() {
  Director& director = Director::shared();
  if (scene_) return director.replaceScene(scene_);
  logError("fight", "The fight could not be set up");
  if (director.getSceneCount() > 1) director.popScene();
}

}  // namespace tolvar
