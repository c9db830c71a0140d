// The arena's ladder: the standing, the hero who fights there, the ranking battles and the weekly award.
#include "data/rules/arena_rules.h"
#include "sandbox/actions/settlement.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/mail.h"
#include "sandbox/rules/offers.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

// How many of the shown rivals stand above the player when both sides have enough; the remaining
// two come from below.
constexpr int kOpponentsAbove = 3;
constexpr int kOpponentsShown = 5;
constexpr int kDailyFights = 10;
constexpr Seconds kRest = Seconds{10} * 60;
constexpr int kRestClearingPrice = 6;
constexpr int kFightPrice = 10;  // And kFightPriceStep more for each one bought before on the same day.
constexpr int kFightPriceStep = 5;
constexpr Seconds kWeek = Seconds{7} * 24 * 60 * 60;
constexpr int kWeekLeaders = 5;

// The weekly pay of one tier; both amounts are paid together.
struct Award {
  int spirit;
  int cash;
};

// By tier, 1 first. The award tab's texts say the same.
constexpr std::array<Award, tolvar::rules::kArenaAwardTiers> kAwards{
    {{500, 100}, {400, 80}, {350, 70}, {300, 60}, {250, 50}, {200, 40}, {150, 30}, {100, 20}, {60, 10}, {30, 5}}};

// Best place first. A newcomer joins at the bottom.
std::vector<Player*> ladder(const Call& call) {
  // Not a plain lookup: calling this also gives the current player a place if they have none.
  // Callers that read the player's place or records must therefore call it first. The pointers
  // lead to the world's own players, so changes made through them stick.
  auto players = call.world.everyone();
  std::erase_if(players, [](const Player* player) { return player->arenaPlace == 0 || player->heroes.empty(); });
  std::ranges::sort(players, {}, &Player::arenaPlace);
  if (call.player.arenaPlace == 0) {
    players.push_back(&call.player);
    // Read after the push, so the size already includes the newcomer: with seven on the ladder
    // they get place 8. Best and worst place start from there, which leaves settleArena real
    // values to compare with.
    call.player.arenaPlace = static_cast<int>(players.size());
    call.player.arena.bestPlace = call.player.arenaPlace;
    call.player.arena.worstPlace = call.player.arenaPlace;
  }
  return players;
}

/// The hero chosen for the arena, else the strongest who does not wear the face of a newcomer's first heroes. A player
/// who dismissed every hero has none to show or send, and is refused.
const Hero& arenaHero(const Tables& tables, const Player& player) {
  require(!player.heroes.empty(), Code::NotFound);
  // The chosen hero is kept by id and may have been dismissed since; then the search below
  // decides. The result refers into the player's hero list and is good only while that list stays
  // unchanged.
  if (const auto chosen = std::ranges::find(player.heroes, player.arena.hero, &Hero::id); chosen != player.heroes.end())
    return *chosen;
  const auto starter = [&](const Hero& hero) {
    return hero.type == tables.recruits().front() || hero.type == firstRecruit(tables);
  };
  const Hero* best = &player.heroes.front();
  for (const Hero& hero : player.heroes) {
    // A hero who is not a starter beats a starter at any level, so one at level 5 is preferred to
    // a starter at level 30. Among equals in that respect the higher level wins, and on a tie the
    // earlier hero stays.
    if ((starter(*best) && !starter(hero)) || (starter(*best) == starter(hero) && hero.level > best->level))
      best = &hero;
  }
  return *best;
}

// In seconds, and 0 once the rest is over or when none was set.
Seconds restLeft(const Call& call) { return std::max<Seconds>(0, call.player.arena.restEnd - call.world.now); }

// Bought fights raise the day's limit: with 2 bought and 11 fought, 10 + 2 - 11 leaves 1.
int fightsLeft(const Player& player) {
  return std::max(0, kDailyFights + player.daily.arenaFightsBought - player.daily.arenaFights);
}

/// Keeps the place at the end of each week for that week's award.
void closeWeeks(const Call& call) {
  ArenaRecord& arena = call.player.arena;
  // Whole division, so every moment of the same week gives the same number and a repeated call
  // returns without a change.
  const std::int64_t week = call.world.now / kWeek;
  if (arena.week == week) return;
  // Week 0 marks a record that has not been through here yet. It gets place 0, which earns
  // nothing, so a first visit does not bring an award for a week the player was not part of.
  arena.lastWeekPlace = arena.week == 0 ? 0 : call.player.arenaPlace;
  arena.awardTaken = false;
  arena.week = week;
}

