/*
 * Brings buildings up to date when they are looked at, as nothing here runs on a timer. runCycle
 * compares the clock with cycleStart: markets and farms are paid for all cycles passed, taverns
 * and academies renew their offers, hospitals bury the overdue, and army flags step through
 * gathering, away and resting. cycleJson reports the same start and length that runCycle works
 * with.
 */
#include "sandbox/rules/cycles.h"

#include "sandbox/rules/city.h"
#include "sandbox/rules/hospital.h"
#include "sandbox/rules/offers.h"
#include "sandbox/rules/wealth.h"
#include "sandbox/state/lists.h"

namespace sandbox {
namespace {

constexpr int kConquestCoinPerLevel = 300;
constexpr int kConquestPrestige = 20;

int cycleLength(const Tables& tables, const Building& building) {
  const bool produces = building.type == kMarket || building.type == kFarm;
  return tables.property(building, produces ? "profitTime" : "cdTime");
}

void produce(const Tables& tables, Player& owner, const Building& building, std::int64_t cycles) {
  const bool coin = building.type == kMarket;
  int& store = coin ? owner.coin : owner.food;
  const int limit =
      tables->getParameter(coin ? "coinLimitByPalaceLv" : "provisionsLimitByPalaceLv", palaceLevel(owner));
  // With a limit of 1000, 900 in store and 3 cycles of 50, only 100 is earned; the rest is lost. A
  // store already above its limit earns 0 and is not cut back.
  earn(store, std::min<std::int64_t>(cycles * tables.property(building, "profit"), std::max(0, limit - store)));
}

void endConquest(World& world, Player& owner, Building& flag) {
  // Paid per member, to the sender and to the owner alike: a level 3 flag with two members brings
  // each sender 900 and the owner 1800.
  const int loot = kConquestCoinPerLevel * flag.level;
  while (!flag.members.empty()) {
    // A copy, because leaveFlag erases the member from the flag. That removal also ends the loop.
    const FlagMember member = flag.members.back();
    earn(world.player(member.player).coin, loot);
    earn(owner.coin, loot);
    gainPrestige(world.tables, owner, kConquestPrestige);
    leaveFlag(world, flag, member.hero);
  }
}

// A lone player could never march out if no ally came by itself. The ally's own army stays as it is.
void welcomeAlly(World& world, const Player& owner, Building& flag) {
  if (owner.isComputer() || !flag.members.empty()) return;
  const Player& ally = world.player(world.pick(world.computerIds()));
  // A computer whose record has no hero left has nobody to send.
  if (ally.heroes.empty()) return;
  flag.members.push_back({ally.id, ally.nickname, ally.heroes.back().id, ally.heroes.back().type});
}

void runFlag(World& world, Player& owner, Building& flag, int length) {
  if (flag.flagState == kFlagAway && world.now >= flag.cycleStart + length) {
    endConquest(world, owner, flag);
    flag.flagState = kFlagResting;
    // Rest counts from the due end of the conquest, not from when it was noticed. With length 100,
    // a start at 1000 and a look at 1250, the conquest ended at 1100 and the rest at 1200, so both
    // steps run in one call.
    flag.cycleStart += length;
  }
  if (flag.flagState == kFlagResting && world.now >= flag.cycleStart + length) {
    flag.flagState = kFlagGathering;
    flag.cycleStart = world.now;
  }
  if (flag.flagState == kFlagGathering) welcomeAlly(world, owner, flag);
}

}  // namespace

void runCycle(World& world, Player& owner, Building& building) {
  const int length = cycleLength(world.tables, building);
  building.cycleStart = std::min(building.cycleStart, world.now);  // The clock may have been set back.
  if (building.type == kArmyFlag) return runFlag(world, owner, building, length);
  if (building.type == kHospital) return buryOverdue(world, owner, building);

  // A length of 0 means no cycle, and the test also prevents a division by zero.
  const std::int64_t cycles = length > 0 ? (world.now - building.cycleStart) / length : 0;
  if (cycles == 0) return;
  // Moves on by whole cycles, so the remainder counts towards the next: with length 600 and 1500
  // elapsed, the start moves by 1200 and 300 stay on the clock.
  building.cycleStart += cycles * length;
  if (building.type == kTavern || building.type == kAcademy) {
    renewOffers(world, owner, building);
  } else {
    produce(world.tables, owner, building, cycles);
  }
}

Json::Value cycleJson(const Tables& tables, const Building& building) {
  Json::Value json = jsonObject({{"begin_time", building.cycleStart}, {"cd", cycleLength(tables, building)}});
  if (building.type == kArmyFlag) json["state"] = building.flagState;
  return json;
}

void leaveFlag(World& world, Building& flag, Uuid hero) {
  Player& sender = world.player(known(findBy(flag.members, &FlagMember::hero, hero)).player);
  Hero* sent = findBy(sender.heroes, &Hero::id, hero);
  // A hero that came by itself was never given flag duty, and the sender may no longer have the
  // hero, so only a matching duty is cleared.
  if (sent && sent->duty == rules::kHeroAtArmyFlag) sent->duty = rules::kHeroFree;
  std::erase_if(flag.members, [hero](const FlagMember& member) { return member.hero == hero; });
}

}  // namespace sandbox
