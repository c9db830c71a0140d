// Fight starts, settlements and the lottery.
#include "sandbox/rules/bag.h"
#include "sandbox/rules/heroes.h"
#include "tests/sandbox/fixture.h"

namespace sandbox::test {
namespace {

// A start opens the fight, report() builds what the game tells of its end, and for a city a
// confirm pays the prize. The helpers look for the free hero anew at each call, so the hero
// reported is the one sent out only while the heroes keep their order and duties in between.
class Fights : public SandboxTest {
 protected:
  // The player is kept in a local because findBy returns a pointer into its list, and the hero is
  // copied out before that list goes. The player must have a free hero.
  Hero fighter() {
    const Player player = me();
    return *findBy(player.heroes, &Hero::duty, rules::kHeroFree);
  }

  /// The fields of every kind of settlement; `ownFallen` is read only by the kinds that count the fallen.
  kvo::Fields report(bool won, kvo::Fields fields, const char* ownFallen = kNobody) {
    // A key that the caller has already given keeps its value, as insert does not overwrite.
    fields.insert({{"result", text(int{won})},
                   {"player_general_id", text(fighter().id)},
                   {"player_general_hp", "1"},
                   {"player_battlearray", won ? kEverybody : kNobody},
                   {"other_battlearray", kNobody},
                   {"player_battlearray_dead", ownFallen},
                   {"other_battlearray_dead", kEverybody}});
    return fields;
  }

  Json::Value fightCity(int city, bool won, const char* ownFallen = kNobody) {
    ok("battle_fight_start", {{"city_id", text(city)}, {"general_id", text(fighter().id)}});
    return ok("battle_finished", report(won, {{"city_id", text(city)}}, ownFallen));
  }

