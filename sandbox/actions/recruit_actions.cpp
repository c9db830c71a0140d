// The tavern, the academy and their cards.
#include "data/rules/city_rules.h"
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/city.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/offers.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

// Finds the building that the request names among the caller's own and ties it to the expected
// type, so a tavern action cannot work on an academy.
Building& named(const Call& call, int type) { return ownedBuilding(call.player, call.form.id("building_id"), type); }

// Shared by tavern and academy. The counter is a reference into the player's daily record, so
// lowering it here uses up that building's free refresh and leaves the other's alone.
Json::Value refresh(const Call& call, int type, int& freeRefreshes) {
  Building& building = named(call, type);
  // Free refreshes go first, and cash is charged once the counter is at 0. With one left, the
  // first call lowers it to 0 and the second pays.
  if (freeRefreshes > 0) {
    --freeRefreshes;
  } else {
    spendCash(call.player, rules::kOfferRefreshPrice);
  }
  renewOffers(call.world, call.player, building);
  return merged(totalsJson(call.player), offersJson(building));
}

Json::Value recruit(const Call& call) {
  const int type = call.form.integer("type");
  takeOffer(named(call, kTavern), type);
  // The comparison is strict because one hero is about to join: with a limit of 10, a player with
  // 9 may recruit and one with 10 may not.
  require(std::ssize(call.player.heroes) < heroLimit(call.player), Code::TooManyHeroes);
  spendCoin(call.player, call.tables.hero(type).getPrice());
  addHero(call.world, call.player, type);
  return totalsJson(call.player);
}

Json::Value buyBook(const Call& call) {
  const int book = call.form.integer("treasure_id");
  takeOffer(named(call, kAcademy), book);
  // The price comes from the tables, never from the request.
  spendCoin(call.player, call.tables.treasure(book).getBuyByCoin());
  stowAll(call.world, call.player, book);
  return totalsJson(call.player);
}

Json::Value useCard(const Call& call) {
  // What takeOne returns is the treasure's type, which is the key that the tables need; the
  // request itself gives the id of the item in the bag.
  const auto& card = call.tables.treasure(takeOne(call.player, call.form.id("treasure_id")));
  const bool forTavern = card.getTreasureType() == tolvar::treasure_type::kTavernCard;
  // After this check a card that is not for the tavern must be for the academy, which the two-way
  // choices below depend on.
  require(forTavern || card.getTreasureType() == tolvar::treasure_type::kAcademyCard, Code::BadRequest);
  Building& building = requiredBuilding(call.player, forTavern ? kTavern : kAcademy);
  // The card pays for the renewal, so neither cash nor a free refresh is used, and its rank is
  // handed on to the new offers.
  renewOffers(call.world, call.player, building, card.getRank());
  return with(totalsJson(call.player),
              {{"type", card.getTreasureType()}, {forTavern ? "generals" : "skill_book", jsonList(building.offers)}});
}

}  // namespace

GameActions recruitActions() {
  return {
      {"tavern_refresh", [](const Call& call) { return refresh(call, kTavern, call.player.daily.tavernRefreshes); }},
      {"college_refresh", [](const Call& call) { return refresh(call, kAcademy, call.player.daily.academyRefreshes); }},
      {"add_general", recruit},
      {"buy_skill_book_from_college", buyBook},
      {"use_card", useCard},
  };
}

}  // namespace sandbox
