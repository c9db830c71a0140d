// Building, moving, raising and harvesting the city.
#include "data/rules/city_rules.h"
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/city.h"
#include "sandbox/rules/cycles.h"
#include "sandbox/rules/hospital.h"
#include "sandbox/rules/offers.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

// The highest position that construct and move accept; 0 is the lowest.
constexpr int kLastPosition = 2222;
constexpr int kLevyPriceStep = 5;

Building& namedBuilding(const Call& call) { return owned(call.player.buildings, call.form.id("building_id")); }

Json::Value listBuildings(const Call& call) {
  // The reply mixes two things in one object: "building_set" lists the ids, and each building then
  // stands under its own id written as text.
  Json::Value set = jsonObject({{"building_set", jsonArray()}});
  for (Building& building : call.player.buildings) {
    // Production waits for a harvest, whose reply tells the game the new totals.
    if (building.type != kMarket && building.type != kFarm) runCycle(call.world, call.player, building);
    set["building_set"].append(building.id);
    set[std::to_string(building.id)] = buildingJson(call.world, call.player, building);
  }
  return jsonObject({{"player_building", set}});
}

// Anyone may look at any building: that is how a visitor sees an army flag.
Json::Value showBuilding(const Call& call) {
  const Uuid id = call.form.id("building_id");
  Player& owner = ownerOfBuilding(call.world, call.player, id);
  Building& building = owned(owner.buildings, id);
  // Only an army flag is brought up to date by a look, and on behalf of its owner, who may not be
  // the visitor. Other buildings are shown as they stand.
  if (building.type == kArmyFlag) runCycle(call.world, owner, building);
  return jsonObject({{std::to_string(id).c_str(), buildingJson(call.world, owner, building)}});
}

Json::Value construct(const Call& call) {
  Player& player = call.player;
  // The form sends a kind number, from 1 up to that of the wall, while the rest of the code works
  // with building ids, hence the conversions both ways.
  const int type = tolvar::buildingIdOfKind(call.form.integer("typeid", 1, tolvar::buildingKindOfId(kWall)));
  const auto& kind = call.tables.buildingKind(type);
  require(player.level >= kind.getConstructLv(), Code::LevelTooLow);
  // Strictly less, as the new building is still to be added: with a limit of 2, a player who has 1
  // may build and one who has 2 may not.
  require(std::ranges::count(player.buildings, type, &Building::type) < kind.getBuildingCount(),
          Code::TooManyBuildings);
  spendCoin(player, call.tables.upgradePrice(type, 1));
  // Added before the ground is checked, because standsFree takes a building that already has its
  // position among the player's others.
  const Building& building = addBuilding(call.world, player, type, call.form.integer("position", 0, kLastPosition));
  require(standsFree(call.tables, player, building), Code::GroundTaken);
  return jsonObject({{"building_id", building.id}});
}

// An army flag's members leave one by one, from the back, before the building is removed. The loop
// relies on leaveFlag shortening the list each time.
Json::Value demolish(const Call& call) {
  Building& building = namedBuilding(call);
  require(call.tables.buildingKind(building.type).getIsDemolishable(), Code::FixedBuilding);
  while (!building.members.empty()) leaveFlag(call.world, building, building.members.back().hero);
  removeById(call.player.buildings, building.id);
  return {};
}

// All move before any is checked, so that two may swap places.
Json::Value move(const Call& call) {
  // Pointers into the player's own list; they stay good because the loop changes positions but
  // adds and removes no building.
  std::vector<const Building*> moved;
  for (const auto& [name, value] : call.form.fields()) {
    // Every other field is read as a building's id with its new position as the value, so any
    // further field that is not a building must be skipped here too.
    if (name == "user_id") continue;
    Building& building = owned(call.player.buildings, Form::parseId(name));
    require(call.tables.buildingKind(building.type).getIsEditable(), Code::FixedBuilding);
    building.position = call.form.integer(name, 0, kLastPosition);
    moved.push_back(&building);
  }
  for (const Building* building : moved) require(standsFree(call.tables, call.player, *building), Code::GroundTaken);
  return {};
}

