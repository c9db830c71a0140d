#include "fight_view/scenes/fight_loading_layer.h"

#include "data/game_info.h"
#include "data/soldier_state.h"
#include "engine/base/log.h"
#include "engine/graphics/device.h"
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
// A pixel of a sheet that the fight's first frame does not draw, so that the unseen frame uploads it too; the frame
// after it clears it away.
constexpr Color4 kUnseen{0, 0, 0, 1};
constexpr Rect kOnePixel{0, 0, 1, 1};

/// Parses the hero's skeleton through `load` and reads its animations.
template <class Load>
void readHero(const HeroState* hero, Load load) {
  if (!hero) return;
  load(skeletonFileOf(hero->getSkeleton()));
  AnimationManager::sharedManager()->readAhead(hero->getSkeleton());
}

/// Reads the animations of each soldier's bodies, so that the fight's first movements read nothing.
void readSoldiers(const Array* phalanxes, const std::string& (SoldierPhalanxState::*skeletonOf)() const) {
  if (!phalanxes) return;
  for (const SoldierPhalanxState* phalanx : phalanxes->all<SoldierPhalanxState>()) {
    const std::string& name = (phalanx->*skeletonOf)();
    if (name.empty()) continue;
    for (const std::string& body : FightUnitNode::skeletonsOfBodies(name, true))
      AnimationManager::sharedManager()->readAhead(body);
  }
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

// The field's pictures and the fight's sheets are asked for as the screen enters, before anything else is let go: the
// worker decodes them while the screen shows.
void FightLoadingLayer::onEnter() {
  if (!field_ && sheets_.empty()) readyTheField();
  scheduleUpdate();
  Layer::onEnter();
}

std::vector<const engine::Texture*> FightLoadingLayer::picturesOfTheFight() const {
  std::vector<const engine::Texture*> pictures;
  if (field_) {
    for (const TileSet& tiles : field_->getGrid().tileSets) pictures.push_back(tiles.texture.get());
  }
  for (const std::string& sheet : sheets_) pictures.push_back(TextureCache::shared().find(sheet));
  return pictures;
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

// Each step is a frame's work: the screen stays animated while it loads, and the last frame may be long.
void FightLoadingLayer::update(float) {
  if (const auto x = std::exchange(markerX_, std::nullopt)) marker_->setPositionX(*x);
  XmlConfigCache& documents = *XmlConfigCache::sharedXmlConfigCache();
  switch (step_) {
    case kBegin:
      step_ = kOwnHero;
      return updatePercentage(10);
    case kOwnHero:
      // The player will fight with this hero again, so its file is pinned.
      readHero(params_->getMyHeroState(), [&](const std::string& file) { documents.loadXmlConfig(file); });
      readSoldiers(params_->getVecMyPhanalxList(), &SoldierPhalanxState::getAtkSkeleton);
      step_ = kEnemyHero;
      return updatePercentage(60);
    case kEnemyHero:
      readHero(params_->getEnemyHeroState(), [&](const std::string& file) { documents.xmlConfigWithFile(file); });
      readSoldiers(params_->getVecEnemyPhanalxList(), &SoldierPhalanxState::getDefSkeleton);
      step_ = kOpenFight;
      return updatePercentage(100);
    case kOpenFight:
      unscheduleUpdate();
      return openFight();
    default:
      return;
  }
}

void FightLoadingLayer::readyTheField() {
  field_ = TileMap::create(FightLayer::mapFileOf(params_.get()));
  if (field_) {
    for (const TileSet& tiles : field_->getGrid().tileSets) {
      if (tiles.texture) TextureCache::shared().decodeAhead(tiles.texture->getRecord().fileName);
    }
  }
  // After the field, so that the worker decodes them while the screen shows. Of the heroes' sheets, only this fight's
  // two.
  sheets_ = fightSheetsOf(*params_);
  for (const std::string& sheet : sheets_) TextureCache::shared().decodeAhead(sheet);
}

// Draws the scene once unseen, waiting for its pictures, with a pixel of each sheet that the fight draws later: its
// texts are laid out now, and every picture goes to the device in this frame, the field's, the panel's sheets, the
// fonts' pages and the sheets of the first casts, so that the fight's frames have only themselves to draw.
void FightLoadingLayer::readyFirstFrame(Scene& scene) {
  Renderer picture;
  picture.begin(Director::shared().getFrameSize());
  scene.visit(picture);
  picture.setTransform({});
  for (const std::string& sheet : sheets_) {
    if (Texture* texture = TextureCache::shared().find(sheet))
      picture.drawQuad(texture, kOnePixel, QuadCoords::of(*texture, kOnePixel), kUnseen);
  }
  picture.end();
  device::submit(picture, /*waitForPictures=*/true);
}

void FightLoadingLayer::openFight() {
  Director& director = Director::shared();
  const bool scripted = params_->getFightType() == FightType::Demo;
  Scene* scene = scripted ? static_cast<Scene*>(DemoFightScene::create(params_)) : FightScene::create(params_);
  if (scene) {
    if (window::isOpen()) readyFirstFrame(*scene);
    return director.replaceScene(scene);
  }
  logError("fight", "The fight could not be set up");
  if (director.getSceneCount() > 1) director.popScene();
}

}  // namespace tolvar
