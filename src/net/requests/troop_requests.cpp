// Soldiers, and the tavern, academy and hospital.

#include "net/exchange.h"
#include "net/parsers/building_parser.h"

namespace tolvar {

namespace {

// Uses up one free refresh for the tavern or the academy: 3 becomes 2 and 1 becomes 0, while 0
// stays 0, so a refresh made without a free one never pushes the count below zero.
int afterFreeRefresh(int freeRefreshes) { return freeRefreshes > 0 ? freeRefreshes - 1 : freeRefreshes; }

}  // namespace

struct TrainingSoldierParams : RequestParams<TrainingSoldierParams, In<int, int>, Out<int>> {};

int GameState::doTrainingSoldier(int soldierCode, int count, Target target, TrainingSoldierParams::Callback callback) {
  return start(doTrainingSoldierImpl, soldierCode, count, target, callback);
}

// The reply's coins go two ways: store() takes them over for the client's copy, and the callback
// gets "coin" as its argument. The soldier counts are not touched here; doAddSoldierImpl() raises
// them.
void GameState::doTrainingSoldierImpl(TrainingSoldierParams* params) {
  Exchange exchange(params, gameAction("training_soldier"));
  const auto& [soldierCode, count] = params->args;
  exchange.post({{"type", soldierCode}, {"num", count}});
  exchange.store({kCoin});
  exchange.finish(exchange.accepted().int32("coin"));
}

struct AddSoldierParams : RequestParams<AddSoldierParams, In<int, int>, Out<>> {};

int GameState::doAddSoldier(int soldierCode, int count, Target target, CodeCallback callback) {
  return start(doAddSoldierImpl, soldierCode, count, target, callback);
}

void GameState::doAddSoldierImpl(AddSoldierParams* params) {
  Exchange exchange(params, gameAction("add_soldier"));
  const auto& [soldierCode, count] = params->args;
  if (exchange.post({{"type", soldierCode}, {"num", count}})) {
    // The count per code is worked out on the client: 40 soldiers and 5 new ones give 45, and a
    // code not yet in the map starts from 0. Only an accepted request gets here, so a refusal
    // leaves the reserve as it was.
    int& reserve = exchange.cache().soldierCounts[soldierCode];
    reserve = plus(reserve, count);
    exchange.store({kCoin, kSoldierCount});
  }
  exchange.finish();
}

struct LoadInfoPlayerSoldierListParams : RequestParams<LoadInfoPlayerSoldierListParams, In<>, Out<SoldierCounts*>> {};

int GameState::doLoadInfoPlayerSoldierList(Target target, LoadInfoPlayerSoldierListParams::Callback callback) {
  return start(doLoadInfoPlayerSoldierListImpl, target, callback);
}

void GameState::doLoadInfoPlayerSoldierListImpl(LoadInfoPlayerSoldierListParams* params) {
  Exchange exchange(params, gameAction("get_player_soldier"));
  SoldierCounts& soldiers = exchange.cache().soldierCounts;
  if (exchange.post()) {
    // Cleared only once a reply was accepted, so after a failure the callback still gets the last
    // known counts. The clearing is needed: emplace() does not overwrite an existing code, and
    // codes that are gone from the reply would otherwise linger.
    soldiers.clear();
    for (const auto& [code, count] : exchange.reply()["player_soldier"].set("soldier_set")) {
      soldiers.emplace(code.int32(), count.int32());
    }
  }
  exchange.finish(exchange.handed(soldiers));
}

struct setBuildingHeroParams : RequestParams<setBuildingHeroParams, In<int, int, int>, Out<>> {};

int GameState::doSetBuildingHero(int playerId, int buildingId, int heroId, Target target, CodeCallback callback) {
  return start(doSetBuildingHeroImpl, playerId, buildingId, heroId, target, callback);
}

// Both the building and the hero go out as server uuids. No player values are listed for storing
// and the cached building is not changed here, so the callback's code is the only result this
// method arranges.
void GameState::doSetBuildingHeroImpl(setBuildingHeroParams* params) {
  const auto& [playerId, buildingId, heroId] = params->args;
  postAndReport(params, gameAction("building_general"),
                {{"building_id", uuid(buildingId)}, {"general_id", uuid(heroId)}});
}

struct TavernRefreshParams : RequestParams<TavernRefreshParams, In<int>, Out<>> {};

int GameState::doTavernRefresh(int tavernId, Target target, CodeCallback callback) {
  return start(doTavernRefreshImpl, tavernId, target, callback);
}

// Replaces the tavern's offer with the hero types in "generals". The cash is taken from the reply,
// but the free refreshes are counted down on the client, so this has to stay inside the accepted
// branch.
void GameState::doTavernRefreshImpl(TavernRefreshParams* params) {
  Exchange exchange(params, gameAction("tavern_refresh"));
  const auto& [tavernId] = params->args;
  if (exchange.post({{"building_id", uuid(tavernId)}})) {
    // A tavern that is not in the cache only misses its new offer; the cash and the refresh count
    // are still brought up to date.
    if (auto* tavern = exchange.cache().building(tavernId)) tavern->offerHeroes(exchange.reply().ints("generals"));
    exchange.store({kCash});
    exchange.player().setRefreshHeroCount(afterFreeRefresh(exchange.player().getRefreshHeroCount()));
  }
  exchange.finish();
}

struct AddHeroParams : RequestParams<AddHeroParams, In<int, int>, Out<>> {};

int GameState::doAddHero(int heroType, int tavernId, Target target, CodeCallback callback) {
  return start(doAddHeroImpl, heroType, tavernId, target, callback);
}

// The hero type is sent as a plain number, since it names a kind and not one hero with a uuid. On
// success the count rises by one and the type leaves the tavern's offer, so that it is not shown
// as available again. The new hero is not entered in cache().heroes here.
void GameState::doAddHeroImpl(AddHeroParams* params) {
  Exchange exchange(params, gameAction("add_general"));
  const auto& [heroType, tavernId] = params->args;
  if (exchange.post({{"building_id", uuid(tavernId)}, {"type", heroType}})) {
    exchange.player().setHeroCount(plus(exchange.player().getHeroCount(), 1));
    if (auto* tavern = exchange.cache().building(tavernId)) tavern->withdrawHero(heroType);
    exchange.store({kCoin});
  }
  exchange.finish();
}

struct DelHeroParams : RequestParams<DelHeroParams, In<int>, Out<>> {};

int GameState::doDelHero(int heroId, Target target, CodeCallback callback) {
  return start(doDelHeroImpl, heroId, target, callback);
}

// Undoes both traces of a hero: the player's count and the entry in cache().heroes. The two have
// to change together, and only after the server agreed. The server is told the uuid, while the
// cache is searched by the client id.
void GameState::doDelHeroImpl(DelHeroParams* params) {
  Exchange exchange(params, gameAction("del_general"));
  const auto& [heroId] = params->args;
  if (exchange.post({{"general_id", uuid(heroId)}})) {
    exchange.player().setHeroCount(minus(exchange.player().getHeroCount(), 1));
    exchange.cache().heroes->remove(heroId);
    exchange.store({kPureSpirit});
  }
  exchange.finish();
}

struct AcademyRefreshParams : RequestParams<AcademyRefreshParams, In<int>, Out<>> {};

int GameState::doAcademyRefresh(int academyId, Target target, CodeCallback callback) {
  return start(doAcademyRefreshImpl, academyId, target, callback);
}

// Works as doTavernRefreshImpl() does, with its own counter of free refreshes. The reply differs
// in shape: "skillbooks" holds objects, from which "treasure_id" is picked, where "generals" is a
// plain list of numbers.
void GameState::doAcademyRefreshImpl(AcademyRefreshParams* params) {
  Exchange exchange(params, gameAction("college_refresh"));
  const auto& [academyId] = params->args;
  if (exchange.post({{"building_id", uuid(academyId)}})) {
    if (auto* academy = exchange.cache().building(academyId))
      academy->offerBooks(exchange.reply().ints("skillbooks", "treasure_id"));
    exchange.store({kCash});
    exchange.player().setRefreshBookCount(afterFreeRefresh(exchange.player().getRefreshBookCount()));
  }
  exchange.finish();
}

struct BuySkillBookParams : RequestParams<BuySkillBookParams, In<int, int>, Out<>> {};

int GameState::doBuySkillBook(int academyId, int treasureId, Target target, CodeCallback callback) {
  return start(doBuySkillBookImpl, academyId, treasureId, target, callback);
}

// The treasure id goes out without uuid(), in the form in which doAcademyRefreshImpl() read it
// from the reply. The same number then takes the book out of the academy's offer, if the academy
// is in the cache.
void GameState::doBuySkillBookImpl(BuySkillBookParams* params) {
  Exchange exchange(params, gameAction("buy_skill_book_from_college"));
  const auto& [academyId, treasureId] = params->args;
  if (exchange.post({{"treasure_id", treasureId}, {"building_id", uuid(academyId)}})) {
    if (auto* academy = exchange.cache().building(academyId)) academy->withdrawBook(treasureId);
    exchange.store({kCoin});
  }
  exchange.finish();
}

struct TreatSoldiersParams : RequestParams<TreatSoldiersParams, In<int, std::vector<int>>, Out<>> {};

int GameState::doTreatSoldiers(int hospitalId, Ints soldierCodes, Target target, CodeCallback callback) {
  return start(doTreatSoldiersImpl, hospitalId, soldierCodes, target, callback);
}

// Soldiers are named by code, so the list is sent as plain numbers: codes 3 and 7 become "3,7".
// The same codes are the keys of injuredSoldiers, which lets one list serve both the request and
// the removal.
void GameState::doTreatSoldiersImpl(TreatSoldiersParams* params) {
  Exchange exchange(params, gameAction("treat_soldiers"));
  const auto& [hospitalId, soldierCodes] = params->args;
  if (exchange.post({{"building_id", uuid(hospitalId)}, {"soldier_keys", joinNumbers(soldierCodes)}})) {
    // The building is looked up only as a test: with an unknown hospital the injured stay listed,
    // though coins and soldier count are still stored.
    if (exchange.cache().building(hospitalId)) removeAll(*exchange.cache().injuredSoldiers, soldierCodes);
    exchange.store({kCoin, kSoldierCount});
  }
  exchange.finish();
}

struct TreatHeroParams : RequestParams<TreatHeroParams, In<int, std::vector<int>>, Out<>> {};

int GameState::doTreatHero(int hospitalId, Ints heroIds, Target target, CodeCallback callback) {
  return start(doTreatHeroImpl, hospitalId, heroIds, target, callback);
}

// Differs from doTreatSoldiersImpl() in its ids: heroes are individuals, so the request carries
// their uuids, while the removal from injuredHeroes needs the untranslated client ids. The soldier
// count is not stored, as no soldiers are treated.
void GameState::doTreatHeroImpl(TreatHeroParams* params) {
  Exchange exchange(params, gameAction("treat_generals"));
  const auto& [hospitalId, heroIds] = params->args;
  if (exchange.post({{"building_id", uuid(hospitalId)}, {"general_keys", joinUuids(heroIds)}})) {
    if (exchange.cache().building(hospitalId)) removeAll(*exchange.cache().injuredHeroes, heroIds);
    exchange.store({kCoin});
  }
  exchange.finish();
}

struct LoadInfoPlayerHospitalSoldierParams : RequestParams<LoadInfoPlayerHospitalSoldierParams, In<int>, Out<>> {};

int GameState::doLoadInfoPlayerHospitalSoldier(int hospitalId, Target target, CodeCallback callback) {
  return start(doLoadInfoPlayerHospitalSoldierImpl, hospitalId, target, callback);
}

// Sends no "player_id"; the hospital's uuid alone says whose soldiers are meant. The callback has
// no argument for soldiers, and nothing is written to injuredSoldiers here.
void GameState::doLoadInfoPlayerHospitalSoldierImpl(LoadInfoPlayerHospitalSoldierParams* params) {
  const auto& [hospitalId] = params->args;
  postAndReport(params, gameAction("get_player_hospital_soldier").withoutPlayer(), {{"building_id", uuid(hospitalId)}});
}

}  // namespace tolvar