Json::Value upgrade(const Call& call) {
  Player& player = call.player;
  Building& building = namedBuilding(call);
  require(building.level < rules::kMaxBuildingLevel, Code::AtMaximum);
  // The palace has two limits of its own, one from the player's level and one from palaceLimit,
  // and the lower one decides. Other buildings may reach the palace's level but not pass it: with
  // a palace at 5, a farm can go from 4 to 5 but not from 5 to 6.
  if (building.type == kPalace) {
    require(building.level < rules::palaceLimitByPlayerLevel(player.level), Code::LevelTooLow);
    require(building.level < palaceLimit(call.tables, player), Code::GradeTooLow);
  } else {
    require(building.level < palaceLevel(player), Code::PalaceTooLow);
  }
  // Priced by the level being left, so this must come before the level goes up. A market's waiting
  // coin is brought in only afterwards and cannot help to pay.
  spendCoin(player, call.tables.upgradePrice(building.type, building.level));
  // Coin made at the old level is paid at the old rate. Food waits: the game does not read it from this reply.
  if (building.type == kMarket) runCycle(call.world, player, building);
  ++building.level;
  return merged(totalsJson(player), cycleJson(call.tables, building));
}

Json::Value harvest(const Call& call) {
  // The game sends whose city it is harvesting, and only the player's own is accepted.
  require(call.form.id("other_id") == call.player.id, Code::NotFound);
  Json::Value harvested = jsonArray();
  const auto ids = call.form.ids("buildings_id");
  // Bounds the work of one request by the number of buildings the player has.
  require(ids.size() <= call.player.buildings.size(), Code::BadRequest);
  for (Uuid id : ids) {
    Building& building = owned(call.player.buildings, id);
    runCycle(call.world, call.player, building);
    Json::Value json = with(cycleJson(call.tables, building), {{"building_id", id}});
    if (building.type == kTavern || building.type == kAcademy) json = merged(json, offersJson(building));
    if (building.type == kHospital) json = merged(json, wardsJson(call.world, call.player, building));
    harvested.append(json);
  }
  // The totals are read after the loop, so they include everything that was harvested in it.
  return with(totalsJson(call.player), {{"buildings", harvested}});
}

// 5 for the first paid levy of the day, 10 for the second, 15 for the third. Coin and food levies
// share the one count, so paying for either makes both dearer.
int levyPrice(const Player& player) { return kLevyPriceStep * (player.daily.paidLevies + 1); }

Json::Value levyInfo(const Call& call) {
  return jsonObject({{"coin_free", call.player.daily.coinLevies},
                     {"food_free", call.player.daily.foodLevies},
                     {"vip_coin_free", 0},
                     {"vip_food_free", 0},
                     {"need_money", levyPrice(call.player)}});
}

Json::Value levy(const Call& call) {
  Player& player = call.player;
  const int type = tolvar::buildingIdOfKind(call.form.integer("type", 2, 3));
  requiredBuilding(player, type);
  // Only a check that each building named is one of the player's and of the right type. The yield
  // below comes from summedProfit for the type, not from this list.
  for (Uuid id : call.form.ids("building_ids")) ownedBuilding(player, id, type);
  // A reference, so the decrement below lands in the player's daily record. Each type has its own
  // free levies, and these are used up before cash is asked for.
  int& free = type == kMarket ? player.daily.coinLevies : player.daily.foodLevies;
  if (free > 0) {
    --free;
  } else {
    // Paid before the count goes up, so the player is charged the price that levyInfo showed.
    spendCash(player, levyPrice(player));
    ++player.daily.paidLevies;
  }
  earn(type == kMarket ? player.coin : player.food, rules::levyYield(summedProfit(call.tables, player, type)));
  return totalsJson(player);
}

}  // namespace

// Two action names lead to upgrade, so a change there affects both.
GameActions buildingActions() {
  return {
      {"get_player_building", listBuildings},
      {"get_building", showBuilding},
      {"building_constract", construct},
      {"building_destract", demolish},
      {"building_move", move},
      {"upgrade_building_level", upgrade},
      {"change_building_attributes", upgrade},
      {"buildings_harvest", harvest},
      {"get_building_force_info", levyInfo},
      {"building_forced", levy},
  };
}

}  // namespace sandbox
