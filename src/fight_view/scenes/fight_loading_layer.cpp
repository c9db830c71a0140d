#include "fight_view/scenes/fight_loading_layer.h"

#include "data/game_info.h"
#include "data/soldier_state.h"
#include "engine/base/log.h"
#include "engine/graphics/picture_loader.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/director.h"
#include "fight/army.h"
#include "fight/fight_params.h"
#include "fight_view/field/fight_layer.h"
#include "fight_view/scenes/fight_scene.h"
#include "fight_view/scenes/fight_sheets.h"
#include "fight_view/view_helpers.h"
#include "screens/common/kit/frame_loop.h"
#include "screens/common/kit/screen.h"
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
// A field whose picture is still on its way after this shows a frame later, rather than keep the player waiting.
// The field and the fight's sheets: decoding them takes the worker about half a second.
constexpr int kMostFramesForTheField = 90;

std::string skeletonFileOf(const HeroState& hero) { return "xml/skeleton/" + hero.getSkeleton() + ".xml"; }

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

void FightLoadingLayer::update(float) {
  if (const auto x = std::exchange(markerX_, std::nullopt)) marker_->setPositionX(*x);
  XmlConfigCache& documents = *XmlConfigCache::sharedXmlConfigCache();
  switch (step_++) {
    case kBegin:
      readyTheField();
      return updatePercentage(10);
    case kOwnHero:
      // The player will fight with this hero again, so its file is pinned.
      if (const HeroState* hero = params_->getMyHeroState()) documents.loadXmlConfig(skeletonFileOf(*hero));
      return updatePercentage(60);
    case kEnemyHero:
      if (const HeroState* hero = params_->getEnemyHeroState()) documents.xmlConfigWithFile(skeletonFileOf(*hero));
      return updatePercentage(100);
    default:
      if ((!isFieldReady() || TextureCache::shared().isUploadingAhead()) && ++framesWaited_ < kMostFramesForTheField) {
        --step_;
        return;
      }
      unscheduleUpdate();
      return openFight();
  }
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

void FightLoadingLayer::openFight() {
  Director& director = Director::shared();
  const bool scripted = params_->getFightType() == FightType::Demo;
  Scene* scene = scripted ? static_cast<Scene*>(DemoFightScene::create(params_)) : FightScene::create(params_);
  if (scene) return director.replaceScene(scene);
  logError("fight", "The fight could not be set up");
  if (director.getSceneCount() > 1) director.popScene();
}

}  // namespace tolvar
