/*
 * Turns items and equipment into what they yield: coin, food, goods, soldiers or bonuses. useStack
 * and takeApart follow the same path: check the request, remove the source from the bag, then hand
 * out the yield. Coin, food and goods are added to the player and noted in an ItemGains at the
 * same time, which gainsJson later reports beside the new totals.
 */
#include "sandbox/rules/items.h"

#include "data/ids.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/wealth.h"
#include "sandbox/state/lists.h"

namespace sandbox {
namespace {

using tolvar::treasure_id::kShiftStone;
using tolvar::treasure_id::kSteel;

constexpr Seconds kHour = Seconds{60} * 60;
constexpr int kBonusFights = 5;
constexpr int kLevies = 11;
constexpr int kStrengthBonus = 500001;
constexpr int kVitalityBonus = 500002;
constexpr int kSteelPerRank = 2;
constexpr int kTrophiesFrom = 100;  // The last three digits of the roaming armies' weapons.

enum ItemId : int {
  kHorn = 410001,
  kCoinPurse = 410002,
  kGrainSack = 410003,
  kCoinChest = 410004,
  kGrainCart = 410005,
  kSpiritLamp = 410006,
  kSoulCrystal = 410007,
  kTruceFlag = 411001,
  kWhetstone = 411002,
  kFeast = 411003,
  kOakChest = 412001,
  kIronChest = 412002,
  kBookBag = 412003,
  kMusterRoll = 412004,
  kSmithsKit = 412005,
  kHelmChest = 412006,
};

constexpr int kHelmChestCoin = 4115;
constexpr int kIronCap = 422001;

// Goods are summed by type, so the same book drawn twice from a stack of bags is reported once
// with a count of 2.
void gainGoods(World& world, Player& player, ItemGains& gains, int type, int count) {
  stowAll(world, player, type, count);
  gains.goods[type] += count;
}

// The gains note the amount handed out rather than a difference measured on the purse.
void gainCoin(Player& player, ItemGains& gains, int amount) {
  earn(player.coin, amount);
  gains.coin += amount;
}

void gainFood(Player& player, ItemGains& gains, int amount) {
  earn(player.food, amount);
  gains.food += amount;
}

/// A piece of this rank from any line, the trophies aside.
int randomPiece(World& world, int rank) {
  std::vector<int> pieces;
  for (const auto& [id, info] : world.tables->getEquipmentInfoList()) {
    if (info->getRank() == rank && info->getIsDelete() && id % 1000 < kTrophiesFrom) pieces.push_back(id);
  }
  return world.pick(pieces);
}

// Applies a single unit of an item. Spirit, soldiers, truce time and fight bonuses change the
// player directly and leave no trace in the gains, which have no field for them.
void useOne(World& world, Player& player, ItemGains& gains, int type) {
  switch (type) {
    case kCoinPurse:
      return gainCoin(player, gains, 5000);
    case kGrainSack:
      return gainFood(player, gains, 5000);
    case kCoinChest:
      return gainCoin(player, gains, 50000);
    case kGrainCart:
      return gainFood(player, gains, 50000);
    case kSpiritLamp:
      return earn(player.spirit, 20);
    case kSoulCrystal:
      return earn(player.pureSpirit, 5);
    case kTruceFlag:
      // Extends a running truce instead of replacing it: with 3 hours left the end moves to 11
      // hours from now, while an expired truce starts again at 8.
      player.truceEnd = std::max(player.truceEnd, world.now) + 8 * kHour;
      return;
    case kWhetstone:
      // The status counts fights, and further whetstones add to it: two of them give 10.
      player.statuses[kStrengthBonus] += kBonusFights;
      return;
    case kFeast:
      player.statuses[kVitalityBonus] += kBonusFights;
      return;
    case kOakChest:
      return gainGoods(world, player, gains, randomPiece(world, 2), 1);
    case kIronChest:
      return gainGoods(world, player, gains, randomPiece(world, 3), 1);
    case kBookBag:
      return gainGoods(world, player, gains, world.pick(world.tables.books()), 1);
    case kMusterRoll:
      player.soldiers[kLevies] += 100;
      return;
    case kSmithsKit:
      gainGoods(world, player, gains, kSteel, 10);
      return gainGoods(world, player, gains, kShiftStone, 1);
    case kHelmChest:
      gainCoin(player, gains, kHelmChestCoin);
      return gainGoods(world, player, gains, kIronCap, 1);
    default:
      throw Refusal(Code::CannotUse);  // The horn is used from the chat.
  }
}

}  // namespace

ItemGains useStack(World& world, Player& player, Uuid stack) {
  // A copy, because the type and the count are still needed after the stack has been removed.
  const Stack used = owned(player.stacks, stack);
  require(tolvar::itemKindOfId(used.type) == tolvar::ItemKind::Item, Code::CannotUse);
  // The stack leaves first, so that what it holds can take its place.
  removeById(player.stacks, stack);
  ItemGains gains;
  // Units are used one by one, so each chest of a stack makes its own draw. A refusal from here,
  // as for the horn, comes after the stack has left the bag, so the changes made so far must be
  // dropped with the request.
  for (int count = 0; count < used.count; ++count) useOne(world, player, gains, used.type);
  return gains;
}

ItemGains takeApart(World& world, Player& player, Uuid id) {
  // Searches only the bag, so a worn piece has to be taken off first. The copy outlives the
  // removal below.
  const Piece piece = owned(player.pieces, id);
  const auto& info = world.tables.equipment(piece.type);
  require(info.getRank() > 1 && info.getUseLv() > 1, Code::CannotTakeApart);
  removeById(player.pieces, id);
  ItemGains gains;
  // Only the rank counts, not the level the piece was raised to: rank 3 gives 6 steel.
  gainGoods(world, player, gains, kSteel, kSteelPerRank * info.getRank());
  return gains;
}

Json::Value gainsJson(const Player& player, const ItemGains& gains) {
  Json::Value goods = jsonArray();
  // Each entry is a pair of type and count.
  for (const auto& [type, count] : gains.goods) goods.append(jsonArray({type, count}));
  return with(merged(bagJson(player), totalsJson(player)), {{"lattice_num", player.bagSize},
                                                            {"add_exp", 0},
                                                            {"add_gold", 0},
                                                            {"add_food", gains.food},
                                                            {"add_coin", gains.coin},
                                                            {"add_equip", goods}});
}

// The bag is searched before the heroes. The reference points into the list that holds the piece,
// so it must not be kept once that piece is moved or removed.
Piece& anyPiece(Player& player, Uuid id) {
  if (Piece* piece = findBy(player.pieces, &Piece::id, id)) return *piece;
  for (Hero& hero : player.heroes) {
    if (Piece* piece = findBy(hero.worn, &Piece::id, id)) return *piece;
  }
  throw Refusal(Code::NotFound);
}

}  // namespace sandbox
