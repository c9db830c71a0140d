/*
 * Builds the one shared king model on first use, drops it through the clean-up registered with
 * PlayerScope, and keeps the record of obtained heroes together with its list of keys.
 */
#include "screens/campaign/king/king_model.h"

#include <utility>

#include "engine/base/boxed.h"
#include "net/player_scope.h"

namespace tolvar {
namespace {

KingModel3Object* instance = nullptr;
constexpr int kObtained = 1;

}  // namespace

KingModel3Object* KingModel3Object::sharedKingModel3Object() {
  if (!instance) {
    instance = new KingModel3Object;
    PlayerScope::addOnce(deleteSharedModel3Object);
    instance->init();
  }
  return instance;
}

// A tab that asked for the model in this frame may still be using it.
void KingModel3Object::deleteSharedModel3Object() {
  // The pointer is cleared before the release, so a second call does nothing.
  if (instance) std::exchange(instance, nullptr)->autorelease();
}

bool KingModel3Object::init() {
  hasCreateLayer_ = std::make_unique<std::vector<bool>>(kTabCount, false);
  mapGetBookGeneralsKeys_ = std::make_unique<std::vector<int>>();
  return true;
}

void KingModel3Object::setMapGetBookGenerals(engine::Dictionary* record) {
  // Setting the same record again leaves the keys as they were, even if its entries have changed
  // since.
  if (record == mapGetBookGenerals_) return;
  mapGetBookGenerals_ = record;
  mapGetBookGeneralsKeys_->clear();
  if (record) *mapGetBookGeneralsKeys_ = record->keys();
}

bool KingModel3Object::isObtained(int heroType) const {
  // No record, a missing hero type and any number other than 1 all give false.
  const auto* open = mapGetBookGenerals_ ? mapGetBookGenerals_->get<engine::Integer>(heroType) : nullptr;
  return open && open->getValue() == kObtained;
}

}  // namespace tolvar
