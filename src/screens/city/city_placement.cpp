/*
 * Lets the player place a new building or move existing ones by taps on the map. Codes posted to
 * the city arrive in `handle`, which enters or ends a mode; taps move the building in hand, and
 * the buttons confirm or cancel it. A new building is requested as soon as it is confirmed, while
 * confirmed moves gather in `moved_` and go out together when the exit button is pressed. Request
 * callbacks only record the answer and post a code, so the map changes when `handle` takes it.
 */
#include "screens/city/city_placement.h"

#include <algorithm>

#include "data/game_info.h"
#include "data/ids.h"
#include "data/rules/city_rules.h"
#include "net/game_state.h"
#include "screens/city/city_codes.h"
#include "screens/city/city_parts.h"
#include "screens/city/city_texts.h"
#include "screens/city/city_tutorial.h"
#include "screens/city/city_view.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

using namespace city_code;
using rules::Footprint;

constexpr engine::Color3 kSafeTint{150, 255, 150};
constexpr engine::Color3 kBlockedTint{255, 110, 110};
constexpr int kButtonZ = 11000;
enum Tag { kTagMenu = 30, kTagConfirm, kTagCancel, kTagDemolish, kTagButtons, kTagExit };

// A footprint covers columns `column` to `column + size - 1` and rows `row` down to `row - size +
// 1`. Size 3 at row 2 covers rows 2, 1 and 0 and fits, since 2 - 3 is -1; at row 1 it does not.
bool fitsMap(int size, CityTile tile) { return tile.column + size <= CityMap::kTiles && tile.row - size >= -1; }

}  // namespace

CityPlacement::CityPlacement(const CityContext& city, CityView& view) : CityPart(city), view_(view) { addButtons(); }

void CityPlacement::addButtons() {
  buttons_ = layout_.add(requests_.cityNode(), "sprBuildingModeButtonBG", {.tag = kTagButtons});
  buttons_->setVisible(false);
  engine::Menu* menu = layout_.menu(buttons_, "pBuildingModeMenu", {kButtonZ, kTagMenu});
  // Each button's picture carries its words.
  const auto add = [&](const char* entry, Tag tag) {
    return layout_.button(menu, entry, calling(this, &CityPlacement::BuildingModeCallback), {kButtonZ, tag});
  };
  add("pConfirmMenuItem", kTagConfirm)->setPosition(2, 174);
  add("pCancelMenuItem", kTagCancel)->setPosition(2, 55);
  add("pDestractMenuItem", kTagDemolish)->setVisible(false);
  exit_ = add("pExitMenuItem", kTagExit);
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
      return city_tutorial::placingBegun(requests_.cityNode());
    case kBuilt:
      return showBuilt();
    case kEditBuildings:
      return begin(CityTouchMode::Editing);
    // After a refusal the moves are dropped first, so that `putBack` in the shared case below
    // returns the building in hand to its recorded position and not to a refused one.
    case kMovesRefused:
      sink_.reportFailure();
      undoMoves();
      [[fallthrough]];
    case kMovesSaved:
      // Needs `picked_` and `moved_`, both of which `finish` clears.
      putBack();
      return finish();
    case kDemolitionConfirmed:
      if (!picked_) return;
      return requests_.awaitReply(GameState::shareState()->doBuildingDestract(
          picked_->getUuid(), requests_.cityNode(), calling(this, &CityPlacement::buildingDestractCallback)));
    case kDemolished:
      return showDemolished();
  }
}

CityTouchMode CityPlacement::mode() const { return mailbox_.getLayerState(); }

int CityPlacement::sizeInHand() const {
  const BuildingBaseInfo* kind = GameInfo::sharedInfo()->getBuildingBaseInfo(mailbox_.getSelectBuildingId());
  return kind ? kind->getSize() : 0;
}

// A confirmed but unsaved move overrides the recorded position, so that tests and taps go by what
// the map shows.
CityTile CityPlacement::currentTile(const BuildingState& building) const {
  const auto moved = moved_.find(building.getUuid());
  return CityTile::at(moved == moved_.end() ? building.getPos() : moved->second);
}

bool CityPlacement::isSafeBuilding(int size, CityTile tile) const {
  for (int column = tile.column; column < tile.column + size; ++column) {
    for (int row = tile.row; row > tile.row - size; --row) {
      if (!view_.map().isBuildable({column, row})) return false;
    }
  }
  // Other buildings count where they stand after unsaved moves. The picked one is left out, or it
  // would block every step that overlaps its own old place.
  const Footprint footprint{tile.column, tile.row, size};
  return std::ranges::none_of(state_.allBuildings(), [&](const BuildingState* other) {
    return other != picked_ && footprint.overlaps(Footprint::at(currentTile(*other).position(), other->getSize()));
  });
}

void CityPlacement::changeMode() {
  const bool normal = mode() == CityTouchMode::Normal;
  sink_.modeChanged(mode());
  view_.showGrid(!normal);
  view_.setBuildingShadow(!normal);
  buttons_->setVisible(!normal);
  exit_->setVisible(mode() == CityTouchMode::Editing);
}

void CityPlacement::begin(CityTouchMode mode) {
  // Set before `changeMode`, which reads the mode back from the mailbox.
  mailbox_.setLayerState(mode);
  sink_.clearSelection();
  changeMode();
}

void CityPlacement::finish() {
  letGo();
  moved_.clear();
  mailbox_.setLayerState(CityTouchMode::Normal);
  changeMode();
}

