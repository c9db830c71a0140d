/*
 * Fills building records from server replies: the whole record, the first properties of a new
 * building, and the changes that a harvest brings. Each of these entry points branches on the
 * building's id, so the record must have been initialised before seedProperties or applyHarvest
 * runs. Most kinds with extra properties share one timer, kBeginTime and kCd, while tavern and
 * academy offers live in shared lists that are changed in place. The injured soldiers and heroes
 * are kept in dictionaries that the caller passes in, and the hospital is handed pointers to them.
 */
#include "net/parsers/building_parser.h"

#include <algorithm>

#include "data/hero_state.h"
#include "data/soldier_state.h"

namespace tolvar {

using namespace building_property;

namespace {

// Two of an army flag's states.
constexpr int kFlagJoining = 1;
// The state in which seedProperties starts a new flag.
constexpr int kFlagIdle = 2;

// The code holds both type and rank, and the whole code is the key, so two ranks of one soldier
// type are separate entries.
void addInjuredSoldiers(engine::Dictionary& injured, int soldierCode, Json json) {
  const auto soldiers = engine::makeRetained<InjureSoldierState>();
  soldiers->initWithParams(soldierTypeOfCode(soldierCode), soldierRankOfCode(soldierCode), json.int32("num"),
                           json.low32("begin_time"), json.int32("cd"), json.int32("treat_price"));
  injured.set(soldierCode, soldiers);
}

// Fills in only identity, type, level, current hp and the phy and equipment values passed below.
// The other numbers are zero, so the record can't stand in for a fully read hero.
void addInjuredHero(engine::Dictionary& injured, Json json) {
  const auto hero = engine::makeRetained<HeroState>();
  hero->initWithParams(json.id("general_id"), json.int32("type"), json.int32("level"), /*exp=*/0,
                       json.int32("current_hp"), /*sp=*/0, 0, 0, json.int32("phy"), /*lead=*/0, 0, 0, 0, {}, nullptr,
                       false, 0, 0, json.int32("equip_phy"), /*equipmentLead=*/0, 0, 0, 0, 0, json.int32("equip_hp"),
                       0);
  injured.set(hero->getUuid(), hero);
}

}  // namespace

/// A list that exists is refilled in place, for those who hold it; a new one needs the reply to have the array.
template <class List>
void MutableBuildingState::readList(Property<std::shared_ptr<List>> property, Json array, List entries) {
  // Assigning through the pointer lets everyone who shares the list see the new entries. This
  // branch doesn't look at `array`, so an empty `entries` empties the list.
  if (const auto list = get(property)) {
    *list = std::move(entries);
  } else if (array.isArray()) {
    set(property, std::make_shared<List>(std::move(entries)));
  }
}

void MutableBuildingState::setStateFromJson(Json json, engine::Dictionary* injuredSoldiers) {
  if (!json.isObject()) return;
  // Comes before the switch, which works on the building id derived here from the reply's "type".
  initWithParams(json.id("id", 0), buildingIdOfKind(json.int32("type")), json.int32("level"), json.int32("position"));
  switch (id_) {
    case building_id::kPalace:
      return set(kHeroId, json.id("general_id", 1));
    case building_id::kMarket:
    case building_id::kFarm:
      return setTimerFromJson(json);
    case building_id::kTavern:
      return readTavern(json);
    case building_id::kAcademy:
      setTimerFromJson(json);
      return readList(kSkillIdList, json["skill_list"], json.ints("skill_list"));
    case building_id::kArmyFlag:
      return readArmyFlag(json);
    case building_id::kHospital:
      // Without a dictionary the injured are skipped, so reading someone else's hospital leaves
      // the player's own list alone.
      if (injuredSoldiers) readHospital(json, *injuredSoldiers);
      return;
    default:
      return;
  }
}

void MutableBuildingState::readTavern(Json json) {
  setTimerFromJson(json);
  TavernOffers offers;
  // A pair of hero type 12 and count 3 becomes the offer {12, 3}.
  for (const auto& [heroType, count] : json.set("general_set")) offers.emplace_back(heroType.int32(), count.int32());
  readList(kGeneralIdList, json["general_set"], std::move(offers));
}

void MutableBuildingState::readArmyFlag(Json json) {
  setConquestFromJson(json);
  // Must follow setConquestFromJson, which has just stored the state tested here and a
  // "begin_time" that this replaces. kCd stays as read.
  if (get(kState) == kFlagJoining) set(kBeginTime, json.low32("join_time"));
  // Without the array the players read earlier stay. With it a new list is made, unlike in
  // readList, so holders of the old one keep the old players.
  if (!json["battlearray_set"].isArray()) return;
  const auto players = std::make_shared<ArmyFlagPlayers>();
  for (const Json player : json.items("battlearray_set")) {
    players->push_back({player.text("player_nickname"), player.id("general_id"), player.int32("general_type")});
  }
  set(kVecPlayerInfo, players);
}

void MutableBuildingState::readHospital(Json json, engine::Dictionary& injuredSoldiers) {
  // Clearing comes before any look at the reply, so one without "soldier_set" leaves the
  // dictionary empty. The property is attached only if the array was there.
  injuredSoldiers.clear();
  for (const auto& [code, soldiers] : json.set("soldier_set"))
    addInjuredSoldiers(injuredSoldiers, code.int32(), soldiers);
  if (json["soldier_set"].isArray()) setExtralProperties(kInjureSoldierList.name, &injuredSoldiers);
}

void MutableBuildingState::seedProperties() {
  // offerHeroes and offerBooks do nothing without a list, so a new tavern or academy needs an
  // empty one before its first harvest.
  if (id_ == building_id::kTavern) {
    set(kGeneralIdList, std::make_shared<TavernOffers>());
  } else if (id_ == building_id::kAcademy) {
    set(kSkillIdList, std::make_shared<AcademyOffers>());
  } else if (id_ == building_id::kArmyFlag) {
    set(kState, kFlagIdle);
  } else if (!isProducer()) {
    // The remaining kinds, such as palace and hospital, get no properties here, not even a timer.
    return;
  }
  // An empty Json has neither timer member, but both properties get set, so they exist from the
  // start.
  setTimerFromJson({});
}

// The two dictionaries are touched only for a hospital. A kind without a branch here ignores the
// reply.
void MutableBuildingState::applyHarvest(Json harvest, engine::Dictionary& injuredSoldiers,
                                        engine::Dictionary& injuredHeroes) {
  if (isProducer()) {
    setTimerFromJson(harvest);
  } else if (id_ == building_id::kTavern) {
    setTimerFromJson(harvest);
    // A harvest lists bare hero types, whereas the full record pairs each with a count.
    offerHeroes(harvest.ints("generals"));
  } else if (id_ == building_id::kAcademy) {
    setTimerFromJson(harvest);
    offerBooks(harvest.ints("skillbooks", "treasure_id"));
  } else if (id_ == building_id::kArmyFlag) {
    setConquestFromJson(harvest);
  } else if (id_ == building_id::kHospital) {
    harvestHospital(harvest, injuredSoldiers, injuredHeroes);
  }
}

void MutableBuildingState::harvestHospital(Json harvest, engine::Dictionary& injuredSoldiers,
                                           engine::Dictionary& injuredHeroes) {
  // Both dictionaries are emptied whatever the reply holds, so those who are no longer injured
  // don't linger.
  injuredSoldiers.clear();
  injuredHeroes.clear();
  // Here the soldier code is the member "type" of each entry; in the full record that readHospital
  // takes, it is the key.
  for (const Json soldiers : harvest.items("soldier_set"))
    addInjuredSoldiers(injuredSoldiers, soldiers.int32("type"), soldiers);
  for (const Json hero : harvest.items("general_set")) addInjuredHero(injuredHeroes, hero);
  setExtralProperties(kInjureSoldierList.name, &injuredSoldiers);
  setExtralProperties(kInjureHeroList.name, &injuredHeroes);
  setExtralProperties(kGeneralTreatPrice.name, harvest.int32("treat_price"));
  setExtralProperties(kSoldierMaxLevel.name, harvest.int32("soldier_max_level"));
}

// Writes both properties on each call, so a reply without these members doesn't keep the old
// timer.
void MutableBuildingState::setTimerFromJson(Json json) {
  set(kBeginTime, json.low32("begin_time"));
  set(kCd, json.int32("cd"));
}

void MutableBuildingState::setConquestFromJson(Json json) {
  setTimerFromJson(json);
  set(kState, json.int32("state"));
}

void MutableBuildingState::offerHeroes(const std::vector<int>& heroTypes) {
  const auto offers = get(kGeneralIdList);
  if (!offers) return;
  offers->clear();
  // Each hero counts once, so types 11 and 11 give two offers {11, 1} and not one {11, 2}.
  for (const int heroType : heroTypes) offers->emplace_back(heroType, 1);
}

void MutableBuildingState::offerBooks(const std::vector<int>& treasureIds) {
  // Copies into the shared list and keeps the pointer, so holders of the list see the new books.
  if (const auto offers = get(kSkillIdList)) *offers = treasureIds;
}

void MutableBuildingState::withdrawHero(int heroType) {
  const auto offers = get(kGeneralIdList);
  if (!offers) return;
  // Matches on the hero type alone and removes the first such offer with its count. A type that
  // isn't on offer changes nothing.
  const auto offer = std::ranges::find(*offers, heroType, &TavernOffers::value_type::first);
  if (offer != offers->end()) offers->erase(offer);
}

void MutableBuildingState::withdrawBook(int treasureId) {
  const auto offers = get(kSkillIdList);
  if (!offers) return;
  const auto offer = std::ranges::find(*offers, treasureId);
  if (offer != offers->end()) offers->erase(offer);
}

}  // namespace tolvar