Json::Value opponentJson(const Tables& tables, const Player& rival) {
  const Hero& hero = arenaHero(tables, rival);
  return jsonObject({{"rank", rival.arenaPlace},
                     {"player_id", rival.id},
                     {"player_nickname", rival.nickname},
                     {"general_id", hero.id},
                     {"general_type", hero.type},
                     {"general_level", hero.level}});
}

/// The rivals the arena shows: three above the player and two below, or more on one side where the other runs out.
std::vector<Player*> shownRivals(const Call& call) {
  const auto players = ladder(call);
  const auto self = std::ranges::find(players, &call.player) - players.begin();
  const auto count = std::ssize(players);
  // The window holds six players, including the player's own entry. With 20 on the ladder, index
  // 10 gives 7 to 13: three above and two below. Index 1 gives 0 to 6: one above and four below.
  // Index 19 first gives 16 to 20, and the second adjustment of first widens it to 14, so five
  // above. On a short ladder the bounds stop at 0 and count.
  auto first = std::max<std::ptrdiff_t>(0, self - kOpponentsAbove);
  const auto last = std::min<std::ptrdiff_t>(count, first + kOpponentsShown + 1);
  first = std::max<std::ptrdiff_t>(0, last - kOpponentsShown - 1);
  std::vector<Player*> shown(players.begin() + first, players.begin() + last);
  std::erase(shown, &call.player);
  return shown;
}

Json::Value showArena(const Call& call) {
  // Must come before the reply is built: it is what gives a newcomer the place, best and worst
  // that the reply reads.
  const auto rivals = shownRivals(call);
  const ArenaRecord& arena = call.player.arena;
  Json::Value json = jsonObject({{"rank", call.player.arenaPlace},
                                 {"highest_rank", arena.bestPlace},
                                 {"lowest_rank", arena.worstPlace},
                                 {"cd_remain", restLeft(call)},
                                 {"current_win", arena.winRun},
                                 {"highest_win", arena.longestRun},
                                 {"battle_count_remain", fightsLeft(call.player)},
                                 {"add_count_today", call.player.daily.arenaFightsBought},
                                 {"my_general", heroJson(call.tables, arenaHero(call.tables, call.player))},
                                 {"left", jsonArray()},
                                 {"right", jsonArray()}});
  for (const Player* rival : rivals) {
    // A smaller number is a better place, so rivals ahead of the player go to the left and those
    // behind to the right.
    json[rival->arenaPlace < call.player.arenaPlace ? "left" : "right"].append(opponentJson(call.tables, *rival));
  }
  return json;
}

Json::Value changeArenaHero(const Call& call) {
  call.player.arena.hero = call.hero().id;
  return jsonObject();
}

// Without a rest running there is nothing to pay for.
Json::Value clearRest(const Call& call) {
  require(restLeft(call) > 0, Code::NotFound);
  spendCash(call.player, kRestClearingPrice);
  call.player.arena.restEnd = call.world.now;
  return totalsJson(call.player);
}

Json::Value buyArenaFight(const Call& call) {
  Daily& daily = call.player.daily;
  // The price is taken before the count goes up: the first extra fight of a day costs 10, the
  // second 15 and the third 20.
  spendCash(call.player, kFightPrice + kFightPriceStep * daily.arenaFightsBought);
  ++daily.arenaFightsBought;
  return totalsJson(call.player);
}

// Only a rival that the arena shows may be challenged. A start while resting pays for the rest to end.
Json::Value challengeRival(const Call& call) {
  Player& rival = call.other();
  // The list is worked out again at this moment, so a rival who was on the screen can be refused
  // if the ladder has moved since.
  require(contains(shownRivals(call), &rival), Code::NotFound);
  require(fightsLeft(call.player) > 0, Code::NoAttemptsLeft);
  // Paid only while a rest is running. The checks above come first, so a refused challenge does
  // not reach the payment.
  if (restLeft(call) > 0) spendCash(call.player, kRestClearingPrice);
  const Hero& own = arenaHero(call.tables, call.player);
  const Opponent opponent{arenaHero(call.tables, rival), {}};
  const Json::Value start = openFight(call.world, call.player, kArenaFight, own.id, rival.id, opponent);
  // Counted at the start, not at the settlement, so a fight that is opened and then abandoned
  // still uses up an attempt.
  ++call.player.daily.arenaFights;
  call.player.arena.restEnd = 0;
  // The id is read after openFight, so that the token names the fight just opened. settleArena
  // compares against it.
  return with(start, {{"fight_token", std::to_string(call.player.fight.id)}});
}

