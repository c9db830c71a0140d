/*
 * Fills and empties a building's list of offers, which holds hero types for the tavern and
 * treasure ids for any other building. Offers are drawn one at a time by lottery, and each goes
 * onto the list before the next draw, because the draw skips what is already listed.
 */
#include "sandbox/rules/offers.h"

#include <algorithm>

#include "sandbox/state/lists.h"

namespace sandbox {
namespace {

// Each rarity is drawn this many times less often than the one below it.
constexpr int kRarityOdds = 3;
constexpr int kTopRarity = 5;

int rarityOf(const Tables& tables, const Building& building, int offer) {
  return building.type == kTavern ? tables.hero(offer).getBaseRarity() : tables.treasure(offer).getRank();
}

// A hero serves one lord once: the tavern never offers one whom the owner has already.
bool owns(const Player& owner, const Building& building, int offer) {
  return building.type == kTavern && std::ranges::find(owner.heroes, offer, &Hero::type) != owner.heroes.end();
}

// 0 when nothing that rare is left to offer.
int drawOffer(World& world, const Player& owner, const Building& building, int leastRarity) {
  std::vector<int> tickets;
  for (int offer : building.type == kTavern ? world.tables.recruits() : world.tables.books()) {
    const int rarity = rarityOf(world.tables, building, offer);
    if (rarity < leastRarity || contains(building.offers, offer) || owns(owner, building, offer)) continue;
    std::size_t share = 1;
    // One offer of rarity 5 puts in a single ticket, one of rarity 4 puts in 3, and one of rarity
    // 1 puts in 3 * 3 * 3 * 3 = 81.
    for (int step = rarity; step < kTopRarity; ++step) share *= kRarityOdds;
    tickets.insert(tickets.end(), share, offer);
  }
  return tickets.empty() ? 0 : world.pick(tickets);
}

}  // namespace

void renewOffers(World& world, const Player& owner, Building& building, int promisedRarity) {
  building.offers.clear();
  const int first = firstRecruit(world.tables);
  if (building.type == kTavern && owner.heroes.size() < 2 && !owns(owner, building, first))
    building.offers.push_back(first);
  while (std::ssize(building.offers) < world.tables.property(building, "gridCount")) {
    // The exchange hands the promise to the first draw alone; every later draw sees 0.
    int offer = drawOffer(world, owner, building, std::exchange(promisedRarity, 0));
    // When nothing rare enough is left, the promise lapses and the place goes to an offer of any
    // rarity.
    if (offer == 0) offer = drawOffer(world, owner, building, 0);
    // The list may stay shorter than gridCount. Without this exit the loop would never end once
    // the choice has run out.
    if (offer == 0) break;
    building.offers.push_back(offer);
  }
}

int firstRecruit(const Tables& tables) {
  const auto& recruits = tables.recruits();
  const auto uncommon = std::ranges::find_if(recruits, [&](int type) { return tables.hero(type).getBaseRarity() > 1; });
  // The tables must hold at least one recruit, since back() on an empty list is undefined.
  return uncommon == recruits.end() ? recruits.back() : *uncommon;
}

void takeOffer(Building& building, int offer) {
  const auto found = std::ranges::find(building.offers, offer);
  // The check has to come before the erase, which must not be given end().
  require(found != building.offers.end(), Code::NotOnOffer);
  building.offers.erase(found);
}

Json::Value offersJson(const Building& building) {
  if (building.type == kTavern) return jsonObject({{"generals", jsonList(building.offers)}});
  const auto bookJson = [](int book) { return jsonObject({{"treasure_id", book}}); };
  return jsonObject({{"skillbooks", jsonList(building.offers, bookJson)}});
}

}  // namespace sandbox
