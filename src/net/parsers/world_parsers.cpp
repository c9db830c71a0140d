/*
 * Copies members of a JSON object into the fields that each Mutable class inherits from its plain
 * state class, so code holding the base type sees the filled values. Each setStateFromJson returns
 * early when the value is not an object and then leaves the earlier field values as they were.
 * Otherwise it overwrites its fields in one pass, without comparing or merging, so the same object
 * can be refilled from a later reply.
 */
#include "net/parsers/world_parsers.h"

namespace tolvar {

void MutableNPCState::setStateFromJson(Json json) {
  if (!json.isObject()) return;
  battleId_ = json.int32("battle_id");
  cityId_ = json.int32("city_id");
  npcId_ = json.int32("npc_id");
  defendMatrix_ = json.int32("defend_matrix");
  highestEvaluate_ = json.int32("highest_evaluate");
  fightCountRemain_ = json.int32("fight_count_remain");
  spendFood_ = json.int32("spend_food");
  aiLevel_ = json.int32("ai_level");
  allowFightingNum_ = json.int32("allow_fighting_num");
  // The member names count from 1 and the arrays from 0. For number 3 the code is read from
  // "defend_phalanx_soldier_type3" and the count from "defend_phalanx_soldier_type3_num", and both
  // land at index 2. The size of soldierCodes_ sets the bound for both arrays.
  for (std::size_t number = 1; number <= soldierCodes_.size(); ++number) {
    const std::string member = "defend_phalanx_soldier_type" + std::to_string(number);
    soldierCodes_[number - 1] = json.int32(member.c_str());
    // The server spells this one "defend_phalanx_soldier_type2num".
    soldierCounts_[number - 1] = json.int32((member + (number == 2 ? "num" : "_num")).c_str());
  }
}

void MutableBattleState::setStateFromJson(Json json) {
  if (!json.isObject()) return;
  battleId_ = json.id("battle_id");
  battleProgress_ = json.int32("battle_progress");
  openLockLevel_ = json.int32("open_lock_level");
  open_ = json.int32("open");
  firstTime_ = json.int32("first_time");
}

void MutableBattleCityState::setStateFromJson(Json json) {
  if (!json.isObject()) return;
  cityId_ = json.int32("city_id");
  evaluate_ = json.int32("evaluate");
  firstTime_ = json.int32("first_time");
  openCityLevel_ = json.int32("open_city_level");
  preCityId_ = json.int32("pre_city_id");
  preCityEvaluate_ = json.int32("pre_city_evaluate");
}

void MutableShopState::setStateFromJson(Json json) {
  if (!json.isObject()) return;
  uuid_ = json.id("key", 0);
  id_ = json.int32("id");
  goldPrice_ = json.int32("gold_price");
  // The cash price arrives under "money_price"; a search for the field's own name will not find
  // it.
  cashPrice_ = json.int32("money_price");
  quantity_ = json.int32("quantity");
  reserve_ = json.int32("reserve");
  special_ = json.int32("special");
}

void MutableOccupyState::setStateFromJson(Json json) {
  if (!json.isObject()) return;
  isOccupied_ = json.flag("is_occupied");
  occupyNum_ = json.int32("occupy_num");
  occupyNumMax_ = json.int32("occupy_num_max");
}

void MutableOccupyDetailState::setStateFromJson(Json json) {
  if (!json.isObject()) return;
  otherUuid_ = json.id("other_id", 0);
  otherName_ = json.text("other_nickname");
  otherLv_ = json.int32("other_level");
  coin_ = json.int32("can_get_coin");
  provisions_ = json.int32("can_get_food");
  otherPalaceLv_ = json.int32("other_city_level");
}

}  // namespace tolvar
