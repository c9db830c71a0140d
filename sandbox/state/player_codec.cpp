/*
 * Turns a player into JSON text and back, with one description of the fields serving both
 * directions. An overload of `members` for each record type hands its fields, with their keys, to
 * a visitor. `encode` and `decode` supply that visitor and call themselves for whatever a field
 * contains, choosing between scalar, map, list and record at compile time. The outer functions
 * start the walk at `Player`. Since the keys are the stored format, a change to them also affects
 * the records that a database already holds.
 */
#include "sandbox/state/player_codec.h"

#include <type_traits>

#include "sandbox/state/json.h"

namespace sandbox {
namespace {

// The key is separate from the member's name in C++. Renaming the member is free, but under a new
// key `decode` finds nothing in older records and leaves the default, without an error.
void members(Cell& cell, auto&& visit) {
  visit("code", cell.code);
  visit("count", cell.count);
}

// Shared by a hero's worn pieces, the player's loose pieces and the piece in a refinement, so a
// new field here reaches all three.
void members(Piece& piece, auto&& visit) {
  visit("id", piece.id);
  visit("type", piece.type);
  visit("level", piece.level);
}

void members(Stack& stack, auto&& visit) {
  visit("id", stack.id);
  visit("type", stack.type);
  visit("count", stack.count);
}

// `piece` is a record itself, so it becomes an object nested under its key.
void members(Refinement& refinement, auto&& visit) {
  visit("piece", refinement.piece);
  visit("result", refinement.result);
  visit("start", refinement.start);
  visit("end", refinement.end);
}

// `trained`, `skills` and the two formations are arrays of fixed length. They are stored by
// position, so their elements can't be reordered without giving old values a new meaning.
void members(Hero& hero, auto&& visit) {
  visit("id", hero.id);
  visit("type", hero.type);
  visit("level", hero.level);
  visit("exp", hero.exp);
  visit("quality", hero.quality);
  visit("promotion", hero.promotion);
  visit("wounds", hero.wounds);
  visit("duty", hero.duty);
  visit("phalanxLimit", hero.phalanxLimit);
  visit("trained", hero.trained);
  visit("skills", hero.skills);
  visit("worn", hero.worn);
  visit("formation", hero.formation);
  visit("plan", hero.plan);
}

void members(FlagMember& member, auto&& visit) {
  visit("player", member.player);
  visit("nickname", member.nickname);
  visit("hero", member.hero);
  visit("heroType", member.heroType);
}

// `members` in quotes is the building's list of flag members; the visitor reaches the `FlagMember`
// overload through it.
void members(Building& building, auto&& visit) {
  visit("id", building.id);
  visit("type", building.type);
  visit("level", building.level);
  visit("position", building.position);
  visit("cycleStart", building.cycleStart);
  visit("offers", building.offers);
  visit("flagState", building.flagState);
  visit("members", building.members);
}

void members(Mail& mail, auto&& visit) {
  visit("id", mail.id);
  visit("from", mail.from);
  visit("name", mail.name);
  visit("type", mail.type);
  visit("title", mail.title);
  visit("content", mail.content);
  visit("time", mail.time);
  visit("unread", mail.unread);
  visit("addition", mail.addition);
}

void members(WoundedGroup& group, auto&& visit) {
  visit("code", group.code);
  visit("count", group.count);
  visit("since", group.since);
}

void members(Gains& gains, auto&& visit) {
  visit("coin", gains.coin);
  visit("food", gains.food);
  visit("prestige", gains.prestige);
  visit("playerExp", gains.playerExp);
  visit("heroExp", gains.heroExp);
}

// Both reply texts are stored with the fight, so a repeated request can still be answered from a
// record that has been read back.
void members(Fight& fight, auto&& visit) {
  visit("kind", fight.kind);
  visit("id", fight.id);
  visit("hero", fight.hero);
  visit("target", fight.target);
  visit("own", fight.own);
  visit("enemy", fight.enemy);
  visit("foodCost", fight.foodCost);
  visit("settlement", fight.settlement);
  visit("prizeDue", fight.prizeDue);
  visit("gains", fight.gains);
  visit("cards", fight.cards);
  visit("drawnCard", fight.drawnCard);
  visit("redraws", fight.redraws);
  visit("confirmation", fight.confirmation);
}

void members(ArenaRecord& arena, auto&& visit) {
  visit("hero", arena.hero);
  visit("bestPlace", arena.bestPlace);
  visit("worstPlace", arena.worstPlace);
  visit("winRun", arena.winRun);
  visit("longestRun", arena.longestRun);
  visit("restEnd", arena.restEnd);
  visit("week", arena.week);
  visit("lastWeekPlace", arena.lastWeekPlace);
  visit("awardTaken", arena.awardTaken);
}

// `awardWait` starts at -1, not 0, so a record without that key reads as having the whole wait
// ahead.
void members(Daily& daily, auto&& visit) {
  visit("day", daily.day);
  visit("salaryTaken", daily.salaryTaken);
  visit("tavernRefreshes", daily.tavernRefreshes);
  visit("academyRefreshes", daily.academyRefreshes);
  visit("coinLevies", daily.coinLevies);
  visit("foodLevies", daily.foodLevies);
  visit("paidLevies", daily.paidLevies);
  visit("onlineAwards", daily.onlineAwards);
  visit("awardWait", daily.awardWait);
  visit("awardWaitFrom", daily.awardWaitFrom);
  visit("awardCheckedAt", daily.awardCheckedAt);
  visit("towerAttempts", daily.towerAttempts);
  visit("arenaFights", daily.arenaFights);
  visit("arenaFightsBought", daily.arenaFightsBought);
  visit("limitedBought", daily.limitedBought);
}

void members(Holding& holding, auto&& visit) {
  visit("state", holding.state);
  visit("protector", holding.protector);
  visit("soldiers", holding.soldiers);
  visit("codes", holding.codes);
  visit("restsUntil", holding.restsUntil);
}

// A field that is left out here is not only lost on reading. `World::isUnchanged` compares encoded
// texts for players read from the database, so a change to that field alone would not count as a
// change and would not be written.
void members(Player& player, auto&& visit) {
  visit("id", player.id);
  visit("account", player.account);
  visit("session", player.session);
  visit("nickname", player.nickname);
  visit("photo", player.photo);
  visit("tutorial", player.tutorial);
  visit("functionTips", player.functionTips);
  visit("loginDays", player.loginDays);
  visit("daily", player.daily);
  visit("level", player.level);
  visit("exp", player.exp);
  visit("grade", player.grade);
  visit("prestige", player.prestige);
  visit("coin", player.coin);
  visit("food", player.food);
  visit("gold", player.gold);
  visit("cash", player.cash);
  visit("cashBought", player.cashBought);
  visit("spirit", player.spirit);
  visit("kills", player.kills);
  visit("pureSpirit", player.pureSpirit);
  visit("statuses", player.statuses);
  visit("buildings", player.buildings);
  visit("defenceDamage", player.defenceDamage);
  visit("truceEnd", player.truceEnd);
  visit("army", player.army);
  visit("nextArmy", player.nextArmy);
  visit("occupiedBy", player.occupiedBy);
  visit("holdings", player.holdings);
  visit("scouted", player.scouted);
  visit("heroes", player.heroes);
  visit("soldiers", player.soldiers);
  visit("wounded", player.wounded);
  visit("bagSize", player.bagSize);
  visit("stacks", player.stacks);
  visit("pieces", player.pieces);
  visit("refinements", player.refinements);
  visit("fight", player.fight);
  visit("cityGrades", player.cityGrades);
  visit("battlesFought", player.battlesFought);
  visit("towerLevel", player.towerLevel);
  visit("towerRecord", player.towerRecord);
  visit("arenaPlace", player.arenaPlace);
  visit("arena", player.arena);
  visit("garrisons", player.garrisons);
  visit("tallies", player.tallies);
  visit("claimedAchievements", player.claimedAchievements);
  visit("friends", player.friends);
  visit("friendRequests", player.friendRequests);
  visit("unreadMails", player.unreadMails);
  visit("mails", player.mails);
  visit("invitationRedeemed", player.invitationRedeemed);
}

// Has to be tested before `List`, because a string also has `begin()` and would otherwise be taken
// apart into characters.
template <typename T>
concept Scalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

// Has to be tested before `List` too, since a map can also be iterated.
template <typename T>
concept Map = requires {
  typename T::mapped_type;
};

// Matches both `std::vector` and `std::array`. What matches none of the three concepts is treated
// as a record and needs an overload of `members`.
template <typename T>
concept List = requires(T list) {
  list.begin();
};

// Takes a mutable value only so that one list of members serves both directions.
template <typename T>
Json::Value encode(T& value) {
  // Starts as null and stays so for an empty map or list. `decode` skips null, which gives the
  // same empty container back because it fills a fresh player.
  Json::Value json;
  if constexpr (Scalar<T>) {
    json = value;
  } else if constexpr (Map<T>) {
    // Written as pairs, because the keys of a JSON object are strings and most maps here have
    // numbers for keys. Statuses {3: 2, 5: 1} become [[3,2],[5,1]].
    for (auto& [key, entry] : value) json.append(jsonArray({key, encode(entry)}));
  } else if constexpr (List<T>) {
    for (auto& element : value) json.append(encode(element));
  } else {
    // `StaticString` makes jsoncpp keep the pointer instead of copying the key, so the names
    // passed to the visitor must outlive the value. String literals do.
    members(value, [&](const char* name, auto& member) { json[Json::StaticString(name)] = encode(member); });
  }
  return json;
}

template <typename T>
void decode(const Json::Value& json, T& value) {
  // Looking up a missing key in a constant value gives null, so this one line is what keeps the
  // defaults of absent members.
  if (json.isNull()) return;
  if constexpr (Scalar<T>) {
    // Throws when the stored value can't be converted, such as a number too large for an `int`.
    value = json.as<T>();
  } else if constexpr (Map<T>) {
    // `value[...]` creates the entry with its defaults before it is filled. If a key occurs twice,
    // the later pair is decoded over the earlier one.
    for (const auto& pair : json) decode(pair[1], value[pair[0].as<typename T::key_type>()]);
  } else if constexpr (List<T>) {
    // Only a vector takes its length from the text. An array keeps its own: with 2 stored elements
    // for 5 places, the last 3 read null and keep their defaults, and surplus stored elements are
    // ignored.
    if constexpr (requires { value.resize(0); }) value.resize(json.size());
    Json::ArrayIndex index = 0;
    for (auto& element : value) decode(json[index++], element);
  } else {
    members(value, [&](const char* name, auto& member) { decode(json[name], member); });
  }
}

}  // namespace

// `encode` needs a mutable player, so a constant one is copied whole on each call.
std::string encodePlayer(const Player& player) {
  Player copy = player;
  return toText(encode(copy));
}

Player decodePlayer(const std::string& text) {
  Player player;
  decode(parseJson(text), player);
  return player;
}

}  // namespace sandbox
