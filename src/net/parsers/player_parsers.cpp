/*
 * Reads the player's own record, other players and the player's bonuses. The first two share the
 * members read by readCommonMembers and then add their own, partly under different names. The
 * functions at the end fill whole containers through the refill templates, which leave a container
 * alone if the reply has no array.
 */
#include "net/parsers/player_parsers.h"

#include "data/uuid_mapping_table.h"
#include "net/parsers/collections.h"
#include "platform/user_preferences.h"

namespace tolvar {

namespace {

// Works through the setters of the base class, so that the player's own record and another
// player's can both use it.
void readCommonMembers(BasePlayerState& player, Json json) {
  player.setNickname(json.text("nick_name"));
  player.setLv(json.int32("level", 1));
  player.setIntRank(json.int32("grade", 1));
  player.setPrestige(json.int32("prestige", 1));
  player.setHeroCount(json.int32("general_num", 1));
  player.setSoldierCount(json.int32("soldier_num", 1));
  player.setPalaceLevel(json.int32("city_level", 1));
  player.setTruceTime(static_cast<float>(json.int32("no_war_remain", 1)));
}

}  // namespace

void MutablePlayerState::setStateFromJson(Json json) {
  if (!json.isObject()) return;
  // A reply may leave out the player's own id. The 64-bit uuid saved in the preferences is then
  // mapped to the 32-bit form that records use.
  uuid_ = json.has("id") ? json.id("id")
                         : UuidMappingTable::sharedMappingTable()->toUuid32(kvo::UserPreferences::getInt64("uuid"));
  readCommonMembers(*this, json);
  photo_ = json.int32("photo");
  exp_ = json.int32("exp", 1);
  coin_ = json.int32("coin", 1);
  gold_ = json.int32("gold", 1);
  cash_ = json.int32("money", 1);
  provisions_ = json.int32("food", 1);
  spirit_ = json.int32("soul", 1);
  spiritFraction_ = json.int32("killed", 1);
  cityRow_ = json.int32("x", 1);
  cityColumn_ = json.int32("y", 1);
  vipLv_ = json.int32("vip", 1);
  levyCount_ = json.int32("forced", 1);
  packageCount_ = json.int32("lattice_num", 1);
  packageRemainCount_ = json.int32("backpack_lattice");
  heroCountMax_ = json.int32("max_general_num", 5);
  fightVictory_ = json.int32("fight_victory");
  fightLose_ = json.int32("fight_lose");
  buyMoney_ = json.int32("buy_money");
  onlineAwardCount_ = json.int32("online_award_count");
  pureSpirit_ = json.int32("stone_num");
  // The refresh counts are written only when this object is there; otherwise they keep their
  // values.
  if (const Json vip = json["vip_info"]; vip.isObject()) {
    refreshHeroCount_ = vip.int32("tavern_refresh");
    refreshBookCount_ = vip.int32("college_refresh");
  }
}

void MutableFriendState::setStateFromJson(Json json) {
  if (!json.isObject()) return;
  // Another player's id comes as "other_id", and there is no fallback to the saved uuid, which is
  // the player's own.
  uuid_ = json.id("other_id", 0);
  readCommonMembers(*this, json);
  photo_ = json.int32("photo", 1);
  vipLv_ = json.int32("vip");
  // The same field is filled from "max_general_num" in the player's own record.
  heroCountMax_ = json.int32("general_limit", 1);
  isFriend_ = json.flag("is_friend");
}

void MutablePlayerGlobalState::setStateFromJson(Json json) {
  if (!json.isObject()) return;
  id_ = json.int32("status_id");
  useCount_ = json.int32("use_count");
}

void parseFriendStateArray(engine::Array* players, Json array) { refillList<MutableFriendState>(players, array); }

// `keyIsUuid` decides how the member `keyName` is read, as an id or as a plain number, so lookups
// must use the same kind of key.
void parseFriendStateDictionary(engine::Dictionary* players, Json array, const char* keyName, bool keyIsUuid) {
  refill<MutableFriendState>(players, array, keyName, keyIsUuid ? KeyKind::Uuid : KeyKind::Number);
}

// OpenedFight passes true for `keyIsUuid` in a fight against an NPC and false in others.
void parsePlayerGlobalStateDictionary(engine::Dictionary* statuses, Json array, const char* keyName, bool keyIsUuid) {
  refill<MutablePlayerGlobalState>(statuses, array, keyName, keyIsUuid ? KeyKind::Uuid : KeyKind::Number);
}

}  // namespace tolvar
