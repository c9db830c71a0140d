/*
 * Builds and redraws what stands on the home city's map. A building's sprite carries its shadow
 * and name plate as tagged children and is kept under the building's id, so the show and hide
 * methods walk over one map. The wall has no sprite there, only a plate over the gate, which moves
 * along when the ground is laid anew. The gate's position also goes to the mailbox, where the
 * walkers' route is read, so the ground has to be laid before people are sent out.
 */
#include "screens/city/city_view.h"

#include "data/game_info.h"
#include "data/ids.h"
#include "engine/actions/actions.h"
#include "engine/base/random.h"
#include "screens/city/city_parts.h"
#include "screens/city/city_texts.h"
#include "screens/city/main_game_layer_grid.h"
#include "screens/common/kit/frame_loop.h"
#include "screens/common/kit/screen.h"
#include "screens/common/tutorial/tutorial.h"

namespace tolvar {
namespace {

using engine::Node;
using engine::Point;
using engine::Sprite;

constexpr Place kMapPlace{0, 0};
constexpr Place kGridPlace{1, 10};
constexpr Place kFlagPlace{11001, 44};
constexpr Place kPlateLabelPlace{11002, 65};
constexpr int kTagPlate = 66;
constexpr int kWalkerZ = 21;
constexpr int kWallPlateZ = 11013;

constexpr engine::Color3 kSafeColor{0, 255, 0};
constexpr engine::Color3 kTakenColor{255, 0, 0};
constexpr Point kWallPlateOffset{0, 85};
constexpr Point kTutorialMiddle{180, 130};
constexpr float kTutorialZoom = 1.3f;

// Levels up to 9 give the lawn, 10 to 21 the garden, and 22 or more the paved ground.
CityGround groundOf(int palaceLevel) {
  if (palaceLevel < 10) return CityGround::Lawn;
  return palaceLevel < 22 ? CityGround::Garden : CityGround::Paved;
}

/// One way of a walker: turns them round, and takes them from one gate to the other.
engine::Action* walk(int kind, const char* direction, Point from, Point to) {
  constexpr int kStrideTag = 1;
  std::vector<std::string> frames;
  for (int frame = 0; frame < 4; ++frame) {
    frames.push_back("npc_0" + std::to_string(kind) + direction + std::to_string(frame) + ".png");
  }
  // The frames are captured by value, because the turn runs after walk has returned. It first
  // stops the stride of the way before, which would go on setting its own frames beside the new
  // ones.
  const auto turn = [frames](Node* walker) {
    walker->stopActionByTag(kStrideTag);
    loopFrames(walker, frames, 0.2f)->setTag(kStrideTag);
  };
  // Both axes add up, at 100 points a second: 300 across and 100 down take 4 seconds.
  const float seconds = (std::abs(to.x - from.x) + std::abs(to.y - from.y)) / 100;
  return engine::Sequence::create(engine::Call::create(turn), engine::MoveTo::create(seconds, to));
}

// A limit of 50 gives 0 to 4.9 in steps of a tenth. The limit must not be 0, as it divides.
float randomTenths(int limit) { return static_cast<float>(engine::nextRandom() % limit) / 10; }

}  // namespace

CityView::CityView(const CityContext& city) : state_(city.state), mailbox_(city.mailbox), layout_(city.layout) {
  addTo(city.requests.cityNode(), map_.node(), kMapPlace);
  if (tutorial::isRunning()) map_.frame(kTutorialMiddle, kTutorialZoom);
  grid_ = addTo(map_.node(), MainGameLayerGrid::create(map_.node()), kGridPlace);
  showGrid(false);

  flag_ = layout_.sprite(map_.node(), "sprFlag", kFlagPlace);
  if (const BuildingState* palace = state_.firstOfKind(building_id::kPalace)) {
    flag_->setPosition(map_.positionOf(CityTile::at(palace->getPos())) +
                       Point(layout_.constant("flagX"), layout_.constant("flagY")));
  }
  showOccupation();
}

void CityView::initWithTileGround(int palaceLevel) {
  grid_->setPalaceLevel(palaceLevel);
  // When the map returns no gate, the old one stays, here and in the mailbox.
  if (const auto gate = map_.layGround(palaceLevel, groundOf(state_.player()->getPalaceLevel()))) {
    gate_ = *gate;
    mailbox_.setCityGate(map_.positionOf(gate_));
  }
  if (wallPlate_) wallPlate_->setPosition(map_.positionOf(gate_) + kWallPlateOffset);
}

void CityView::initWithTileBuliding() {
  for (const BuildingState* building : state_.allBuildings()) refreshBuildingIcon(*building);
}

// Replaces the sprite, so a pointer got earlier from spriteOf is out of date afterwards. The old
// one has to go first: adopt overwrites its entry, and it would stay on the map with no way to
// find it. The new shadow and plate start hidden.
void CityView::refreshBuildingIcon(const BuildingState& building) {
  if (building.getId() == building_id::kWall) return addWallPlate(building);
  removeBuilding(building.getUuid());
  adopt(building.getUuid(), addBuilding(building.getId(), building.getLv(), CityTile::at(building.getPos())));
}

Sprite* CityView::addBuilding(int id, int level, CityTile tile) {
  const BuildingBaseInfo* kind = GameInfo::sharedInfo()->getBuildingBaseInfo(id);
  // The null may end up in sprites_ through adopt, so the loops over it skip empty entries.
  if (!kind) return nullptr;
  const auto size = static_cast<float>(kind->getSize());
  Sprite* sprite = map_.addBuilding(id, level, tile);

  Sprite* shadow = addTo(sprite, Sprite::createWithFrameName("building_shadow.png"), {-1, kTagShadow});
  shadow->setOpacity(128);
  shadow->setAnchorPoint({0, 0});
  shadow->setScale(size);
  shadow->setColor(kTakenColor);
  shadow->setVisible(false);

  // The plate moves half a cell sideways for each cell of size beyond 3: size 3 puts it at x 91,
  // size 4 at 91 plus half a cell's width. The size is a float, so the halves are kept.
  const engine::Size cell = map_.tileSize();
  addPlate(sprite, {91 + cell.width * (size - 3) / 2, 115 + 0.15f * size * cell.height},
           buildingTitle(level, kind->getName()), 0);
  return sprite;
}

Node* CityView::addPlate(Node* parent, Point position, const std::string& title, int z) const {
  Node* plate = addTo(parent, engine::ColorLayer::create({0, 0, 0, 127}, {100, 18}), {z, kTagPlate});
  plate->setAnchorPoint({0.5, 0.5});
  plate->setScale(1.7f);
  plate->setPosition(position);
  plate->setVisible(false);
  centered(layout_.label(plate, "pTtfBuildingInfo", title, kPlateLabelPlace));
  return plate;
}

void CityView::addWallPlate(const BuildingState& wall) {
  if (wallPlate_) wallPlate_->removeFromParent();
  wallPlate_ = addPlate(map_.node(), map_.positionOf(gate_) + kWallPlateOffset,
                        buildingTitle(wall.getLv(), wall.getName()), kWallPlateZ);
}

Sprite* CityView::spriteOf(int clientId) const {
  const auto found = sprites_.find(clientId);
  return found == sprites_.end() ? nullptr : found->second.get();
}

void CityView::removeBuilding(int clientId) {
  if (Sprite* sprite = spriteOf(clientId)) sprite->removeFromParent();
  sprites_.erase(clientId);
}

void CityView::setBuildingShadow(bool shown) {
  for (const auto& [clientId, sprite] : sprites_) {
    if (!sprite) continue;
    // Called for the red colour. It also shows the shadow, so the wanted visibility is set after
    // it.
    showShadow(sprite, false);
    sprite->getChildByTag(kTagShadow)->setVisible(shown);
  }
}

void CityView::showShadow(Node* sprite, bool safe) {
  Node* shadow = sprite->getChildByTag(kTagShadow);
  shadow->setColor(safe ? kSafeColor : kTakenColor);
  shadow->setVisible(true);
}

void CityView::showBuildingInfo(bool shown) {
  for (const auto& [clientId, sprite] : sprites_) {
    if (sprite) sprite->getChildByTag(kTagPlate)->setVisible(shown);
  }
  if (wallPlate_) wallPlate_->setVisible(shown);
}

void CityView::showGrid(bool shown) { grid_->setVisible(shown); }
void CityView::showOccupation() { flag_->setVisible(state_.occupied()); }

void CityView::movePeopleAnimation(int count) {
  using namespace engine;
  const Point palace = mailbox_.getPalaceGate();
  const Point gate = mailbox_.getCityGate() + Point(70, 40);
  const auto rest = [] { return Delay::create(2 + randomTenths(50)); };
  for (int index = 0; index < count; ++index) {
    const int kind = 1 + static_cast<int>(nextRandom() % 4);
    Sprite* walker = addTo(map_.node(), Sprite::createWithFrameName("npc_01_00_00.png"), {kWalkerZ, kind});
    walker->setPosition(palace);
    // The round ends where it began, at the palace, so repeating it shows no jump.
    Action* round = Sequence::create(walk(kind, "_00_0", palace, gate), rest(), walk(kind, "_01_0", gate, palace),
                                     FadeOut::create(0.5f), rest(), FadeIn::create(0.5f));
    // Later walkers take longer to fade in, which spreads them out: the third, index 2, takes 6 to
    // 15.9 seconds.
    walker->runAction(Sequence::create(FadeIn::create(static_cast<float>(3 * index) + randomTenths(100)),
                                       RepeatForever::create(round)));
  }
}

}  // namespace tolvar
