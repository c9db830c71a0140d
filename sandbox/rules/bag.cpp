/*
 * Keeps the player's bag, in which a stack of items or treasures and a single piece of equipment
 * take one slot each. Whatever enters goes through stow, which tops up existing stacks before it
 * opens new slots and reports the rest; stowAll turns such a rest into a refusal. Stacks that
 * reach zero are removed, so they hold no slot.
 */
#include "sandbox/rules/bag.h"

#include "sandbox/state/lists.h"

namespace sandbox {

using tolvar::ItemKind;
using tolvar::itemKindOfId;

int freeSlots(const Player& player) {
  // Never negative, even if the bag holds more than bagSize allows.
  return std::max(0, player.bagSize - static_cast<int>(player.stacks.size() + player.pieces.size()));
}

int countInBag(const Player& player, int type) {
  int count = static_cast<int>(std::ranges::count(player.pieces, type, &Piece::type));
  for (const Stack& stack : player.stacks) count += stack.type == type ? stack.count : 0;
  return count;
}

int stow(World& world, Player& player, int type, int count) {
  const char* table = itemKindOfId(type) == ItemKind::Equipment  ? "EquipmentInfo.ini"
                      : itemKindOfId(type) == ItemKind::Treasure ? "TreasureInfo.ini"
                                                                 : "ItemInfo.ini";
  known(world.tables->getBaseItemInfo(type), table, std::to_string(type));
  if (itemKindOfId(type) == ItemKind::Equipment) {
    // Equipment does not stack: each piece gets its own id and slot and starts at level 0.
    for (; count > 0 && freeSlots(player) > 0; --count) player.pieces.push_back({world.newId(), type, 0});
    return count;
  }

  // At least 1, because with a limit of 0 the loop below would fill the free slots with empty
  // stacks.
  const int limit = std::max(1, itemKindOfId(type) == ItemKind::Item ? world.tables->getItemInfo(type)->getAddLimit()
                                                                     : world.tables.treasure(type).getAddLimit());
  const auto fill = [&](Stack& stack) {
    // With a limit of 99, a stack of 95 and 10 to stow, 4 are added and 6 remain for the next
    // stack. A stack already above the limit gains nothing and loses nothing.
    const int added = std::clamp(limit - stack.count, 0, count);
    stack.count += added;
    count -= added;
  };
  for (Stack& stack : player.stacks) {
    if (stack.type == type) fill(stack);
  }
  while (count > 0 && freeSlots(player) > 0) fill(player.stacks.emplace_back(Stack{world.newId(), type, 0}));
  return count;
}

void stowAll(World& world, Player& player, int type, int count) {
  require(stow(world, player, type, count) == 0, Code::BagFull);
}

int takeOne(Player& player, Uuid stack) {
  Stack& taken = owned(player.stacks, stack);
  // Copied before the removal, after which `taken` may no longer be used.
  const int type = taken.type;
  if (--taken.count == 0) removeById(player.stacks, stack);
  return type;
}

Json::Value bagJson(const Player& player) {
  Json::Value bag = jsonObject({{"items", jsonArray()}, {"treasures", jsonArray()}});
  for (const Stack& stack : player.stacks) {
    const bool isItem = itemKindOfId(stack.type) == ItemKind::Item;
    bag[isItem ? "items" : "treasures"].append(
        jsonObject({{"id", stack.id}, {isItem ? "item_id" : "treasure_id", stack.type}, {"count", stack.count}}));
  }
  bag["equips"] = jsonList(player.pieces, [](const Piece& piece) {
    return jsonObject({{"id", piece.id}, {"equip_id", piece.type}, {"strengthen_level", piece.level}});
  });
  return bag;
}

}  // namespace sandbox
