// Wearing and strengthening equipment, and refining it in the furnace of a state.
#include "data/rules/item_rules.h"
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/items.h"
#include "sandbox/rules/states.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

using tolvar::rules::StrengthenFactors;
using tolvar::treasure_id::kShiftStone;
using tolvar::treasure_id::kSteel;

// Moves equipment between the bag and the heroes, raises its level and refines it into the next
// piece of its line. A piece is in one place at a time: player.pieces, a hero's worn list or a
// refinement. Refinements are kept by state, one for each, and hold the piece from refineEquipment
// until it is cancelled or completed. Refining takes only time; accelerateRefinement is where
// steel and cash are spent. Whoever puts a piece back into the bag checks for a free slot first,
// except putEquipment, which swaps.
constexpr int kWeapon = 1;
constexpr int kMount = 4;
constexpr int kFinished = 100;
constexpr int kHighestRank = 6;

// The level is not among the factors; callers pass it separately.
StrengthenFactors factorsOf(const Tables& tables, const Piece& piece) {
  const auto& info = tables.equipment(piece.type);
  return StrengthenFactors::of(tables->getParameterFile(), info.getUseLv(), info.getEquipmentType(), info.getRank());
}

Json::Value putEquipment(const Call& call) {
  Hero& hero = call.hero();
  const int slot = call.form.integer("type", kWeapon, kMount);
  const Uuid id = call.form.id("equipment_id");
  // A copy, because the entry in the bag is removed before the piece is put on.
  const Piece piece = owned(call.player.pieces, id);
  require(call.tables.equipment(piece.type).getEquipmentType() == slot, Code::BadRequest);
  // Removed before the old piece comes back, so the bag never grows and needs no check for a free
  // slot.
  removeById(call.player.pieces, id);
  for (auto worn = hero.worn.begin(); worn != hero.worn.end(); ++worn) {
    if (call.tables.equipment(worn->type).getEquipmentType() != slot) continue;
    call.player.pieces.push_back(*worn);
    hero.worn.erase(worn);
    // Erasing makes the iterator invalid, so the loop has to end here; one piece to a slot is
    // enough to look for.
    break;
  }
  hero.worn.push_back(piece);
  return {};
}

Json::Value removeEquipment(const Call& call) {
  Hero& hero = call.hero();
  const int slot = call.form.integer("type", kWeapon, kMount);
  const auto worn = std::ranges::find_if(
      hero.worn, [&](const Piece& piece) { return call.tables.equipment(piece.type).getEquipmentType() == slot; });
  require(worn != hero.worn.end(), Code::NotFound);
  // Unlike a swap, this adds a piece to the bag.
  require(freeSlots(call.player) > 0, Code::BagFull);
  call.player.pieces.push_back(*worn);
  hero.worn.erase(worn);
  return {};
}

// The roll decides; a failed one is paid for all the same.
Json::Value strengthenEquipment(const Call& call) {
  Piece& piece = anyPiece(call.player, call.form.id("item_id"));
  // Price and chance both go by the level before the rise: a step from 3 to 4 is paid and rolled
  // at 3.
  require(piece.level < call.tables.equipment(piece.type).getStrengthenCount(), Code::AtMaximum);
  spendCoin(call.player, tolvar::rules::strengthenCost(factorsOf(call.tables, piece), piece.level));
  const bool success = call.world.roll(1, tolvar::rules::kFullChance) <= tolvar::rules::strengthenChance(piece.level);
  if (!success) return keptWithCode(jsonObject({{"coin", call.player.coin}}), Code::StrengthenFailed);
  ++piece.level;
  return jsonObject({{"strengthen_level", piece.level}, {"coin", call.player.coin}});
}

