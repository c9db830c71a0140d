/*
 * Holds the open bag's three dictionaries and, beside each, an array that mirrors its values. The
 * setters and removals here end in setMap(), which rebuilds the mirror. An entry changed directly
 * in a dictionary therefore shows in the array only after the next such call. The shared instance
 * is created on first use and lasts until it is purged.
 */
#include "screens/heroes/bag/bag_model.h"
#include "net/player_scope.h"

#include "data/language_mgr.h"
#include "data/rules/item_rules.h"
#include "platform/ui_utilities.h"

namespace tolvar {
namespace {

BagModel3Object* sharedModel = nullptr;

constexpr int kLowestTypeName = 1;
constexpr int kHighestTypeName = 4;

/// Hands the record out alive to the end of the frame, even if it leaves its dictionary meanwhile.
template <class State>
State* keptForFrame(engine::Dictionary* map, int id) {
  State* state = map ? map->get<State>(id) : nullptr;
  if (state) state->keepForFrame();
  return state;
}

}  // namespace

BagModel3Object* BagModel3Object::sharedBagModel3Object() {
  if (!sharedModel) {
    sharedModel = new BagModel3Object;
    PlayerScope::addOnce(purgeSharedBagModel3Object);
    // A failed init() leaves the pointer null, so the caller gets null and the next call tries
    // again.
    if (!sharedModel->init()) {
      sharedModel->release();
      sharedModel = nullptr;
    }
  }
  return sharedModel;
}

void BagModel3Object::purgeSharedBagModel3Object() {
  if (sharedModel) sharedModel->release();
  // Cleared so that a second purge does nothing and the next access creates a new model.
  sharedModel = nullptr;
}

bool BagModel3Object::init() {
  arrayItems_ = engine::Array::create();
  arrayEquipment_ = engine::Array::create();
  arrayTreasure_ = engine::Array::create();
  return arrayItems_ && arrayEquipment_ && arrayTreasure_;
}

// Without a player record the size is 0.
int BagModel3Object::getMaxPackageCount() const { return playerState_ ? playerState_->getPackageCount() : 0; }

void BagModel3Object::setMap(Map& map, Mirror& mirror, engine::Dictionary* dictionary) {
  // removeFrom() passes the dictionary that is already held; then only the mirror needs work.
  if (dictionary != map.get()) map = dictionary;
  // Emptied before the null check, so that a null dictionary leaves an empty array and not the
  // former values.
  mirror->clear();
  if (!map) return;
  for (engine::Object* value : map->all<engine::Object>()) mirror->add(value);
}

void BagModel3Object::removeFrom(Map& map, Mirror& mirror, int id) {
  if (map) map->remove(id);
  // Rebuilds the whole mirror from what the dictionary still holds, even if the id was absent.
  setMap(map, mirror, map);
}

void BagModel3Object::setMapItemList(engine::Dictionary* items) { setMap(mapItemList_, arrayItems_, items); }
void BagModel3Object::setMapEquipmentList(engine::Dictionary* equipment) {
  setMap(mapEquipmentList_, arrayEquipment_, equipment);
}
void BagModel3Object::setMapTreasureList(engine::Dictionary* treasures) {
  setMap(mapTreasureList_, arrayTreasure_, treasures);
}

void BagModel3Object::removeOneItem(int id) { removeFrom(mapItemList_, arrayItems_, id); }
void BagModel3Object::removeOneEquipment(int id) { removeFrom(mapEquipmentList_, arrayEquipment_, id); }
void BagModel3Object::removeOneTreasure(int id) { removeFrom(mapTreasureList_, arrayTreasure_, id); }

ItemState* BagModel3Object::getItemStateByUuid(int id) const { return keptForFrame<ItemState>(mapItemList_, id); }
EquipmentState* BagModel3Object::getEquipmentStateByUuid(int id) const {
  return keptForFrame<EquipmentState>(mapEquipmentList_, id);
}
TreasureState* BagModel3Object::getTreasureStateByUuid(int id) const {
  return keptForFrame<TreasureState>(mapTreasureList_, id);
}

int BagModel3Object::getTypeById(int id) { return rules::bagKindOfId(id); }

std::string BagModel3Object::getEuipmentTypeString(int type) {
  // Type 3 looks up "EuipmentType3", while 0 or 5 falls back to "EuipmentTypeDefault". The
  // spelling is part of the text key.
  const bool known = type >= kLowestTypeName && type <= kHighestTypeName;
  return languageText("BagModel3Object", known ? "EuipmentType" + std::to_string(type) : "EuipmentTypeDefault");
}

std::string BagModel3Object::getProperString(const std::string& text, int n) {
  return kvo::UIUtilities::getProperString(text, n);
}

}  // namespace tolvar
