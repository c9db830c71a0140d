// Formations, training, promotion, skills and dismissal.
#include "sandbox/rules/heroes.h"

#include <algorithm>
#include <set>

#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/offers.h"
#include "sandbox/state/lists.h"
#include "tests/sandbox/fixture.h"

namespace sandbox::test {
namespace {

// Signs in a veteran player and keeps the id of the first hero as text, which serves both as a
// request field and as the key of the hero's entry in replies. signIn() has to come first, since
// it sets the player id that me() looks up.
class Heroes : public SandboxTest {
 protected:
  Heroes() {
    signIn();
    hero = text(me().heroes[0].id);
  }

  Json::Value shown() { return ok("get_player_general")["player_general"][hero]; }
  kvo::Fields of(kvo::Fields fields = {}) {
    fields["general_id"] = hero;
    return fields;
  }

  std::string hero;
};

// A rival never leads a hero whom the tavern sells, so that no player meets his own recruit across the field.
TEST_F(Heroes, ComputerPlayersLeadHeroesOfTheirOwn) {
  server->editWorld([](World& world) {
    const std::vector<int>& recruits = world.tables.recruits();
    std::set<int> types;
    for (const Uuid computer : world.computerIds()) {
      for (const Hero& each : world.player(computer).heroes) {
        EXPECT_EQ(std::ranges::count(recruits, each.type), 0) << each.type;
        EXPECT_TRUE(world.tables->getHeroInfo(each.type)) << each.type;
        types.insert(each.type);
      }
    }
    // The set counts distinct types, so this fails too when there are no computer players and the
    // loops checked nothing.
    EXPECT_GE(types.size(), 6u) << "rivals differ from each other";
  });
}

// A hero serves one lord: whatever the tavern draws, nobody whom its owner leads already, the first recruit included.
TEST_F(Heroes, TheTavernNeverOffersAHeroThePlayerHas) {
  server->editWorld([&](World& world) {
    Player player = world.player(id);  // a copy: its heroes share ids, which the world's record would refuse
    Building* tavern = findBy(player.buildings, &Building::type, kTavern);
    ASSERT_TRUE(tavern && !player.heroes.empty());
    const std::vector<int>& recruits = world.tables.recruits();
    player.heroes.resize(1);
    player.heroes[0].type = firstRecruit(world.tables);
    for (const int other : {recruits.front(), recruits.back()}) {
      player.heroes.push_back(player.heroes[0]);
      player.heroes.back().type = other;
    }
    for (const std::size_t kept : {std::size_t{1}, player.heroes.size()}) {
      player.heroes.resize(kept);
      for (int draw = 0; draw < 40; ++draw) {
        renewOffers(world, player, *tavern);
        // An empty list of offers would let the loop below pass without comparing anything.
        ASSERT_FALSE(tavern->offers.empty());
        for (const Hero& owned : player.heroes) EXPECT_FALSE(contains(tavern->offers, owned.type)) << owned.type;
      }
    }
  });
}

// Each request carries nine soldier codes and nine counts, one for each cell. expectRefused also
// checks that a refusal changed nothing, so the five refused formations leave the starting state
// for the one that is accepted.
TEST_F(Heroes, FormationsMoveSoldiersWithinStockCapacityAndPhalanxLimit) {
  const int soldiers = soldiersOf(me());
  const auto formation = [&](const char* codes, const char* counts) {
    return kvo::Fields{{"id", hero}, {"type", codes}, {"array", counts}};
  };
  expectRefused(Code::NotEnoughSoldiers, "add_battlearray", formation("14,0,0,0,0,0,0,0,0", "1,0,0,0,0,0,0,0,0"));
  // Just six soldiers, but in six cells: too many phalanxes give the same code as too many
  // soldiers, which the next request tries with 600 + 400 + 300 = 1300.
  expectRefused(Code::OverCapacity, "add_battlearray", formation("11,11,11,11,0,11,11,0,0", "1,1,1,1,0,1,1,0,0"));
  expectRefused(Code::OverCapacity, "add_battlearray", formation("11,21,31,0,0,0,0,0,0", "600,400,300,0,0,0,0,0,0"));
  // The middle cell, index 4, cannot be filled: five soldiers of a kind accepted elsewhere are
  // refused there.
  expectRefused(Code::BadRequest, "add_battlearray", formation("0,0,0,0,11,0,0,0,0", "0,0,0,0,5,0,0,0,0"));
  expectRefused(Code::BadRequest, "add_battlearray", formation("11,0,0,0,0,0,0,0,0", "-5,0,0,0,0,0,0,0,0"));

  // The total covers soldiers in formations as well as those in stock, so placing 107 of them
  // leaves it the same.
  EXPECT_EQ(ok("add_battlearray", formation("11,21,0,0,0,0,0,0,31", "100,0,0,0,0,0,0,0,7"))["soldier_num"], soldiers);
  const Json::Value stored = ok("get_player_battlearray")["player_battlearray"];
  EXPECT_EQ(stored["battlearray_set"].size(), me().heroes.size());
  // A cell with no soldiers loses its code: the 21 sent with a count of 0 is stored as 0.
  EXPECT_EQ(stored[hero]["type"], "[11, 0, 0, 0, 0, 0, 0, 0, 31]");
  EXPECT_EQ(stored[hero]["arraydata"], "[100, 0, 0, 0, 0, 0, 0, 0, 7]");
  EXPECT_EQ(shown()["soldier_power"], 107);

  const Player before = me();
  const Json::Value left = ok("del_general", of());
  // The dismissed hero's soldiers stay in the player's total and what he wore goes back to the
  // pieces, so neither is lost; ten stones come on top.
  EXPECT_EQ(left["soldier_num"], soldiers);
  EXPECT_EQ(left["stone_num"], before.pureSpirit + 10);
  EXPECT_EQ(me().pieces.size(), before.pieces.size() + before.heroes[0].worn.size());
}

// Type 1 trains strength. Both costs are kept because the balance checked later is the starting
// spirit less the two of them, plus the 40 bought.
TEST_F(Heroes, SpiritTrainsOnePointAtARisingPrice) {
  const int strength = shown()["general_force"].asInt();
  const int spirit = me().spirit;
  const int first = ok("soul_add_attribute", of({{"type", "1"}}))["soul_cost"].asInt();
  const int second = ok("soul_add_attribute", of({{"type", "1"}}))["soul_cost"].asInt();
  EXPECT_GT(second, first);
  EXPECT_EQ(shown()["general_force"], strength + 2);
  EXPECT_EQ(ok("attr_soul_add_count", of())["force_added"], 2);

  const int cash = me().cash;
  EXPECT_EQ(ok("purchase_soul", {{"quantity", "40"}})["soul"], spirit - first - second + 40);
  // The reply shows the cash after both purchases, so the 199 and the 30 are taken off together.
  EXPECT_EQ(ok("purchase_stone", {{"num", "3"}})["money"], cash - 199 - 30);
  edit([](Player& player) { player.spirit = 0; });
  expectRefused(Code::NotEnoughSpirit, "soul_add_attribute", of({{"type", "2"}}));
}

TEST_F(Heroes, PromotionBringsThePreviewedGainsAndWastesNothing) {
  edit([](Player& player) { player.heroes[0].quality = 2; });
  const int strength = shown()["general_force"].asInt();
  const int stones = me().pureSpirit;
  expectRefused(Code::NotEnoughPureSpirit, "general_promote", of({{"num", "0"}}));
  EXPECT_EQ(ok("general_promote", of({{"num", "5"}}))["is_advance"], false);
  // Offers more than is needed. `stones` was read before both offers, so the last check covers the
  // spending of the two together: 105 offered, but just the table's price for quality 2 taken.
  const Json::Value promoted = ok("general_promote", of({{"num", "100"}}));
  EXPECT_EQ(promoted["is_advance"], true);
  EXPECT_EQ(promoted["quality"], 3);
  server->editWorld([&](World& world) {
    const int rate = world.tables.hero(world.player(id).heroes[0].type).getStrRate();
    EXPECT_EQ(promoted["general_force"], strength + rules::promotionGain(2, rate, 20));
    EXPECT_EQ(promoted["stone_num"], stones - world.tables->getParameter("upgradeHeroGrowth", 2));
  });
}

TEST_F(Heroes, BooksTeachOnlyTheirKindOfSlot) {
  // Empties every slot, so that a refusal comes from the lessons tried here and not from skills
  // already learnt.
  edit([](Player& player) { player.heroes[0].skills = {}; });
  const Stack books = me().stacks[0];  // Two active ones.
  // A lesson is a pair, slot then book id; several can follow each other in one string.
  const auto lesson = [&](const std::string& slot) { return slot + "," + text(books.id); };
  expectRefused(Code::WrongSkillSlot, "learn_skill", of({{"skill_book_data", lesson("4")}}));
  // The same book for two slots in one request: the whole request is refused, so the first lesson
  // is not kept either.
  expectRefused(Code::SkillKnown, "learn_skill", of({{"skill_book_data", lesson("1") + "," + lesson("2")}}));
  // An empty list is accepted and uses no book; the last check finds just one book gone.
  ok("learn_skill", of({{"skill_book_data", ""}}));
  ok("learn_skill", of({{"skill_book_data", lesson("3")}}));
  const Json::Value skills = shown()["general_skill_set"];
  ASSERT_EQ(skills.size(), 4u);
  // Slots count from 1 in the request, while the reply's array counts from 0, so slot 3 is
  // skills[2].
  EXPECT_NE(skills[2]["skill_id"], 0);
  EXPECT_EQ(me().stacks[0].count, books.count - 1);
}

enum class Whose { Own, Friends, Computers };

// A record with no hero left once crashed the arena, which took the first of them. With the player's own heroes gone,
// a friend's or every computer's, every action is tried at each of the player's buildings, and each is answered:
// refused or carried out.
class Heroless : public SandboxTest, public testing::WithParamInterface<Whose> {};

TEST_P(Heroless, EveryActionAnswersAPlayerWithoutHeroes) {
  signIn();
  const Uuid friendId = server->createPlayer("bo", kPassword, Stage::Veteran);
  // Read before any heroes are cleared, so that requests can name a hero who no longer exists.
  const Uuid former = me().heroes.front().id;
  Uuid other = friendId;
  server->editWorld([&](World& world) {
    world.player(id).friends.push_back(friendId);
    world.player(friendId).friends.push_back(id);
    if (GetParam() == Whose::Own) world.player(id).heroes.clear();
    if (GetParam() == Whose::Friends) world.player(friendId).heroes.clear();
    if (GetParam() != Whose::Computers) return;
    for (const Uuid computer : world.computerIds()) world.player(computer).heroes.clear();
    other = world.computerIds().front();
  });
  kvo::Fields fields;
  // Whatever an action reads: numbers, the first hero that the player had, and another player: the friend, or a
  // computer when the computers are the heroless.
  for (const char* name : {"type",         "num",          "quantity",       "page",      "level",
                           "state_id",     "city_id",      "code",           "classify",  "soldier_type",
                           "soldier_num",  "index",        "count",          "win",       "result",
                           "position",     "section",      "fight_type",     "battle_id", "achievement_id",
                           "typeid",       "pay_type",     "photo",          "process",   "need_notice",
                           "treasure_id",  "item_id",      "item_key",       "prop_id",   "equipment_id",
                           "equip_id",     "src_equip_id", "dst_equip_id",   "stone_id",  "mail_id",
                           "mail_ids",     "fight_id",     "fight_state_id", "product",   "buildings_id",
                           "building_ids", "soldier_keys", "general_keys"})
    fields[name] = "1";
  for (const char* name : {"general_id", "id", "selected_general_id", "player_general_id"}) fields[name] = text(former);
  for (const char* name : {"other_id", "friend_id", "uid"}) fields[name] = text(other);
  fields["player_general_hp"] = "100";
  fields["skill_book_data"] = "1," + text(former);
  fields["name"] = fields["search_name"] = fields["nickname"] = "bo";
  fields["title"] = fields["content"] = fields["context"] = "hello";
  // Each action starts from the same two records, so that one that pulls a building down leaves the next its own.
  const Player mine = me();
  // Both copies are taken after the clearing, so putting them back keeps the heroless side
  // heroless. Computer players are not put back between actions.
  const Player theirs = server->player(friendId);
  // The names come from the sandbox's own list, so an action added there is tried without a change
  // here.
  for (const std::string& action : gameActionNames()) {
    server->editWorld([&](World& world) {
      world.player(id) = mine;
      world.player(friendId) = theirs;
    });
    for (const Building& building : mine.buildings) {
      fields["building_id"] = text(building.id);
      const Json::Value reply = send(action, fields);
      // Any errorcode passes, a refusal too. What fails is a reply without one, such as the null
      // that follows a transport failure.
      ASSERT_TRUE(reply.isObject() && reply.isMember("errorcode")) << action << " at " << building.type;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Whose, Heroless, testing::Values(Whose::Own, Whose::Friends, Whose::Computers));

}  // namespace
}  // namespace sandbox::test