Json::Value inheritEquipment(const Call& call) {
  Player& player = call.player;
  const Stack& stone = owned(player.stacks, call.form.id("stone_id"));
  require(stone.type == kShiftStone, Code::NoShiftStone);
  const Uuid sourceId = call.form.id("src_equip_id");
  const Piece source = owned(player.pieces, sourceId);
  Piece& destination = anyPiece(player, call.form.id("dst_equip_id"));
  // Only a strengthened piece can give its level, and only a piece that was never strengthened can
  // take one.
  require(source.level > 0 && destination.level == 0 && destination.id != source.id, Code::BadRequest);
  destination.level =
      tolvar::rules::shiftLevel(factorsOf(call.tables, source), source.level, factorsOf(call.tables, destination),
                                call.tables.equipment(destination.type).getStrengthenCount());
  takeOne(player, stone.id);
  removeById(player.pieces, sourceId);
  return jsonObject({{"level", destination.level}, {"backpack_lattice", freeSlots(player)}});
}

// Refinement. A piece below the highest rank becomes the next piece of its line; the owner of the state is served
// at half the time and steel.

struct Terms {
  // Times are in seconds. termsOf fills the fields by position, so their order must match there.
  int normalTime, specialTime, normalSteel, specialSteel, normalMoney, specialMoney;
};

// Everything grows in step with the rank of the piece handed in. Rank 2 gives 14400 or 7200
// seconds, 4 or 2 steel and 20 or 10 cash.
Terms termsOf(int rank) {
  constexpr int kHour = 60 * 60;
  return {2 * kHour * rank, kHour * rank, 2 * rank, rank, 10 * rank, 5 * rank};
}

/// The piece that this one becomes, or 0.
int refinedType(const Tables& tables, int type) {
  const auto* info = tables->getEquipmentInfo(type);
  const auto* next = tables->getEquipmentInfo(type + 1);
  // Ranks 2 to 5 can be refined; a piece of rank 1 or 6 has no successor here.
  if (!info || !next || info->getRank() < 2 || info->getRank() >= kHighestRank) return 0;
  // The next type number may belong to another line, so it counts only if it is one rank higher
  // and of the same kind.
  return next->getRank() == info->getRank() + 1 && next->getEquipmentType() == info->getEquipmentType() ? type + 1 : 0;
}

// A refinement runs in one of the states, so there are only as many at once as there are states.
int stateOf(const Call& call) { return call.form.integer("state_id", 1, kStateCount); }
// Asked anew at each step, so a state won or lost during a refinement changes the price of
// speeding it up but not the end already set.
bool ownsState(const Call& call) { return holdingOf(call.player, stateOf(call)) != nullptr; }

// Serves both the offers, as entries of a list, and the running refinement, whose fields go
// straight into the reply.
Json::Value termsJson(const Tables& tables, const Piece& piece, int result) {
  const Terms terms = termsOf(tables.equipment(piece.type).getRank());
  return jsonObject({{"prop_id", piece.id},
                     {"equip_id", piece.type},
                     {"strengthen_level", piece.level},
                     {"refined_equip_id", result},
                     {"normal_time", terms.normalTime},
                     {"special_time", terms.specialTime},
                     {"normal_steel", terms.normalSteel},
                     {"special_steel", terms.specialSteel},
                     {"normal_money", terms.normalMoney},
                     {"special_money", terms.specialMoney}});
}

Json::Value progressJson(const Refinement& refinement, Seconds now) {
  const Seconds left = std::max<Seconds>(0, refinement.end - now);
  const Seconds length = std::max<Seconds>(1, refinement.end - refinement.start);
  // 100 is reported only when no time is left. With 1800 of 7200 seconds to go it is 100 * 5400 /
  // 7200 = 75, and with 1 second to go it is still 99.
  const int progress = left == 0 ? kFinished : static_cast<int>(std::min<Seconds>(99, 100 * (length - left) / length));
  return jsonObject({{"time_remain", static_cast<int>(left)}, {"progress", progress}});
}

// A finished refinement that has not been collected is found here too.
Refinement& runningRefinement(const Call& call) {
  const auto found = call.player.refinements.find(stateOf(call));
  require(found != call.player.refinements.end(), Code::NotFound);
  return found->second;
}

