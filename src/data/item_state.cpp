/*
 * Links what the player owns to its static record and turns a piece of equipment into text. Each
 * getInfo looks the id up in the shared GameInfo, and the attribute lines are built from the
 * forwarding getters that rest on it.
 */
#include "data/item_state.h"

#include "data/game_info.h"
#include "data/language_mgr.h"

namespace tolvar {

bool BaseItemState::initWithParams(int uuid, int id, int count, int time, int lock) {
  uuid_ = uuid;
  id_ = id;
  count_ = count;
  time_ = time;
  lock_ = lock;
  return true;
}

// The strengthen level sits between count and time. All the arguments are int, so a swapped pair
// compiles without complaint.
bool EquipmentState::initWithParams(int uuid, int id, int count, int strengthen, int time, int lock) {
  strengthen_ = strengthen;
  return BaseItemState::initWithParams(uuid, id, count, time, lock);
}

// Looked up afresh at each call, so a new id set by setId takes effect at once.
const ItemInfo* ItemState::getInfo() const { return GameInfo::sharedInfo()->getItemInfo(id_); }

const TreasureInfo* TreasureState::getInfo() const { return GameInfo::sharedInfo()->getTreasureInfo(id_); }

const EquipmentInfo* EquipmentState::getInfo() const { return GameInfo::sharedInfo()->getEquipmentInfo(id_); }

std::string EquipmentState::getAttribute(int n) const {
  struct Attribute {
    const char* key;
    int base;
    int step;
    int unit;  // skill point regeneration is shown in hundreds
  };
  // The order of the rows decides the numbering of the attributes and so which two the tooltip
  // shows.
  const Attribute attributes[] = {
      {"str", getStr(), getStrStep(), 1},          {"int", getInt(), getIntStep(), 1},
      {"vit", getVit(), getVitStep(), 1},          {"lead", getLead(), getLeadStep(), 1},
      {"injure", getInjure(), getInjureStep(), 1}, {"def", getDef(), getDefStep(), 1},
      {"spr", getSpr(), getSprStep(), 100},        {"hp", getHp(), getHpStep(), 1},
      {"spd", getSpd(), getSpdStep(), 1},
  };
  int found = 0;
  for (const auto& [key, base, step, unit] : attributes) {
    // The test on base comes first, so an attribute the piece lacks is not counted. With int 12
    // and lead 5 as the only positive values, n = 1 gives int, 2 gives lead and 3 the empty text.
    if (base <= 0 || ++found != n) continue;
    // Whole-number division: a spr of 250 is shown as 2.
    std::string line = languageText("equipmentAttribute", key) + "  " + std::to_string(base / unit);
    // Base 10 with step 3 at strengthen level 4 reads 10(+12).
    if (strengthen_ != 0) line += "(+" + std::to_string(times(step / unit, strengthen_)) + ")";
    return line;
  }
  // Reached when n is below 1 or above the number of attributes the piece has.
  return {};
}

// A missing second attribute leaves its line empty; the line breaks stay.
std::string EquipmentState::getEquipmentInformation() const {
  return languageText("commonTips", "lv") + ": " + std::to_string(getUseLv()) + "\n" +
         languageText("commonTips", "type") + ": " + getTypeName() + "\n" + getAttribute(1) + "\n" + getAttribute(2);
}

}  // namespace tolvar