void CityPlacement::buildingConstract(CityTile tile) {
  if (!fitsMap(sizeInHand(), tile)) return;
  // The first tap creates the sprite on the tapped tile; with `marker_` equal to `tile`, the call
  // at the end only colours it. Later taps move it.
  if (!sprite_) {
    sprite_ = view_.addBuilding(mailbox_.getSelectBuildingId(), 1, tile);
    marker_ = tile;
    city_tutorial::buildingPlaced(requests_.cityNode());
  }
  moveBuilding(mailbox_.getSelectBuildingId(), marker_, tile, sizeInHand());
}

void CityPlacement::buildingEditor(CityTile tile) {
  if (!picked_) return pickUp(tile);
  if (picked_->getIsEditable() && fitsMap(sizeInHand(), tile)) {
    moveBuilding(picked_->getId(), marker_, tile, picked_->getSize());
  }
}

void CityPlacement::pickUp(CityTile tile) {
  for (BuildingState* building : state_.allBuildings()) {
    const CityTile stands = currentTile(*building);
    if (building->getId() == building_id::kWall) continue;
    if (!Footprint::at(stands.position(), building->getSize()).covers(tile.column, tile.row)) continue;
    if (building->getId() == building_id::kPalace) return requests_.showTip(cityText("palaceNoMove"));
    picked_ = building;
    sprite_ = view_.spriteOf(building->getUuid());
    mailbox_.setSelectBuildingId(building->getId());
    // Equal tiles leave the sprite where it is, but set `marker_` and show whether the building
    // may stand there.
    return moveBuilding(building->getId(), stands, stands, building->getSize());
  }
}

void CityPlacement::moveBuilding(int id, CityTile fromTile, CityTile toTile, int size) {
  if (!sprite_) return;
  marker_ = toTile;
  if (fromTile != toTile) view_.map().moveBuilding(sprite_, id, toTile);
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
  mailbox_.setSelectBuildingId(0);
}

void CityPlacement::confirm() {
  // While editing there is nothing to confirm until a building is picked; while placing, a missing
  // sprite gets the tip below.
  if (mode() != CityTouchMode::Placing && !picked_) return;
  if (!sprite_ || !isSafeBuilding(sizeInHand(), marker_)) return requests_.showTip(cityText("buildingError"));
  if (!picked_) {
    return requests_.awaitReply(GameState::shareState()->doBuildingConstract(
        mailbox_.getSelectBuildingId(), marker_.position(), requests_.cityNode(),
        calling(this, &CityPlacement::buildingConstractCallback)));
  }
  // A building that is moved away and later back to its recorded position drops out of `moved_`,
  // so that `saveMoves` does not send it.
  if (marker_.position() == picked_->getPos()) {
    moved_.erase(picked_->getUuid());
  } else {
    moved_[picked_->getUuid()] = marker_.position();
  }
  letGo();
}

// Cancelling a new building leaves the mode, while cancelling a move only returns the building to
// its last confirmed tile and stays in editing.
void CityPlacement::cancel() {
  if (mode() == CityTouchMode::Placing) {
    if (sprite_) sprite_->removeFromParent();
    return finish();
  }
  putBack();
  letGo();
}

void CityPlacement::showBuilt() {
  // Must come before `finish`, which drops `sprite_`.
  view_.adopt(builtId_, sprite_);
  finish();
  sink_.playerChanged();
  city_tutorial::buildingBuilt(requests_.cityNode());
}

void CityPlacement::buildingConstractCallback(int result, int newBuildingId) {
  // Stored before the code is posted, since `showBuilt` reads it when the code is handled.
  if (result == result::kGameOk) builtId_ = newBuildingId;
  requests_.postReply(result, kBuilt);
}

void CityPlacement::buildingDestractCallback(int result) { requests_.postReply(result, kDemolished); }

// A refusal also puts the buildings back where the server has them.
void CityPlacement::buildingMoveCallback(int result) {
  // Both codes are posted as a success, so that a refusal too reaches `handle`, which reports the
  // failure itself.
  requests_.postReply(result, result == result::kGameOk ? kMovesSaved : kMovesRefused, true);
}

void CityPlacement::isDestractBuildingCallback(engine::Object*) {
  playButtonSound();
  requests_.postUpdate(kDemolitionConfirmed);
}

void CityPlacement::saveMoves() {
  mailbox_.setLayerState(CityTouchMode::Normal);
  // With nothing to send, the callback is called directly, and the mode ends through the same code
  // as after a request.
  if (moved_.empty()) return buildingMoveCallback(result::kGameOk);
  requests_.setBusy(true);
  if (!GameState::shareState()->doBuildingMove(moved_, requests_.cityNode(),
                                               calling(this, &CityPlacement::buildingMoveCallback))) {
    buildingMoveCallback(result::kFailed);
  }
}

void CityPlacement::undoMoves() {
  // Emptied first, so that `currentTile` below gives the recorded positions.
  moved_.clear();
  for (const BuildingState* building : state_.allBuildings()) {
    engine::Sprite* sprite = view_.spriteOf(building->getUuid());
    if (sprite) view_.map().moveBuilding(sprite, building->getId(), currentTile(*building));
  }
}

void CityPlacement::askToDemolish() {
  if (picked_ && picked_->getIsDemolishable()) {
    sink_.ask(cityText("isDestractBuilding"), "", calling(this, &CityPlacement::isDestractBuildingCallback));
  }
}

void CityPlacement::showDemolished() {
  sink_.closeQuestion();
  if (!picked_) return;
  view_.removeBuilding(picked_->getUuid());
  // A pending move of a building that is gone must not be sent by `saveMoves`.
  moved_.erase(picked_->getUuid());
  letGo();
}

}  // namespace tolvar