// The token is good for one settlement; a repeat gets the first reply.
Json::Value settleArena(const Call& call) {
  const Fight& fight = call.player.fight;
  // The token must fit the player's current fight, and that fight must be an arena one. The second
  // argument tells settleOnce whether this holds, and the block does the settling.
  return settleOnce(call, fight.kind == kArenaFight && call.form.text("fight_token") == std::to_string(fight.id), [&] {
    ArenaRecord& arena = call.player.arena;
    Player& rival = call.world.player(fight.target);
    const bool won = call.form.integer("win", 0, 1) == 1;
    // Places are compared as they are now, not as they were when the fight began. Place 8 beating
    // place 5 swaps the two; a win over someone who is by now behind changes no place, and neither
    // does a loss.
    if (won && rival.arenaPlace < call.player.arenaPlace) {
      std::swap(rival.arenaPlace, call.player.arenaPlace);
      reportArenaPlace(call.world, rival);
    }
    arena.winRun = won ? arena.winRun + 1 : 0;
    arena.longestRun = std::max(arena.longestRun, arena.winRun);
    // Runs after the swap, so the new place counts. The best place is the smallest number, hence
    // min here and max for the worst.
    arena.bestPlace = std::min(arena.bestPlace, call.player.arenaPlace);
    arena.worstPlace = std::max(arena.worstPlace, call.player.arenaPlace);
    // The rest follows a win and a loss alike: 600 seconds from the settlement.
    arena.restEnd = call.world.now + kRest;
    return jsonObject();
  });
}

Json::Value showWeek(const Call& call) {
  // Puts a newcomer on the ladder before their place is reported below.
  const auto players = ladder(call);
  closeWeeks(call);
  const ArenaRecord& arena = call.player.arena;
  // closeWeeks has just set the week to the current one, so this lies above 0 and at most one full
  // week. The reply splits it up: 90061 seconds become 1 day, 1 hour, 1 minute and 1 second.
  const Seconds left = (arena.week + 1) * kWeek - call.world.now;
  const Hero& own = arenaHero(call.tables, call.player);
  // Nothing to collect reads as collected, so that the button is disabled.
  const bool collectable = !arena.awardTaken && tolvar::rules::arenaAwardTier(arena.lastWeekPlace) > 0;
  Json::Value json = jsonObject({{"last_rank", arena.lastWeekPlace},
                                 {"is_get_reward", int{!collectable}},
                                 {"rank", call.player.arenaPlace},
                                 {"day", left / 86400},
                                 {"hour", left % 86400 / 3600},
                                 {"minute", left % 3600 / 60},
                                 {"second", left % 60},
                                 {"type", own.type},
                                 {"level", own.level},
                                 {"nickname", call.player.nickname},
                                 {"top_five_list", jsonArray()}});
  // The smaller bound covers a ladder with fewer than five players. Those without heroes are left
  // out by ladder, or refused above if it is the player's own case, so arenaHero finds a hero for
  // each entry.
  for (std::size_t index = 0; index < std::min<std::size_t>(kWeekLeaders, players.size()); ++index) {
    const Hero& hero = arenaHero(call.tables, *players[index]);
    json["top_five_list"].append(jsonObject({{"rank", players[index]->arenaPlace},
                                             {"level", hero.level},
                                             {"nickname", players[index]->nickname},
                                             {"photo", hero.type}}));
  }
  return json;
}

Json::Value collectWeeklyAward(const Call& call) {
  ladder(call);
  // Has to run before the award is looked at: on a new week it moves the place over and clears
  // awardTaken, so an award not collected by then is replaced by the next one.
  closeWeeks(call);
  ArenaRecord& arena = call.player.arena;
  const int tier = tolvar::rules::arenaAwardTier(arena.lastWeekPlace);
  require(tier > 0, Code::NotEarned);
  require(!arena.awardTaken, Code::AlreadyTaken);
  // Tiers count from 1 and the array from 0. The check for a tier above 0 keeps the index from
  // falling below the start.
  const Award& award = kAwards[static_cast<std::size_t>(tier - 1)];
  earn(call.player.spirit, award.spirit);
  earn(call.player.cash, award.cash);
  arena.awardTaken = true;
  return totalsJson(call.player);
}

}  // namespace

GameActions arenaActions() {
  return {
      {"get_rank_battle", showArena},           {"rank_battle_change_general", changeArenaHero},
      {"rank_battle_clear_cd_time", clearRest}, {"rank_battle_add_battle_count", buyArenaFight},
      {"rank_battle_start", challengeRival},    {"rank_battle_finished", settleArena},
      {"get_week_rank_battle_info", showWeek},  {"get_week_rank_battle_award", collectWeeklyAward},
  };
}

}  // namespace sandbox
