// Wearing, strengthening and refining equipment.

#include "data/item_state.h"
#include "net/exchange.h"
#include "net/parsers/hero_parser.h"

namespace tolvar {

using engine::Dictionary;

namespace {

// Moves equipment between the bag and the heroes, raises its strengthening level and passes
// refinement requests on. A cached piece sits either in the bag, cache.equipment, keyed by its
// uuid, or in a hero's worn map, keyed by slot type. The helpers here hide that difference, and
// the wearing requests move pieces between the two maps only after a successful post. The
// refinement requests build their action with forgeAction and leave both maps alone, reporting
// just a code or the reply as a dictionary.
Dictionary* wornBy(ServerCache& cache, int heroId) {
  HeroState* hero = cache.hero(heroId);
  return hero ? hero->getMapEquipmentState() : nullptr;
}

// Returns the piece in slot type to the bag and does nothing if the slot is empty. The piece
// enters the bag before it leaves the worn map, so at least one dictionary holds it throughout.
void takeOff(ServerCache& cache, Dictionary& worn, int type) {
  auto* piece = worn.get<EquipmentState>(type);
  if (!piece) return;
  cache.equipment->set(piece->getUuid(), piece);
  worn.remove(type);
}

/// Finds a piece on a hero or, for the hero 0, in the bag.
EquipmentState* locatePiece(ServerCache& cache, int equipmentId, int heroId) {
  if (heroId == 0) return cache.equipment->get<EquipmentState>(equipmentId);
  if (Dictionary* worn = wornBy(cache, heroId)) {
    // The worn map is keyed by slot type, not by uuid, so finding a piece by its id takes a scan
    // over all slots.
    for (auto* piece : worn->all<EquipmentState>()) {
      if (piece->getUuid() == equipmentId) return piece;
    }
  }
  return nullptr;
}

// Uses up one item of a stack. A count of 3 becomes 2, while a count of 1 removes the whole entry,
// so no stack with a count of 0 stays behind.
void spendOne(Dictionary& treasures, int stackId) {
  auto* stack = treasures.get<TreasureState>(stackId);
  if (stack && stack->getCount() > 1) return stack->setCount(stack->getCount() - 1);
  treasures.remove(stackId);
}

// Shared by the five refinement requests, so that they all address the player in the same way.
ServerAction forgeAction(const char* name) { return gameAction(name).withUserAsPlayer(); }

}  // namespace

struct PutEquipmentParams : RequestParams<PutEquipmentParams, In<int, int, int>, Out<>> {};

int GameState::doPutEquipment(int heroId, int equipmentId, int type, Target target, CodeCallback callback) {
  return start(doPutEquipmentImpl, heroId, equipmentId, type, target, callback);
}

void GameState::doPutEquipmentImpl(PutEquipmentParams* params) {
  Exchange exchange(params, gameAction("put_equipment"));
  const auto& [heroId, equipmentId, type] = params->args;
  if (exchange.post({{"general_id", uuid(heroId)}, {"type", type}, {"equipment_id", uuid(equipmentId)}})) {
    ServerCache& cache = exchange.cache();
    Dictionary* worn = wornBy(cache, heroId);
    // Hero 0 limits the search to the bag. A piece that another hero wears is not found, and the
    // cache then stays as it is.
    EquipmentState* piece = locatePiece(cache, equipmentId, 0);
    // Both must be present before anything moves. Emptying the slot without having the new piece
    // would leave the hero bare in the cache.
    if (worn && piece) {
      // The old piece has to go back to the bag first, because setting the new one under the same
      // type would replace it and it would be in neither map.
      takeOff(cache, *worn, type);
      worn->set(type, piece);
      cache.equipment->remove(equipmentId);
    }
  }
  exchange.finish();
}

struct RemoveEquipmentParams : RequestParams<RemoveEquipmentParams, In<int, int>, Out<>> {};

int GameState::doRemoveEquipment(int heroId, int type, Target target, CodeCallback callback) {
  return start(doRemoveEquipmentImpl, heroId, type, target, callback);
}

void GameState::doRemoveEquipmentImpl(RemoveEquipmentParams* params) {
  Exchange exchange(params, gameAction("remove_equipment"));
  const auto& [heroId, type] = params->args;
  if (exchange.post({{"general_id", uuid(heroId)}, {"type", type}})) {
    // No piece id is needed, as the slot type alone identifies what is worn. An uncached hero or
    // an empty slot leaves the cache unchanged.
    if (Dictionary* worn = wornBy(exchange.cache(), heroId)) takeOff(exchange.cache(), *worn, type);
  }
  exchange.finish();
}

struct StrengthenEquipmentParams : RequestParams<StrengthenEquipmentParams, In<int, int>, Out<>> {};

int GameState::doStrengthenEquipment(int equipmentId, int heroId, Target target, CodeCallback callback) {
  return start(doStrengthenEquipmentImpl, equipmentId, heroId, target, callback);
}

// Only the piece's id is sent; heroId merely tells locatePiece where to look in the cache, with 0
// for the bag. The level in the reply replaces the old one rather than being added to it, and the
// coin is updated on success as well as on a refusal that carries a balance.
void GameState::doStrengthenEquipmentImpl(StrengthenEquipmentParams* params) {
  Exchange exchange(params, gameAction("strengthen_equipment"));
  const auto& [equipmentId, heroId] = params->args;
  if (exchange.post({{"item_id", uuid(equipmentId)}})) {
    if (auto* piece = locatePiece(exchange.cache(), equipmentId, heroId))
      piece->setStrengthen(exchange.reply().int32("strengthen_level"));
    exchange.store({kCoin});
  } else if (exchange.code() != result::kFailed && exchange.reply().has("coin")) {
    // A failed roll is paid for all the same; a refusal without the balance leaves the cached one alone.
    exchange.player().setCoin(exchange.reply().int32("coin"));
  }
  exchange.finish();
}

struct GetEquipInheritLevelParams : RequestParams<GetEquipInheritLevelParams, In<int, int, int, int>, Out<>> {};

int GameState::doGetEquipInheritLevel(int stoneId, int sourceId, int destinationId, int heroId, Target target,
                                      CodeCallback callback) {
  return start(doGetEquipInheritLevelImpl, stoneId, sourceId, destinationId, heroId, target, callback);
}

// Transfers a level despite the Get in its name: the source piece and one stone are used up, and
// the destination takes the level from the reply. heroId describes the whereabouts of the
// destination only; the source is removed from the bag.
void GameState::doGetEquipInheritLevelImpl(GetEquipInheritLevelParams* params) {
  Exchange exchange(params, gameAction("inherit_equipment"));
  const auto& [stoneId, sourceId, destinationId, heroId] = params->args;
  if (exchange.post(
          {{"stone_id", uuid(stoneId)}, {"src_equip_id", uuid(sourceId)}, {"dst_equip_id", uuid(destinationId)}})) {
    ServerCache& cache = exchange.cache();
    cache.equipment->remove(sourceId);
    spendOne(*cache.treasures, stoneId);
    if (auto* piece = locatePiece(cache, destinationId, heroId)) piece->setStrengthen(exchange.reply().int32("level"));
    // The number of free places is taken from the reply instead of being worked out from the
    // removals above, since spending a stone may or may not end its stack.
    exchange.store({kFreeBagPlaces});
  }
  exchange.finish();
}

struct RefineEquipmentParams : RequestParams<RefineEquipmentParams, In<int, int, int>, Out<>> {};

int GameState::doRefineEquipment(int playerId, int stateId, int equipmentId, Target target, CodeCallback callback) {
  return start(doRefineEquipmentImpl, playerId, stateId, equipmentId, target, callback);
}

void GameState::doRefineEquipmentImpl(RefineEquipmentParams* params) {
  const auto& [playerId, stateId, equipmentId] = params->args;
  // The equipment id travels as prop_id, here and in doRefinementAccelerateImpl, whereas
  // strengthening sends it as item_id.
  postAndReport(params, forgeAction("refine_equipment"), {{"state_id", stateId}, {"prop_id", uuid(equipmentId)}});
}

struct RefinementAccelerateParams : RequestParams<RefinementAccelerateParams, In<int, int, int>, Out<Dictionary*>> {};

int GameState::doRefinementAccelerate(int playerId, int stateId, int equipmentId, Target target,
                                      WholeReplyCallback callback) {
  return start(doRefinementAccelerateImpl, playerId, stateId, equipmentId, target, callback);
}

void GameState::doRefinementAccelerateImpl(RefinementAccelerateParams* params) {
  Exchange exchange(params, forgeAction("refinement_accelerate"));
  const auto& [playerId, stateId, equipmentId] = params->args;
  exchange.post({{"state_id", stateId}, {"prop_id", uuid(equipmentId)}});
  // The callback gets the entire accepted reply as a dictionary, so its keys are the server's own
  // field names.
  exchange.finish(jsonObjectToDictionary(exchange.accepted()));
}

struct GetRefinementInfoParams : RequestParams<GetRefinementInfoParams, In<int, int>, Out<Dictionary*>> {};

int GameState::doGetRefinementInfo(int playerId, int stateId, Target target, WholeReplyCallback callback) {
  return start(doGetRefinementInfoImpl, playerId, stateId, target, callback);
}

void GameState::doGetRefinementInfoImpl(GetRefinementInfoParams* params) {
  Exchange exchange(params, forgeAction("get_refinement_info"));
  const auto& [playerId, stateId] = params->args;
  exchange.post({{"state_id", stateId}});
  exchange.finish(jsonObjectToDictionary(exchange.accepted()));
}

struct CancelRefinementParams : RequestParams<CancelRefinementParams, In<int, int>, Out<>> {};

int GameState::doCancelRefinement(int playerId, int stateId, Target target, CodeCallback callback) {
  return start(doCancelRefinementImpl, playerId, stateId, target, callback);
}

void GameState::doCancelRefinementImpl(CancelRefinementParams* params) {
  const auto& [playerId, stateId] = params->args;
  postAndReport(params, forgeAction("cancel_refinement"), {{"state_id", stateId}});
}

struct CompleteRefinementParams : RequestParams<CompleteRefinementParams, In<int, int>, Out<Dictionary*>> {};

int GameState::doCompleteRefinement(int playerId, int stateId, Target target, WholeReplyCallback callback) {
  return start(doCompleteRefinementImpl, playerId, stateId, target, callback);
}

// Unlike the other two requests with a WholeReplyCallback, this one does not go through accepted()
// but decides by the code. The callback must therefore be ready for null as well as for a
// dictionary that describes a refusal.
void GameState::doCompleteRefinementImpl(CompleteRefinementParams* params) {
  Exchange exchange(params, forgeAction("complete_refinement"));
  const auto& [playerId, stateId] = params->args;
  exchange.post({{"state_id", stateId}});
  // A refusal hands its reply on; a reply without a code is no reply.
  exchange.finish(exchange.code() == result::kFailed ? nullptr : jsonObjectToDictionary(exchange.reply()));
}

}  // namespace tolvar
