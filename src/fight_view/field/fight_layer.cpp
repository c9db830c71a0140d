/*
 * Builds the battlefield's node tree and maps events of the fight onto it. Fight and hero reach
 * the layer as listener calls, which add or remove views and move the camera, while touches go the
 * other way as drags of the layer or as click messages. Skill and bullet views are found by the
 * pointer of the state they show. Bullet views are made once and move between a free list and a
 * map of those in flight.
 */
#include "fight_view/field/fight_layer.h"

#include "engine/base/random.h"
#include "engine/widgets/tile_map.h"
#include "fight/tutorial/demo_fight_messages.h"
#include "fight_view/field/bullet_node.h"
#include "fight_view/field/field_depth.h"
#include "fight_view/field/fight_unit_node.h"
#include "fight_view/field/skill_node.h"
#include "fight_view/field/skill_scope_layer.h"
#include "fight_view/view_helpers.h"
#include "platform/audio_manager.h"

namespace tolvar {
namespace {

using namespace engine;

constexpr Size kMapSize{3200, 960};
constexpr int kMapCount = 4;
constexpr float kOpeningScale = 0.8F;
constexpr float kFollowSeconds = 0.1F;
constexpr float kTapSlack = 15;
constexpr int kBulletPoolSize = 50;

constexpr std::uint8_t kSkillOpacityBelow = 255;
constexpr std::uint8_t kSkillOpacityAbove = 191;
constexpr Point kSkillNameRise{0, 160};
constexpr float kSkillNameSeconds = 0.5F;

constexpr const char* kPaleScopeMap = "tmx/map_003.tmx";
constexpr Color4 kPaleScope{249, 247, 243, 77};
constexpr Color4 kGreenScope{0, 164, 46, 77};

}  // namespace

// A random file is written back to the parameters, so that later calls return the same one.
// Without parameters nothing keeps the draw, and two calls may differ.
std::string FightLayer::mapFileOf(FightParams* params) {
  if (params && !params->getBattleTmx().empty()) return params->getBattleTmx();
  std::string file = "tmx/map_00" + std::to_string(nextRandom() % kMapCount + 1) + ".tmx";
  if (params) params->setBattleTmx(file);
  return file;
}

bool FightLayer::initWithFightState(FightState* fight) {
  if (!fight) return false;
  setIgnoreAnchorForPosition(false);
  setAnchorPoint({0, 0});
  for (FightUnit* unit : fight->allUnits()) {
    addChild(FightUnitNode::create(unit), field_depth::ofFighter(unit->getPosition().y));
  }
  // Must come before `addMap`, which reads the parameters and the hero through this subscription.
  fight_.follow(fight);
  addMap();
  opening_.emplace(this, fight);
  for (int i = 0; i < kBulletPoolSize; ++i) {
    BulletNode* view = freeBullets_.emplace_back(BulletNode::create());
    view->setVisible(false);
    addChild(view, field_depth::kIdleBullet);
  }
  hero_.follow(fight->getOffenceHero());
  setScale(kOpeningScale);
  return true;
}

void FightLayer::addMap() {
  const std::string file = mapFileOf(fight_->fightParams());
  // If the map can't be created, the field goes on without a picture and still gets its scope
  // layer.
  if (TileMap* map = TileMap::create(file)) {
    map->setName(file);
    map->setAnchorPoint({0, 0});
    addChild(map, field_depth::kMap);
  }
  addChild(SkillScopeLayer::create(fight_, fight_->getOffenceHero(), file == kPaleScopeMap ? kPaleScope : kGreenScope),
           field_depth::kGroundMarks);
}

// The limits depend on the current scale. At 0.5 the map measures 1600 by 480, so x runs from the
// view's width less 1600 up to 0, and y from its height less 400 up to 80. The home edge is
// applied last and wins if the map is smaller than the view.
Point FightLayer::ensurePosition(Point position) const {
  const Size map = kMapSize * getScale();
  return {std::min(kHome.x, std::max(position.x, kDesignSize.width - map.width)),
          std::min(kHome.y, std::max(position.y, kDesignSize.height - map.height + kHome.y))};
}

void FightLayer::moveFightUnitHandler(FightUnit* hero, Point) {
  if (!fight_->isSceneFollowHero()) return;
  const Point offset = convertToNodeSpace(kDesignSize.center()) - hero->getCenterPosition();
  glideTo(this, kFollowSeconds, ensurePosition(getPosition() + offset));
}

void FightLayer::moveSceneHandler(Point position, float duration) {
  runAction(MoveTo::create(duration, ensurePosition(position - kDesignSize.center())));
}

void FightLayer::onTouchesBegan(const Touches& touches) {
  // A touch with several fingers leaves the stored press as it was.
  if (touches.size() == 1) press_ = touches.front();
}

void FightLayer::onTouchesMoved(const Touches& touches) {
  if (touches.size() != 1 || !press_) return;
  const Touch& touch = touches.front();
  // Once past the slack the touch remains a drag, so a finger that moves 20 away and comes back to
  // 5 goes on dragging and does not end as a tap.
  dragging_ = dragging_ || distance(touch.location, press_->location) > kTapSlack;
  if (dragging_) drag(touch.getDelta());
}

void FightLayer::onTouchesEnded(const Touches& touches) {
  if (touches.size() != 1) return;
  const Touch& touch = touches.front();
  // Reads and clears the flag in one step, before the checks below can return, so that the next
  // press starts as a possible tap.
  const bool dragged = std::exchange(dragging_, false);
  // A tap must end with the finger that began it and less than 15 away. At exactly 15 the release
  // is neither tap nor drag.
  if (dragged || !press_ || touch.id != press_->id || distance(touch.location, press_->location) >= kTapSlack) return;
  fight_->onMessage(FMClick::create(convertToNodeSpace(touch.location)));
}

void FightLayer::onTouchesCancelled(const Touches&) {
  press_.reset();
  dragging_ = false;
}

// The first drag takes the camera off the hero. Running actions are stopped along with that, as a
// glide still under way would pull the layer back against the finger.
void FightLayer::drag(Point movement) {
  if (!fight_->canPlayerMoveScene()) return;
  if (fight_->isSceneFollowHero()) {
    fight_->setIsSceneFollowHero(false);
    stopAllActions();
  }
  setPosition(ensurePosition(getPosition() + movement));
  if (fight_->getFightType() == FightType::Demo) {
    fight_->onMessage(DemoFightMessage::create(DemoFightMessageType::Dragged));
  }
}

void FightLayer::addSkillHandler(Skill* skill) {
  // The names are references into the new map entry, so the assignments below store the views for
  // `removeSkillHandler`.
  auto& [below, above] = skillViews_[skill];
  below = SkillNode::create(skill, kSkillOpacityBelow);
  above = SkillNode::create(skill, kSkillOpacityAbove);
  addChild(below, field_depth::kSkillsBelow);
  addChild(above, field_depth::kOverhead);
  showSkillName(*skill);
}

// The name rises for half a second, rests for another half and then removes itself, so no member
// has to track it. A skill without a name picture or a caster shows none.
void FightLayer::showSkillName(const Skill& skill) {
  SpriteFrame* frame = SpriteFrameCache::shared().find(skill.getNameImage());
  if (!frame || !skill.getCaster()) return;
  Sprite* name = Sprite::createWithFrame(frame);
  name->setName("skillName");
  name->setPosition(skill.getCaster()->getCenterPosition());
  addChild(name, field_depth::kOverhead);
  name->runAction(Sequence::create(MoveBy::create(kSkillNameSeconds, kSkillNameRise), Delay::create(kSkillNameSeconds),
                                   RemoveSelf::create()));
}

void FightLayer::removeSkillHandler(Skill* skill) {
  const auto views = skillViews_.extract(skill);
  if (!views) return;
  for (Node* view : views.mapped()) removeChild(view);
}

void FightLayer::addBulletHandler(BulletState* bullet) {
  // With all 50 views in flight a further bullet is not drawn. It gets no map entry either, so its
  // removal later finds nothing and returns.
  if (freeBullets_.empty()) return;
  BulletNode* view = flyingBullets_[bullet] = freeBullets_.back();
  freeBullets_.pop_back();
  view->setBulletState(bullet);
  view->setVisible(true);
}

void FightLayer::removeBulletHandler(BulletState* bullet) {
  const auto entry = flyingBullets_.extract(bullet);
  if (!entry) return;
  BulletNode* view = freeBullets_.emplace_back(entry.mapped());
  view->setVisible(false);
  // Detaches the view and stops its actions before it is lent out again.
  view->setBulletState(nullptr);
}

void FightLayer::hideBullets() {
  // The views stay in the map and return to the free list when their bullets are removed.
  for (const auto& [bullet, view] : flyingBullets_) view->setVisible(false);
}

void FightLayer::endFight() {
  setTouchEnabled(false);
  hideBullets();
  kvo::AudioManager::sharedAudioManager()->pauseBGM();
}

}  // namespace tolvar
