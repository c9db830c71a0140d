/*
 * Places a city's buildings, finds them and derives its defence. New buildings go through
 * addBuilding, which starts their cycle; addBuildingAnywhere first searches the palace's ground
 * with standsFree. Defence is not stored: it follows from palace level and defending hero, less
 * the damage taken. buildingJson joins the cycle's values with what each type adds.
 */
#include "sandbox/rules/city.h"

#include "data/rules/city_rules.h"
#include "sandbox/rules/cycles.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/hospital.h"
#include "sandbox/rules/offers.h"
#include "sandbox/state/lists.h"

namespace sandbox {
namespace {

// Defence points per unit of effect. The cap of 3000 below is reached at a defence of 15000.
constexpr int kDefencePerEffect = 5;
constexpr int kMaxEffect = 3000;

rules::Footprint footprintOf(const Tables& tables, const Building& building) {
  return rules::Footprint::at(building.position, tables.buildingKind(building.type).getSize());
}

Json::Value memberJson(const FlagMember& member) {
  return jsonObject(
      {{"player_nickname", member.nickname}, {"general_id", member.hero}, {"general_type", member.heroType}});
}

}  // namespace

int palaceLevel(const Player& player) { return known(findBy(player.buildings, &Building::type, kPalace)).level; }

int summedProfit(const Tables& tables, const Player& player, int type) {
  int profit = 0;
  for (const Building& building : player.buildings) {
    if (building.type == type) profit += tables.property(building, "profit");
  }
  return profit;
}

Building& ownedBuilding(Player& player, Uuid id, int type) {
  Building& building = owned(player.buildings, id);
  // An id of the right owner but the wrong type is refused like an unknown one, so callers can
  // rely on the type.
  require(building.type == type, Code::NotFound);
  return building;
}

Building& requiredBuilding(Player& player, int type) {
  Building* building = findBy(player.buildings, &Building::type, type);
  if (!building) throw Refusal(Code::BuildingTooLow);
  return *building;
}

Player& ownerOfBuilding(World& world, Player& first, Uuid id) {
  // Trying the likely owner first saves the search through everyone.
  if (findBy(first.buildings, &Building::id, id)) return first;
  for (Player* player : world.everyone()) {
    if (findBy(player->buildings, &Building::id, id)) return *player;
  }
  throw Refusal(Code::NotFound);
}

bool standsFree(const Tables& tables, const Player& player, const Building& building) {
  const auto footprint = footprintOf(tables, building);
  return rules::buildableGround(palaceLevel(player)).contains(footprint) &&
         std::ranges::none_of(player.buildings, [&](const Building& other) {
           // Skips the building itself by address, so the test serves both one already in the list
           // and a probe outside it. Walls never block a place.
           return &other != &building && other.type != kWall && footprint.overlaps(footprintOf(tables, other));
         });
}

Building& addBuilding(World& world, Player& player, int type, int position, int level) {
  Building& building = player.buildings.emplace_back();
  building.id = world.newId();
  building.type = type;
  building.level = level;
  building.position = position;
  // A new flag has no conquest to rest from.
  building.cycleStart = type == kArmyFlag ? 0 : world.now;
  // runCycle renews offers only once a full cycle has passed, so without this a new tavern or
  // academy would have none until then.
  if (type == kTavern || type == kAcademy) renewOffers(world, player, building);
  return building;
}

Building* addBuildingAnywhere(World& world, Player& player, int type, int level) {
  const auto ground = rules::buildableGround(palaceLevel(player));
  // The probe is never added to the city; it just carries a type and a position into standsFree.
  Building probe;
  probe.type = type;
  // The ground's row is its last one and its column its first: with row 10, column 5 and size 4
  // the search covers rows 7 to 10 and columns 5 to 8. Larger buildings that would stick out are
  // turned down by standsFree.
  for (int row = ground.row - ground.size + 1; row <= ground.row; ++row) {
    for (int column = ground.column; column < ground.column + ground.size; ++column) {
      probe.position = rules::Footprint{column, row}.position();
      if (standsFree(world.tables, player, probe)) return &addBuilding(world, player, type, probe.position, level);
    }
  }
  return nullptr;
}

// The palace level is a parameter, so the limit can also be asked for a level the palace does not
// have.
int defenceLimit(const Player& player, int palace) {
  const Hero& defender = defenderOf(player);
  return rules::cityDefenceLimit(palace, defender.level, tolvar::rarityOfQuality(defender.quality));
}

int defenceOf(const Player& player) {
  // Damage is kept instead of the remaining defence, so a higher limit raises the defence at once.
  // A limit of 4000 with 500 damage leaves 3500, for an effect of 700; damage beyond the limit
  // leaves 0.
  return std::max(0, defenceLimit(player, palaceLevel(player)) - player.defenceDamage);
}

int defenceEffect(const Player& player) { return std::min(defenceOf(player) / kDefencePerEffect, kMaxEffect); }

Json::Value buildingJson(const World& world, const Player& owner, const Building& building) {
  Json::Value json = with(cycleJson(world.tables, building), {{"id", building.id},
                                                              {"type", tolvar::buildingKindOfId(building.type)},
                                                              {"level", building.level},
                                                              {"position", building.position}});
  switch (building.type) {
    case kPalace:
      json["general_id"] = defenderOf(owner).id;
      break;
    case kTavern:
      json["general_set"] = jsonList(building.offers);
      // Each offered hero also appears as a member named after its number, beside the list itself.
      for (int hero : building.offers) json[std::to_string(hero)] = 1;
      break;
    case kAcademy:
      json["skill_list"] = jsonList(building.offers);
      break;
    case kArmyFlag:
      json["join_time"] = building.cycleStart;
      json["battlearray_set"] = jsonList(building.members, memberJson);
      break;
    case kHospital:
      json["soldier_set"] = jsonArray();
      // Each group is stored under its type, and soldier_set lists those types, so a reader can
      // find the groups.
      for (const Json::Value& group : woundedJson(world, owner, building)) {
        json["soldier_set"].append(group["type"]);
        json[group["type"].asString()] = group;
      }
      break;
  }
  return json;
}

}  // namespace sandbox
