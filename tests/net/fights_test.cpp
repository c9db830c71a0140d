// What the requests around fights hand over.

#include "data/campaign_state.h"
#include "data/hero_state.h"
#include "data/player_state.h"
#include "data/settlement_state.h"
#include "data/soldier_state.h"
#include "data/uuid_mapping_table.h"
#include "net/schedule.h"
#include "tests/net/gateway_fixture.h"

namespace tolvar::test {
namespace {

using testing::ElementsAre;
using FightRequests = GatewayTest;
using Player = engine::Retained<PlayerState>;
using Hero = engine::Retained<HeroState>;

// One reply serves several requests, each reading the members it needs. Current and maximum health
// differ, so a test can tell which one was used, and arraydata is shorter than type.
const std::string kBothSides = R"("fight_id":#5,"effect":-150,"player":{"level":7},
    "player_status":[{"status_id":500001,"use_count":3}],
    "player_general":{"general_type":1,"general_current_hp":5,"general_max_hp":80},
    "player_battlearray":{"type":[31,0],"arraydata":[120]},
    "other_general":{"general_type":2,"general_current_hp":5,"general_max_hp":90},"other_battlearray":{"type":[11]},
    "npc_general":{"general_type":800003},"npc_battlearray":{"type":[11,12,13]})";

TEST_F(FightRequests, AnAttackBringsBothSidesAndEndsTheTruce) {
  const PlayerState& cached = loadPlayer(R"("level":2,"no_war_remain":50)");
  // This errorcode comes after the accepting one and overrides it. A refused attack must leave the
  // truce of 50 running.
  run(R"("errorcode":40)", &GameState::doStartBattle, 1, 2, FightType::Player, false);
  EXPECT_EQ(Schedule::shareSchedule()->getTruceTime(), 50);

  // Kept types must stand in the order of the callback's arguments. Retained holds the records
  // through the pool drain in settle().
  const auto [player, statuses, hero, other, army, otherArmy, fightId, effect] =
      ask<Player, KeptDictionary, Hero, Hero, KeptArray, KeptArray, int, int>(kBothSides, &GameState::doStartBattle, 1,
                                                                              2, FightType::Player, false);
  EXPECT_EQ(Schedule::shareSchedule()->getTruceTime(), 0);
  // The player in the reply becomes a record of its own: it has level 7 while the cached one stays
  // at 2. The other hero keeps the current health of 5, and an effect of -150 arrives as -1.
  EXPECT_EQ(std::tuple(player->getLv(), cached.getLv(), hero->getId(), other->getId(), other->getHp(), fightId, effect),
            std::tuple(7, 2, 1, 2, 5, 5, -1));
  // This request keys the statuses by the plain status id; the fight against an npc below uses the
  // mapped id instead.
  EXPECT_EQ(statuses->get<PlayerGlobalState>(500001)->getUseCount(), 3);
  // Type 31 splits into 3 for cavalry and rank 1, and takes its count from the same index of
  // arraydata.
  const auto* first = army->at<SoldierPhalanxState>(0);
  EXPECT_EQ(std::tuple(first->getSoldierType(), first->getRank(), first->getSoldierCount()),
            std::tuple(SoldierType::Cavalry, 1, 120));
  // The second place has type 0 and no number in arraydata, yet it stays in the army with a count
  // of 0.
  EXPECT_EQ(army->at<SoldierPhalanxState>(1)->getSoldierCount(), 0);
  EXPECT_EQ(otherArmy->count(), 1);

  const auto [settlement] = ask<engine::Retained<FightSettlementState>>(
      R"("award_list":[4,5])", &GameState::doFightFinished, 0, 5, 1, "", "", 1, 1);
  EXPECT_THAT(settlement->getVecItemsId(), ElementsAre(4, 5));
}

TEST_F(FightRequests, ARoamingArmyWearsItsFixedPiece) {
  // No level is given in the reply, so it reads as 0.
  const auto [info] = ask<Hero>(R"("npc_type":800003,"soldier_num":70)", &GameState::doGetNpcInfo, kLocalPlayer);
  EXPECT_EQ(std::tuple(info->getId(), info->getSoldierCount(), info->getLv()), std::tuple(800003, 70, 0));

  const auto [player, statuses, hero, npc, army, npcArmy] =
      ask<Player, KeptDictionary, Hero, Hero, KeptArray, KeptArray>(kBothSides, &GameState::doFightWithNpc,
                                                                    kLocalPlayer, 1);
  // The reply mentions no equipment, so the single piece is added by the client. The assertion
  // guards the at(0) that follows.
  ASSERT_EQ(npc->getMapEquipmentState()->count(), 1);
  EXPECT_EQ(npc->getMapEquipmentState()->at<EquipmentState>(0)->getId(), 421130);
  EXPECT_EQ(npcArmy->count(), 3);
  // The key is the 32-bit id that the mapping table assigns to 500001, not the number itself.
  EXPECT_THAT(statuses->keys(), ElementsAre(UuidMappingTable::sharedMappingTable()->toUuid32(500001)));
}

// Both heroes arrive with a current health of 5. The arena raises both to their maximum, 80 and
// 90, while a fight over a state raises only the defender.
TEST_F(FightRequests, ArenaHeroesAndAStatesDefenderFightAtFullHealth) {
  const auto [token, mine, theirs] =
      ask<std::string, Hero, Hero>(kBothSides, &GameState::doRankBattleStart, kLocalPlayer, 1, 2, 0);
  EXPECT_EQ(std::tuple(mine->getHp(), theirs->getHp()), std::tuple(80, 90));

  const auto [wait, fightId, player, statuses, hero, army, defender, garrison] =
      ask<int, int, Player, KeptDictionary, Hero, KeptArray, Hero, KeptArray>(kBothSides, &GameState::doFightStateStart,
                                                                              kLocalPlayer, 60, 1);
  EXPECT_EQ(std::tuple(hero->getHp(), defender->getHp(), army->count(), garrison->count(), statuses->count()),
            std::tuple(5, 90, 2, 1, 1));
  // A reply without statuses must give an empty dictionary; a null one would be dumped as "null".
  EXPECT_EQ(dump(std::get<0>(ask<KeptDictionary>("", &GameState::doGetPlayerStatus))), "{}");
  // On this refusal the first argument still carries the waiting time from open_time_remain, so
  // the callback's data matters even when the code is not success.
  EXPECT_EQ(ask<int>(R"("errorcode":93,"open_time_remain":120)", &GameState::doFightStateStart, kLocalPlayer, 60, 1),
            std::tuple(120));
}

TEST_F(FightRequests, OpponentListsHoldWholeUuidsAndNoEmptyPlaces) {
  // Two of the three entries count as empty places: one has rank 0, the other player_id 0. Only
  // the entry with rank 5 may survive.
  const std::string list = R"([{"rank":0,"player_id":#1},{"rank":4,"player_id":0},
      {"rank":5,"player_id":#2,"player_nickname":"Bo","general_id":#3,"general_type":6,"general_level":7}])";
  const auto [standing, left, right] = ask<KeptDictionary, KeptArray, KeptArray>(
      R"("left":)" + list + R"(,"right":)" + list, &GameState::doGetRankBattle, kLocalPlayer);
  // The ids shown are the client ids 2 and 3 that the fixture tied to #2 and #3.
  EXPECT_EQ(dump(left), "[{general_id:3 general_level:7 general_type:6 player_id:2 player_nickname:'Bo' rank:5}]");
  EXPECT_EQ(dump(right), dump(left));

  const auto [week, ranking] = ask<KeptDictionary, KeptArray>(
      R"("rank":9,"type":8,"top_five_list":[{"rank":1,"photo":2,"level":3,"nickname":"A"}])",
      &GameState::doGetWeekRankBattleInfo, kLocalPlayer);
  // The outer rank and type form one more row after the listed players, with level 0 and an empty
  // nickname. In the listed row, photo supplies general_type.
  EXPECT_EQ(dump(ranking),
            "[{general_type:2 level:3 nickname:'A' rank:1} {general_type:8 level:0 nickname:'' rank:9}]");

  const auto [states] = ask<KeptDictionary>(
      R"("state_info":[{"state_id":60,"is_lock":true,"open_time_remain":5,"player_id":77,"nick_name":"A"}])",
      &GameState::doGetAllStateInfo, 0);
  // The lock flag is stored as the number 1, and player_id keeps the 77 of the reply.
  EXPECT_EQ(dump(states), "{60:{is_lock:1 nick_name:'A' open_time_remain:5 player_id:77 state_id:60}}");
  // Unlike the opponent lists, a battle array keeps its empty places: the entry without a type
  // becomes 0, so positions do not shift.
  EXPECT_EQ(
      dump(std::get<1>(ask<int, KeptArray>(R"("battle_array":[{"type":11},{}])", &GameState::doStateDetect, 60, 0))),
      "[11 0]");
}

// Battles and cities are looked up by the very numbers in the reply, without the mapping that
// player and building uuids go through.
TEST_F(FightRequests, TheCampaignIsKeyedByPlainIds) {
  const auto [battles] = ask<KeptDictionary>(
      R"("battles":[{"battle_id":10001,"battle_progress":2,"open_lock_level":3,"open":4,"first_time":5}])",
      &GameState::doGetBattleInfo, kLocalPlayer, 1);
  const auto* b = battles->get<BattleState>(10001);
  EXPECT_EQ(std::tuple(b->getBattleProgress(), b->getOpenLockLevel(), b->getOpen(), b->getFirstTime()),
            std::tuple(2, 3, 4, 5));

  const auto [cities] = ask<KeptDictionary>(
      R"("cities":[{"city_id":101,"evaluate":2,"first_time":3,"open_city_level":4,"pre_city_id":5,"pre_city_evaluate":6}])",
      &GameState::doGetBattleCitiesEvaluate, kLocalPlayer, 10001);
  const auto* c = cities->get<BattleCityState>(101);
  EXPECT_EQ(std::tuple(c->getEvaluate(), c->getFirstTime(), c->getOpenCityLevel(), c->getPreCityId(),
                       c->getPreCityEvaluate()),
            std::tuple(2, 3, 4, 5, 6));

  // The count for type 2 is spelled without an underscore before num, unlike the one for type 9.
  // The key must match exactly to be found.
  const auto [defender, n] =
      ask<Hero, engine::Retained<NPCState>>(R"("battle_city":{"defend_general":{"general_type":7},
      "battle_id":1,"city_id":2,"npc_id":3,"defend_matrix":4,"highest_evaluate":5,"fight_count_remain":6,"spend_food":7,
      "ai_level":8,"allow_fighting_num":9,"defend_phalanx_soldier_type9":31,"defend_phalanx_soldier_type9_num":40,
      "defend_phalanx_soldier_type2num":50})",
                                            &GameState::doGetBattleFightInfo, kLocalPlayer, 101);
  EXPECT_EQ(defender->getId(), 7);
  // Every member has a different value, so two fields read from each other's keys would show up
  // here.
  EXPECT_THAT((std::vector{n->getBattleId(), n->getCityId(), n->getNpcId(), n->getDefendMatrix(),
                           n->getHighestEvaluate(), n->getFightCountRemain(), n->getSpendFood(), n->getAiLevel(),
                           n->getAllowFightingNum(), n->getDefendPhalanxSoldierType9(),
                           n->getDefendPhalanxSoldierType9Num(), n->getDefendPhalanxSoldierType2Num()}),
              ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 31, 40, 50));
}

}  // namespace
}  // namespace tolvar::test
