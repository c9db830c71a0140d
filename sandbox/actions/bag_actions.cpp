// Using, discarding, selling and taking apart what lies in the bag.
#include "data/rules/item_rules.h"
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/items.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

// The count is checked for being at least 1 and has no other effect. useStack does the work, and
// its gains are reported along with the player's state.
Json::Value useItem(const Call& call) {
  const Uuid stack = call.form.id("id");
  // The whole stack goes at once, whatever count is asked for.
  require(call.form.integer("count", 1) >= 1, Code::BadRequest);
  const ItemGains gains = useStack(call.world, call.player, stack);
  return gainsJson(call.player, gains);
}

Json::Value throwItem(const Call& call) {
  const Uuid id = call.form.id("id");
  const Stack& stack = owned(call.player.stacks, id);
  // An item type without base information counts as not discardable; testing for it first keeps
  // the second call from going through a null pointer.
  require(call.tables->getBaseItemInfo(stack.type) && call.tables->getBaseItemInfo(stack.type)->getIsDelete(),
          Code::CannotDiscard);
  // The stack reference must not be used after this, since its entry is gone.
  removeById(call.player.stacks, id);
  return jsonObject({{"backpack_lattice", freeSlots(call.player)}});
}

Json::Value sellEquipment(const Call& call) {
  const Uuid id = call.form.id("equip_id");
  // Describes the equipment's type and not the single piece, so it can still be read for the price
  // once the piece has been removed.
  const auto& info = call.tables.equipment(owned(call.player.pieces, id).type);
  // Selling follows the same flag as throwing away: what may not be deleted may not be sold.
  require(info.getIsDelete(), Code::CannotDiscard);
  removeById(call.player.pieces, id);
  earn(call.player.coin, tolvar::rules::salePrice(info.getUseLv(), info.getRank()));
  return jsonObject({{"coin", call.player.coin}, {"backpack_lattice", freeSlots(call.player)}});
}

Json::Value disintegrateEquipment(const Call& call) {
  const ItemGains gains = takeApart(call.world, call.player, call.form.id("prop_id"));
  return gainsJson(call.player, gains);
}

}  // namespace

GameActions bagActions() {
  return {{"use_item", useItem},
          {"throw_item", throwItem},
          {"sell_equipment", sellEquipment},
          {"disintegrate_equipment", disintegrateEquipment}};
}

}  // namespace sandbox
