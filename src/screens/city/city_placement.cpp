#include "screens/city/city_placement.h"

#include <algorithm>

#include "data/game_info.h"
#include "data/ids.h"
#include "data/rules/city_rules.h"
#include "net/game_state.h"
#include "screens/city/building_menu.h"
#include "screens/city/city_panel.h"
#include "screens/city/city_parts.h"
#include "screens/city/city_texts.h"
#include "screens/city/city_tutorial.h"
#include "screens/city/city_view.h"
#include "screens/city/main_game_layer.h"
#include "screens/city/npc_army.h"
#include "ui/buttons.h"

namespace tolvar {
namespace {

using namespace city_code;
using rules::Footprint;

constexpr engine::Color3 kSafeTint{150, 255, 150};
constexpr engine::Color3 kBlockedTint{255, 110, 110};
constexpr int kButtonZ = 11000;
enum Tag { kTagMenu = 30, kTagConfirm, kTagCancel, kTagDemolish, kTagButtons, kTagExit };

bool fitsMap(int size, CityTile tile) { return tile.column + size <= CityMap::kTiles && tile.row - size >= -1; }

}  // namespace

CityPlacement::CityPlacement(MainGameLayer& city) : city_(city) { addButtons(); }

void CityPlacement::addButtons() {
  const Layout& layout = city_.layout();
  buttons_ = layout.add(&city_, "sprBuildingModeButtonBG", {.tag = kTagButtons});
  buttons_->setVisible(false);
  engine::Menu* menu = layout.menu(buttons_, "pBuildingModeMenu", {kButtonZ, kTagMenu});
  const auto add = [&](const char* entry, Tag tag, const char* captionKey) {
    engine::MenuItem* item =
        layout.button(menu, entry, calling(this, &CityPlacement::BuildingModeCallback), {kButtonZ, tag});
    city_.addCaption(item, captionKey);
    return item;
  };
  add("pConfirmMenuItem", kTagConfirm, "place")->setPosition(2, 174);
  add("pCancelMenuItem", kTagCancel, "cancel")->setPosition(2, 55);
  add("pDestractMenuItem", kTagDemolish, "demolish")->setVisible(false);
  exit_ = add("pExitMenuItem", kTagExit, "done");
}

void CityPlacement::BuildingModeCallback(engine::Object* sender) {
  switch (tagOf(sender)) {
    case kTagConfirm:
      return confirm();
    case kTagCancel:
      return cancel();
    case kTagDemolish:
      return askToDemolish();
    case kTagExit:
      return saveMoves();
  }
}

void CityPlacement::handle(int code) {
  switch (code) {
    case kPlaceBuilding:
      begin(CityTouchMode::Placing);
      return city_tutorial::placingBegun(&city_);
    case kBuilt:
      return showBuilt();
    case kEditBuildings:
      return begin(CityTouchMode::Editing);
    case kMovesRefused:
      city_.reportFailure();
      undoMoves();
      [[fallthrough]];
    case kMovesSaved:
      putBack();
      return finish();
    case kDemolitionConfirmed:
      if (!picked_) return;
      return city_.awaitReply(GameState::shareState()->doBuildingDestract(
          picked_->getUuid(), &city_, calling(this, &CityPlacement::buildingDestractCallback)));
    case kDemolished:
      return showDemolished();
  }
}

CityTouchMode CityPlacement::mode() const { return city_.mailbox().getLayerState(); }

int CityPlacement::sizeInHand() const {
  const BuildingBaseInfo* kind = GameInfo::sharedInfo()->getBuildingBaseInfo(city_.mailbox().getSelectBuildingId());
  return kind ? kind->getSize() : 0;
}

CityTile CityPlacement::currentTile(const BuildingState& building) const {
  const auto moved = moved_.find(building.getUuid());
  return CityTile::at(moved == moved_.end() ? building.getPos() : moved->second);
}

bool CityPlacement::isSafeBuilding(int size, CityTile tile) const {
  for (int column = tile.column; column < tile.column + size; ++column) {
    for (int row = tile.row; row > tile.row - size; --row) {
      if (!city_.view().map().isBuildable({column, row})) return false;
    }
  }
  const Footprint footprint{tile.column, tile.row, size};
  return std::ranges::none_of(city_.state().allBuildings(), [&](const BuildingState* other) {
    return other != picked_ && footprint.overlaps(Footprint::at(currentTile(*other).position(), other->getSize()));
  });
}

void CityPlacement::changeMode() {
  const bool normal = mode() == CityTouchMode::Normal;
  city_.panel().setShown(normal);
  city_.army().setEnabled(normal);
  city_.view().showGrid(!normal);
  city_.view().setBuildingShadow(!normal);
  buttons_->setVisible(!normal);
  exit_->setVisible(mode() == CityTouchMode::Editing);
}

void CityPlacement::begin(CityTouchMode mode) {
  city_.mailbox().setLayerState(mode);
  city_.buildingMenu().initDate();
  changeMode();
}

void CityPlacement::finish() {
  letGo();
  moved_.clear();
  city_.mailbox().setLayerState(CityTouchMode::Normal);
  changeMode();
}

void CityPlacement::buildingConstract(CityTile tile) {
  if (!fitsMap(sizeInHand(), tile)) return;
  if (!sprite_) {
    sprite_ = city_.view().addBuilding(city_.mailbox().getSelectBuildingId(), 1, tile);
    marker_ = tile;
    city_tutorial::buildingPlaced(&city_);
  }
  moveBuilding(city_.mailbox().getSelectBuildingId(), marker_, tile, sizeInHand());
}

void CityPlacement::buildingEditor(CityTile tile) {
  if (!picked_) return pickUp(tile);
  if (picked_->getIsEditable() && fitsMap(sizeInHand(), tile)) {
    moveBuilding(picked_->getId(), marker_, tile, picked_->getSize());
  }
}

void CityPlacement::pickUp(CityTile tile) {
  for (BuildingState* building : city_.state().allBuildings()) {
    const CityTile stands = currentTile(*building);
    if (building->getId() == building_id::kWall) continue;
    if (!Footprint::at(stands.position(), building->getSize()).covers(tile.column, tile.row)) continue;
    if (building->getId() == building_id::kPalace) return city_.showTip(cityText("palaceNoMove"));
    picked_ = building;
    sprite_ = city_.view().spriteOf(building->getUuid());
    city_.mailbox().setSelectBuildingId(building->getId());
    return moveBuilding(building->getId(), stands, stands, building->getSize());
  }
}

void CityPlacement::moveBuilding(int id, CityTile fromTile, CityTile toTile, int size) {
  if (!sprite_) return;
  marker_ = toTile;
  if (fromTile != toTile) city_.view().map().moveBuilding(sprite_, id, toTile);
  const bool safe = isSafeBuilding(size, toTile);
  CityView::showShadow(sprite_, safe);
  // A building's own yard hides most of its shadow.
  sprite_->setColor(safe ? kSafeTint : kBlockedTint);
}

void CityPlacement::putBack() {
  if (picked_) moveBuilding(picked_->getId(), marker_, currentTile(*picked_), picked_->getSize());
}

void CityPlacement::letGo() {
  if (sprite_) {
    CityView::showShadow(sprite_, false);
    sprite_->setColor(engine::kWhite);
  }
  sprite_ = nullptr;
  picked_ = nullptr;
  city_.mailbox().setSelectBuildingId(0);
}

void CityPlacement::confirm() {
  if (mode() != CityTouchMode::Placing && !picked_) return;
  if (!sprite_ || !isSafeBuilding(sizeInHand(), marker_)) return city_.showTip(cityText("buildingError"));
  if (!picked_) {
    return city_.awaitReply(
        GameState::shareState()->doBuildingConstract(city_.mailbox().getSelectBuildingId(), marker_.position(), &city_,
                                                     calling(this, &CityPlacement::buildingConstractCallback)));
  }
  if (marker_.position() == picked_->getPos()) {
    moved_.erase(picked_->getUuid());
  } else {
    moved_[picked_->getUuid()] = marker_.position();
  }
  letGo();
}

void CityPlacement::cancel() {
  if (mode() == CityTouchMode::Placing) {
    if (sprite_) sprite_->removeFromParent();
    return finish();
  }
  putBack();
  letGo();
}

void CityPlacement::showBuilt() {
  city_.view().adopt(builtId_, sprite_);
  finish();
  city_.refreshPlayerInfo();
  city_tutorial::buildingBuilt(&city_);
}

void CityPlacement::buildingConstractCallback(int result, int newBuildingId) {
  if (result == result::kGameOk) builtId_ = newBuildingId;
  city_.postReply(result, kBuilt);
}

void CityPlacement::buildingDestractCallback(int result) { city_.postReply(result, kDemolished); }

// A refusal also puts the buildings back where the server has them.
void CityPlacement::buildingMoveCallback(int result) {
  city_.postReply(result, result == result::kGameOk ? kMovesSaved : kMovesRefused, true);
}

void CityPlacement::isDestractBuildingCallback(engine::Object*) {
  playButtonSound();
  city_.postUpdate(kDemolitionConfirmed);
}

void CityPlacement::saveMoves() {
  city_.mailbox().setLayerState(CityTouchMode::Normal);
  if (moved_.empty()) return buildingMoveCallback(result::kGameOk);
  city_.setBusy(true);
  if (!GameState::shareState()->doBuildingMove(moved_, &city_, calling(this, &CityPlacement::buildingMoveCallback))) {
    buildingMoveCallback(result::kFailed);
  }
}

void CityPlacement::undoMoves() {
  moved_.clear();
  CityView& view = city_.view();
  for (const BuildingState* building : city_.state().allBuildings()) {
    engine::Sprite* sprite = view.spriteOf(building->getUuid());
    if (sprite) view.map().moveBuilding(sprite, building->getId(), currentTile(*building));
  }
}

void CityPlacement::askToDemolish() {
  if (picked_ && picked_->getIsDemolishable()) {
    city_.ask(cityText("isDestractBuilding"), "", calling(this, &CityPlacement::isDestractBuildingCallback));
  }
}

void CityPlacement::showDemolished() {
  city_.closeQuestion();
  if (!picked_) return;
  city_.view().removeBuilding(picked_->getUuid());
  moved_.erase(picked_->getUuid());
  letGo();
}

}  // namespace tolvar