  // Sets the drawn card by hand, so that the test knows the prize. It belongs after the settlement
  // and any redraw, which draw a card of their own, and before the confirm.
  void draw(int card) {
    edit([card](Player& player) { player.fight.drawnCard = card; });
  }
};

TEST_F(Fights, AVictoryIsSettledOnceAndPaidOnceTimesItsCard) {
  signIn(Stage::Graduate);
  const Player before = me();
  const int marched = soldiersIn(fighter().formation);
  const char* fallen = "7,0,0,0,0,20,0,0,0";  // The first cell is empty.
  const Json::Value settled = fightCity(102, true, fallen);
  // The 7 reported for the empty cell must not count: 20 have fallen, not 27.
  EXPECT_EQ(settled["soldier_die"], 20);
  EXPECT_EQ(settled["evaluate"], 5);
  EXPECT_EQ(me().food, before.food - 2 * (marched + 5 + 50));
  ASSERT_EQ(settled["award_list"].size(), 16u);
  EXPECT_TRUE(contains(settled["award_list"], settled["final_award"]));

  EXPECT_EQ(ok("battle_finished", report(true, {{"city_id", "102"}}, fallen)), settled);
  EXPECT_EQ(soldiersIn(fighter().formation), marched - 20);
  // Of the 20 fallen, 14 turn up wounded, and the report sent twice has not doubled them.
  EXPECT_EQ(me().wounded.at(0).count, 14);
  // A clock check must leave the fight open, so that the redraw after it still works and no coin
  // is paid yet.
  ok("clock_check");
  const Json::Value redrawn = ok("refresh_fight_lottery", {{"fight_type", "2"}});
  EXPECT_EQ(redrawn["money"], before.cash - settled["lottery_need_money"].asInt());
  EXPECT_TRUE(contains(settled["award_list"], redrawn["final_award"]));
  EXPECT_EQ(me().coin, before.coin);

  draw(5);
  const Json::Value confirmed = ok("battle_finished_confirm");
  EXPECT_EQ(ok("battle_finished_confirm"), confirmed);
  // Card 5 pays the coin five times over: a settlement of 200 brings 1000. The second confirm
  // repeats the answer and pays nothing more.
  EXPECT_EQ(me().coin, before.coin + 5 * settled["coin"].asInt());
  EXPECT_GT(confirmed["player_level"].asInt(), 1);
  EXPECT_EQ(confirmed["general_level"], fighter().level);
  expectRefused(Code::NoOpenFight, "refresh_fight_lottery", {{"fight_type", "2"}});

  const Json::Value recovered = ok("fast_recover", {{"general_id", text(fighter().id)}});
  EXPECT_EQ(recovered["soldier"], marched);
  EXPECT_EQ(recovered["soldier_state"], 3);
  EXPECT_EQ(recovered["general_state"], 1);
  EXPECT_EQ(fighter().wounds, 0);
}

TEST_F(Fights, AnUnconfirmedPrizeIsPaidAtTheNextRequest) {
  signIn(Stage::Graduate);
  const int coin = me().coin;
  const Json::Value settled = fightCity(101, true);
  // A treasure as the card leaves the coin at its single amount and puts one piece in the bag. No
  // confirm is sent, so the request below has to pay both.
  draw(tolvar::treasure_id::kShiftStone);
  EXPECT_EQ(ok("get_player_info")["player"]["coin"], coin + settled["coin"].asInt());
  EXPECT_EQ(countInBag(me(), tolvar::treasure_id::kShiftStone), 1);
}

TEST_F(Fights, CampaignOpensCityByCityAndItsRewardsKeepPace) {
  signIn(Stage::Graduate);
  edit([](Player& player) {
    player.cityGrades.clear();
    player.battlesFought.clear();
  });
  expectRefused(Code::NoOpenFight, "battle_finished", report(true, {{"city_id", "101"}}));
  expectRefused(Code::HeroBusy, "battle_fight_start", {{"city_id", "101"}, {"general_id", text(defenderOf(me()).id)}});
  expectRefused(Code::CityLevelTooLow, "get_battle_fight_info", {{"city_id", "605"}});
  EXPECT_EQ(ok("get_battle_info")["battles"][0]["first_time"], 1);
  EXPECT_EQ(fightCity(101, false)["coin"], 0);
  EXPECT_EQ(ok("get_battle_info")["battles"][0]["first_time"], 0);
  // A victory in which everybody fell earns grade 1, and that does not open the road to the next
  // city.
  EXPECT_EQ(fightCity(101, true, kEverybody)["evaluate"], 1);
  draw(1);
  ok("battle_finished_confirm");
  expectRefused(Code::RoadClosed, "get_battle_fight_info", {{"city_id", "102"}});

  // City fights cost food, so a large store keeps the campaign from stopping for want of it.
  edit([](Player& player) { player.food = 1'000'000; });
  const Json::Value battles = ok("get_battle_info")["battles"];
  int repeats = 0;
  int lastCity = 101;
  for (const Json::Value& battle : battles) {
    const kvo::Fields named{{"battle_id", text(battle["battle_id"])}};
    const Json::Value cities = ok("get_battle_cities_evaluate", named)["cities"];
    for (const Json::Value& city : cities) {
      const auto win = [&](int which) {
        fightCity(which, true);
        draw(1);
        ok("battle_finished_confirm");
      };
      // Repeats the last city won until the player's level is enough for the next one. The bound
      // of 100 ends the loop if that level never comes, and the check on repeats after the
      // campaign then fails.
      for (; me().level < city["open_city_level"].asInt() && repeats < 100; ++repeats) win(lastCity);
      lastCity = city["city_id"].asInt();
      const Json::Value defence = ok("get_battle_fight_info", {{"city_id", text(lastCity)}})["battle_city"];
      EXPECT_TRUE(defence.isMember("defend_phalanx_soldier_type2num"));
      EXPECT_GT(defence["defend_general"]["soldier_power"].asInt(), 0);
      win(lastCity);
    }
    EXPECT_EQ(ok("get_battle_cities_evaluate", named)["battle_progress"], 100);
  }
  EXPECT_LE(repeats, 15) << "even the worst cards should call for little grinding";
}

TEST_F(Fights, PlayersArePlunderedOccupiedAndFreed) {
  signIn();
  Client victim = *this;
  victim.enter(tokenFor("demo1", server->resetDemoPassword()));
  const auto attack = [&](const char* type) {
    return kvo::Fields{
        {"selected_general_id", text(fighter().id)}, {"other_id", text(victim.id)}, {"fight_type", type}};
  };
  // The truce is over in the very second of truceEnd: an attack is refused at kStart and allowed
  // at kStart + 5.
  server->editPlayer(victim.id, [](Player& player) { player.truceEnd = kStart + 5; });
  expectRefused(Code::InTruce, "fight_start", attack("2"));
  server->advanceClock(5);
  // The attacker now has a truce as well. Opening a fight must end it, which the 0 in
  // no_war_remain shows.
  edit([](Player& player) { player.truceEnd = kStart + 999; });

  const int theirCoin = server->player(victim.id).coin;
  const Json::Value start = ok("fight_start", attack("2"));
  EXPECT_EQ(start["player"]["no_war_remain"], 0);
  EXPECT_EQ(start["other_battlearray"]["type"].size(), 9u);
  expectRefused(Code::NoOpenFight, "fight_finished", report(true, {{"fight_id", "1"}}));
  const Json::Value loot = ok("fight_finished", report(true, {{"fight_id", text(start["fight_id"])}}));
  EXPECT_EQ(loot["soldier_die"], 0);
  EXPECT_GT(loot["coin_addition"].asInt(), 0);
  EXPECT_EQ(server->player(victim.id).coin, theirCoin - loot["coin_addition"].asInt());
  // Each side has the fight's report in its mail.
  EXPECT_EQ(server->player(victim.id).mails.back().type, 5);
  EXPECT_EQ(server->player(victim.id).mails.back().from, id);
  EXPECT_EQ(me().mails.back().type, 8);

  // The inner fight_start runs first, as its fight_id goes into the report. This type of fight
  // ends in an occupation, where type 2 above took coin.
  ok("fight_finished", report(true, {{"fight_id", text(ok("fight_start", attack("1"))["fight_id"])}}));
  ok("fight_finished_confirm");
  EXPECT_EQ(ok("get_occupy_info")["occupy_num"], 1);
  EXPECT_EQ(victim.ok("clock_check")["is_occupied"], 1);
  const kvo::Fields city{{"other_id", text(victim.id)}};
  // Coin and cost are read before the liberation, which takes the one from the other.
  const int left = server->player(victim.id).coin - victim.ok("get_liberation_cost", city)["cost"].asInt();
  EXPECT_EQ(victim.ok("liberate", city)["coin"], left);
  EXPECT_EQ(ok("get_occupy_info")["occupy_num"], 0);

  const int marched = soldiersIn(fighter().formation);
  const Player held = server->player(victim.id);
  const Json::Value lost =
      ok("fight_finished", report(false, {{"fight_id", text(ok("fight_start", attack("2"))["fight_id"])}}));
  // The report names nobody as fallen, and still all who marched are lost: here the dead are those
  // who marched less those left in player_battlearray, which is kNobody after a defeat. The number
  // marched is read before the fight, while the formation is still full.
  EXPECT_EQ(lost["soldier_die"], marched);
  // The city that held has in its stores and its guard what its report says that they won.
  const Player defended = server->player(victim.id);
  const Json::Value won = parseJson(defended.mails.back().addition);
  const Hero& guard = defenderOf(defended);
  EXPECT_EQ(won["result"], 1);
  EXPECT_EQ(won["general_type"], guard.type);
  EXPECT_GT(won["food_add"].asInt(), 0);
  EXPECT_EQ(defended.food, held.food + won["food_add"].asInt());
  const Hero& before = defenderOf(held);
  // Reaching a new level changes how exp is counted, so the exact sum is asked for only where the
  // level stayed the same.
  EXPECT_TRUE(guard.level > before.level || guard.exp == before.exp + won["general_exp_add"].asInt());
  EXPECT_GT(won["general_exp_add"].asInt(), 0);
  EXPECT_EQ(ok("get_player_general")["player_general"][text(fighter().id)]["general_current_hp"], 1);
  expectRefused(Code::NoOpenFight, "fight_finished_confirm");
}

TEST_F(Fights, ArmiesComeToTheGateAndAreBeatenOrBought) {
  signIn();
  EXPECT_EQ(ok("clock_check")["npc_state"], 0);
  expectRefused(Code::NoArmy, "embrace_npc");
  server->advanceClock(3600);
  // An hour is enough for an army to come. npc_state then holds the type of its general, and 0
  // stands for no army.
  const Json::Value army = ok("clock_check")["npc_state"];
  EXPECT_EQ(ok("fight_with_npc", {{"general_id", text(fighter().id)}})["npc_general"]["general_type"], army);
  const int coin = me().coin;
  const Json::Value settled = ok("npc_fight_finished", report(true, {}));
  EXPECT_EQ(ok("npc_fight_finished", report(true, {})), settled);
  EXPECT_EQ(me().coin, coin + settled["coin_addition"].asInt());
  EXPECT_EQ(ok("clock_check")["npc_state"], 0);

  edit([](Player& player) { player.army = 800003; });
  const int cash = me().cash;
  EXPECT_EQ(ok("embrace_npc")["money"], cash - 20);
  EXPECT_EQ(me().army, 0);
}

TEST_F(Fights, TowerArenaAndStatesSettleWithoutALottery) {
  signIn();
  const Player before = me();
  const std::string hero = text(fighter().id);
  expectRefused(Code::RoadClosed, "challenge_start", {{"level", "2"}, {"general_id", hero}});
  ok("challenge_start", {{"level", "1"}, {"general_id", hero}});
  const Json::Value floor = ok("challenge_finished", report(true, {{"level", "1"}}));
  EXPECT_EQ(ok("challenge_finished", report(true, {{"level", "1"}})), floor);
  // Compared with the purse from before the fight: the settlement itself pays, with no confirm to
  // follow.
  EXPECT_EQ(floor["coin"], before.coin + floor["coin_addition"].asInt());
  EXPECT_EQ(floor["food"], before.food + floor["food_additon"].asInt());
  EXPECT_EQ(ok("get_player_challenge_info")["player_current_level"], 2);

  const Json::Value rival = ok("get_rank_battle")["left"][0];
  const Json::Value duel = ok(
      "rank_battle_start", {{"other_id", text(rival["player_id"])}, {"other_general_id", text(rival["general_id"])}});
  // The win is reported twice, and the rank must still end up as the rival's, so the second report
  // moves nothing further.
  for (int time = 0; time < 2; ++time)
    ok("rank_battle_finished", {{"fight_token", text(duel["fight_token"])}, {"win", "1"}});
  EXPECT_EQ(ok("get_rank_battle")["rank"], rival["rank"]);

  edit([](Player& player) { player.level = 50; });
  const Json::Value siege = ok("fight_state_start", {{"state_id", "3"}, {"selected_general_id", hero}});
  EXPECT_EQ(ok("fight_state_finished", report(true, {{"fight_state_id", text(siege["fight_id"])}}))["is_occupied"],
            true);
  // State ids count from 1 and the list from 0, so state 3 stands at index 2.
  EXPECT_EQ(ok("get_all_state_info")["state_info"][2]["nick_name"], "ann");
  EXPECT_EQ(me().mails.back().type, 13) << "the new ruler hears of it by mail";
}

}  // namespace
}  // namespace sandbox::test