Json::Value refinementInfo(const Call& call) {
  Json::Value offers = jsonArray();
  // Only pieces in the bag are offered; worn ones have to be taken off first.
  for (const Piece& piece : call.player.pieces) {
    if (const int result = refinedType(call.tables, piece.type)) offers.append(termsJson(call.tables, piece, result));
  }
  Json::Value reply = jsonObject(
      {{"can_refine_equip_list", offers}, {"steel", countInBag(call.player, kSteel)}, {"money", call.player.cash}});
  const auto running = call.player.refinements.find(stateOf(call));
  // Without a refinement in this state the reply has no time or progress fields at all.
  if (running == call.player.refinements.end()) return reply;
  const Refinement& refinement = running->second;
  return merged(merged(reply, termsJson(call.tables, refinement.piece, refinement.result)),
                progressJson(refinement, call.world.now));
}

Json::Value refineEquipment(const Call& call) {
  Player& player = call.player;
  // A finished piece blocks the state as well until it is collected.
  require(!player.refinements.contains(stateOf(call)), Code::RefinementBusy);
  const Uuid id = call.form.id("prop_id");
  // A copy, since the piece leaves the bag and lives on in the refinement, where a cancellation
  // finds it unchanged.
  const Piece piece = owned(player.pieces, id);
  const int result = refinedType(call.tables, piece.type);
  require(result != 0, Code::NotRefinable);
  const Terms terms = termsOf(call.tables.equipment(piece.type).getRank());
  removeById(player.pieces, id);
  const Seconds length = ownsState(call) ? terms.specialTime : terms.normalTime;
  player.refinements[stateOf(call)] = {piece, result, call.world.now, call.world.now + length};
  return {};
}

Json::Value accelerateRefinement(const Call& call) {
  Refinement& refinement = runningRefinement(call);
  // Once the time is up there is nothing left to speed up, and nothing is charged.
  require(refinement.end > call.world.now, Code::AlreadyTaken);
  const Terms terms = termsOf(call.tables.equipment(refinement.piece.type).getRank());
  const bool owner = ownsState(call);
  const int steel = owner ? terms.specialSteel : terms.normalSteel;
  // Checked before the cash is spent, so a lack of steel costs nothing. It also guarantees that
  // the loop below finds a stack each time.
  require(countInBag(call.player, kSteel) >= steel, Code::NotEnoughSteel);
  if (!owner) spendCash(call.player, terms.normalMoney);
  for (int taken = 0; taken < steel; ++taken) {
    // Looked up for every unit, because a stack may be used up on the way and the next unit then
    // comes from another.
    takeOne(call.player, findBy(call.player.stacks, &Stack::type, kSteel)->id);
  }
  refinement.end = call.world.now;
  return progressJson(refinement, call.world.now);
}

Json::Value cancelRefinement(const Call& call) {
  // A copy, because the entry is erased below. The piece returns with its id and level, but steel
  // and cash spent on speeding up do not.
  const Refinement refinement = runningRefinement(call);
  require(freeSlots(call.player) > 0, Code::BagFull);
  call.player.pieces.push_back(refinement.piece);
  call.player.refinements.erase(stateOf(call));
  return {};
}

Json::Value completeRefinement(const Call& call) {
  const Refinement refinement = runningRefinement(call);
  // Too early is answered with the current progress, and the refinement goes on.
  if (refinement.end > call.world.now) return keptWithCode(progressJson(refinement, call.world.now), Code::NotRefined);
  require(freeSlots(call.player) > 0, Code::BagFull);
  // The result is a new piece with its own id and level 0; the strengthening of the old one is not
  // carried over.
  call.player.pieces.push_back({call.world.newId(), refinement.result, 0});
  call.player.refinements.erase(stateOf(call));
  return {};
}

}  // namespace

GameActions equipmentActions() {
  return {{"put_equipment", putEquipment},
          {"remove_equipment", removeEquipment},
          {"strengthen_equipment", strengthenEquipment},
          {"inherit_equipment", inheritEquipment},
          {"get_refinement_info", refinementInfo},
          {"refine_equipment", refineEquipment},
          {"refinement_accelerate", accelerateRefinement},
          {"cancel_refinement", cancelRefinement},
          {"complete_refinement", completeRefinement}};
}

}  // namespace sandbox
