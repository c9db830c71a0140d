// What the requests of heroes, the bag and equipment store.

#include "data/hero_state.h"
#include "data/player_state.h"
#include "engine/base/log.h"
#include "tests/net/gateway_fixture.h"

namespace tolvar::test {
namespace {

using testing::ElementsAre;

// Starts each test with two heroes and a filled bag. Hero 1 wears piece 3 in slot 2; pieces 4 and
// 5, three of item 7 and two of treasure 6 lie in the bag. The tests count on these ids and
// amounts.
class HeroRequests : public GatewayTest {
 protected:
  // Hero 1 gets a different number for each figure, from 2 to 28, so two fields read into each
  // other's place would show. Hero 2 gets a single figure, so the others show the defaults.
  HeroRequests() {
    run(R"("player_general":{"general_set":[#1,#2],"#2":{"general_max_hp":900},
        "#1":{"general_type":2,"general_level":3,"general_exp":4,"general_mp":5,"general_force":6,"general_intelligence":7,
        "general_phy":8,"general_takeslead":9,"general_state":10,"soldier_power":11,"array_num":12,"equip_force":13,
        "equip_intelligence":14,"equip_phy":15,"equip_takeslead":16,"equip_atk_range":17,"equip_injure":18,"equip_def":19,
        "equip_spr":20,"equip_hp":21,"equip_speed":22,"general_current_hp":23,"general_max_hp":24,"rank":25,"score":26,
        "general_quality":27,"general_promoted_num":28,"general_skill_set":[{"skill_id":7},{"skill_id":0}],
        "equip_list":[{"equip_id":#8,"equip_type":429999},{"equip_id":#3,"equip_type":422001,"equip_level":2}]}})",
        &GameState::doLoadInfoPlayerHeroList);
    // The callback hands over items, equipment and treasures, in another order than the reply has
    // them. These are the dictionaries the store goes on changing, not copies, so the tests read
    // the bag through them without asking again.
    std::tie(items_, equipment_, treasures_) = ask<KeptDictionary, KeptDictionary, KeptDictionary>(
        R"("items":[{"id":#7,"item_id":410001,"count":3}],"treasures":[{"id":#6,"treasure_id":431001,"count":2}],
        "equips":[{"id":#4,"equip_id":422002,"strengthen_level":5},{"id":#5,"equip_id":421001}])",
        &GameState::doLoadInfoPlayerItemList);
  }

  static HeroState& hero(int id) { return *state().getMapPlayerHeroList()->get<HeroState>(id); }

  // Keeps the order of the numbers in the constructor's reply. getId() comes from general_type;
  // the hero's own id is getUuid().
  static std::vector<int> figures(const HeroState& h) {
    return {h.getId(),
            h.getLv(),
            h.getExp(),
            h.getSp(),
            h.getStr(),
            h.getInt(),
            h.getVit(),
            h.getLead(),
            h.getState(),
            h.getSoldierCount(),
            h.getPhalanxCountMax(),
            h.getEquipmentStr(),
            h.getEquipmentInt(),
            h.getEquipmentVit(),
            h.getEquipmentLead(),
            h.getEquipmentAtkd(),
            h.getEquipmentInjure(),
            h.getEquipmentDef(),
            h.getEquipmentSpr(),
            h.getEquipmentHp(),
            h.getEquipmentSpd(),
            h.getHp(),
            h.getHpMax(),
            h.getRank(),
            h.getFighting(),
            h.getQuality(),
            h.getPureSpiritCount()};
  }

  KeptDictionary items_, equipment_, treasures_;
};

TEST_F(HeroRequests, HeroesAreReadWithDefaultsAndWithoutUnknownEquipment) {
  EXPECT_EQ(figures(hero(1)), (std::vector{2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                           16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}));
  EXPECT_EQ(figures(hero(2)),
            (std::vector{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 44, 900, 0, 0, 1, 0}));
  EXPECT_EQ(hero(2).getUuid(), 2);
  EXPECT_THAT(hero(1).getVecSkillId(), ElementsAre(7, 0));
  // Piece 8 has the unknown type 429999 and is dropped on reading.
  EXPECT_THAT(hero(1).getMapEquipmentState()->keys(), ElementsAre(2));
  EXPECT_EQ(hero(1).getWornEquipment(2)->getStrengthen(), 2);

  const auto [friends] =
      ask<KeptDictionary>(R"("player_general":{"general_set":[#7]})", &GameState::doGetFriendHeroList, 8);
  EXPECT_THAT(friends->keys(), ElementsAre(7));
  // A reply without general_set leaves the cached heroes alone. Hero 7, read for player 8, has not
  // entered this map either.
  run(R"("player_general":{})", &GameState::doLoadInfoPlayerHeroList);
  run("", &GameState::doDelHero, 2);
  EXPECT_THAT(state().getMapPlayerHeroList()->keys(), ElementsAre(1));
}

TEST_F(HeroRequests, TrainingPromotionRecoveryAndRecallChangeTheCachedHero) {
  const PlayerState& player = loadPlayer(R"("soul":100)");
  // Seven runs at 10 each take the soul from 100 to 30. Each of the six figures compared below
  // ends one higher than it was read; strength goes from 6 to 7.
  for (int type = 1; type <= 7; ++type)
    run(R"("soul_cost":10)", &GameState::doAddSpirit, 1, static_cast<SpiritType>(type));
  const HeroState& h = hero(1);
  EXPECT_EQ(std::tuple(h.getStr(), h.getInt(), h.getVit(), h.getLead(), h.getSp(), h.getPhalanxCountMax()),
            std::tuple(7, 8, 9, 10, 6, 13));
  EXPECT_EQ(player.getSpirit(), 30);

  EXPECT_EQ(
      ask<bool>(R"("is_advance":true,"quality":2,"general_promote_num":3,"general_force":4,"general_intelligence":5,
      "general_phy":6,"general_takeslead":7)",
                &GameState::doGeneralPromote, kLocalPlayer, 1, 5),
      std::tuple(true));
  // Promotion sets the figures to the reply's values and does not add them: strength drops from 7
  // to 4.
  EXPECT_EQ(std::tuple(h.getQuality(), h.getPureSpiritCount(), h.getStr(), h.getInt(), h.getVit(), h.getLead()),
            std::tuple(2, 3, 4, 5, 6, 7));
  run(R"("general_hp":50,"soldier":60)", &GameState::doFastRecover, kLocalPlayer, 1);
  EXPECT_EQ(std::tuple(h.getHp(), h.getSoldierCount()), std::tuple(50, 60));

  // With other id 7 and building 0 the post has no other_id and the state stays 10; the next call,
  // with 0 for both, frees the hero.
  run("", &GameState::doRecallArmyflag, 1, 7, 0);
  EXPECT_FALSE(takePosts().back().second.fields.contains("other_id"));
  EXPECT_EQ(h.getState(), 10);
  run("", &GameState::doRecallArmyflag, 1, 0, 0);
  EXPECT_EQ(h.getState(), hero_state::kFree);
}

TEST_F(HeroRequests, FormationTextsMayBeShortOrTightAndTheBookOnlyGrows) {
  // The texts become nine cells of type and count. The types stop after three, so the ninth cell
  // gets type 0 with count 9, and the tenth count is dropped. Formation 2 is in the set without
  // data and comes out empty.
  const auto [formations] = ask<PhalanxMap*>(R"("player_battlearray":{"battlearray_set":[#1,#2],
      "#1":{"type":"[11, 0,23]","arraydata":"[100,0, 50, 0, 0, 0, 0, 0, 9, 10]"}})",
                                             &GameState::doLoadInfoPlayerPhalanx);
  EXPECT_EQ(*formations, (PhalanxMap{{1, {{{11, 100}, {}, {23, 50}, {}, {}, {}, {}, {}, {0, 9}}}}, {2, {}}}));

  run(R"("list":[{"type":1,"open":1},{"type":2,"open":0}])", &GameState::doGetBookGenerals);
  // The second reply names just type 2, yet type 1 stays, as replies are merged into the book.
  const auto [book] = ask<KeptDictionary>(R"("list":[{"type":2,"open":1}])", &GameState::doGetBookGenerals);
  EXPECT_EQ(dump(book), "{1:1 2:1}");
}

TEST_F(HeroRequests, APieceIsAlwaysInExactlyOnePlace) {
  // Piece 3, worn in the same slot, goes back to the end of the bag.
  run("", &GameState::doPutEquipment, 1, 4, 2);
  EXPECT_EQ(hero(1).getWornEquipment(2)->getUuid(), 4);
  EXPECT_THAT(equipment_->keys(), ElementsAre(5, 3));
  // There is no hero 8, no piece 8 and nothing in slot 1, so these three calls must leave the bag
  // as it was.
  run("", &GameState::doPutEquipment, 8, 5, 1);
  run("", &GameState::doPutEquipment, 1, 8, 2);
  run("", &GameState::doRemoveEquipment, 1, 1);
  EXPECT_THAT(equipment_->keys(), ElementsAre(5, 3));
  run("", &GameState::doRemoveEquipment, 1, 2);
  EXPECT_TRUE(hero(1).getMapEquipmentState()->empty());
  EXPECT_THAT(equipment_->keys(), ElementsAre(5, 3, 4));
  EXPECT_EQ(equipment_->get<EquipmentState>(4)->getStrengthen(), 5);
}

TEST_F(HeroRequests, StrengtheningAndShiftingFindThePieceWhereItLies) {
  run(R"("strengthen_level":6)", &GameState::doStrengthenEquipment, 4, 0);
  EXPECT_EQ(equipment_->get<EquipmentState>(4)->getStrengthen(), 6);
  // Treasure 6 moves the level of piece 4 onto piece 3, which hero 1 wears. Piece 4 is used up and
  // one of the two treasures is spent; the next call spends the last, and its entry goes too.
  run(R"("level":6)", &GameState::doGetEquipInheritLevel, 6, 4, 3, 1);
  EXPECT_EQ(hero(1).getWornEquipment(2)->getStrengthen(), 6);
  EXPECT_THAT(equipment_->keys(), ElementsAre(5));
  EXPECT_EQ(treasures_->get<TreasureState>(6)->getCount(), 1);
  run(R"("level":1)", &GameState::doGetEquipInheritLevel, 6, 5, 3, 1);
  EXPECT_TRUE(treasures_->empty());

  // Nulls are dropped, even inside a nested list, and numbers and flags become strings.
  const auto [forge] =
      ask<KeptDictionary>(R"("gone":null,"nested":[[1,null],{"ok":true}])", &GameState::doGetRefinementInfo, 0, 1);
  EXPECT_EQ(dump(forge), "{err:'0' errorcode:'2' nested:[['1'] {ok:'true'}]}");
}

TEST_F(HeroRequests, UsingAnItemRefillsTheBagAndSortsTheGains) {
  EXPECT_EQ(items_->get<ItemState>(7)->getCount(), 3);
  using D = KeptDictionary;
  using A = KeptArray;
  // Values 5 to 7 are the bag's dictionaries. Values 12 to 14 hold the ids gained, sorted by kind,
  // and 15 to 17 the counts in matching places.
  const auto gain = ask<int, int, int, int, int, D, D, D, int, int, int, int, A, A, A, A, A, A>(
      R"("items":[{"id":#7,"item_id":410001,"count":2}],"add_equip":[[421001,1],[411001,5],[441001,9],[411002,6]])",
      &GameState::doUseItem, 7, 1);
  // The reply refills the very dictionary held since the constructor. It has no equips, so the
  // equipment is emptied and not kept.
  EXPECT_EQ(std::get<5>(gain), items_);
  EXPECT_EQ(items_->get<ItemState>(7)->getCount(), 2);
  EXPECT_TRUE(equipment_->empty());
  // 411001 and 411002 go with 5 and 6, and 421001 with 1. 441001 ends up in none of the lists, and
  // a kind without gains stays null.
  EXPECT_EQ(dump(std::get<12>(gain)) + dump(std::get<15>(gain)), "[411001 411002][5 6]");
  EXPECT_EQ(dump(std::get<13>(gain)) + dump(std::get<16>(gain)), "[421001][1]");
  EXPECT_EQ(dump(std::get<14>(gain)) + dump(std::get<17>(gain)), "nullnull");
}

TEST_F(HeroRequests, SomeWorkersLogTheirNameAroundTheExchange) {
  std::string log;
  engine::setLogSink([&](engine::LogPriority, std::string_view, std::string_view line) {
    if (line.find("Impl") != std::string_view::npos) (log += line) += "\n";
  });
  const std::vector<int> cells(9, 0);
  run("", &GameState::doLoadInfoPlayerHeroList);
  run("", &GameState::doGetFriendHeroList, 8);
  run("", &GameState::doLoadInfoPlayerPhalanx);
  run("", &GameState::doAddPhalanx, 1, cells, cells);
  run("", &GameState::doGetBookGenerals);
  run("", &GameState::doGetOccupyInfo, kLocalPlayer);
  run("", &GameState::doPurchaseSoul, kLocalPlayer, 1);
  // The sink refers to the local string, so it has to go before the test returns.
  engine::setLogSink({});
  EXPECT_EQ(log,
            "doLoadInfoPlayerHeroListImpl - begin\ndoLoadInfoPlayerHeroListImpl - end\n"
            "doLoadInfoPlayerPhalanxImpl begin\ndoLoadInfoPlayerPhalanxImpl end\n"
            "doAddPhalanxImpl begin\ndoAddPhalanxImpl end\n"
            "doGetBookGeneralsImpl begin\ndoGetBookGeneralsImpl end\n"
            "doGetOccupyInfoImpl - begin\ndoGetOccupyInfoImpl - end\n"
            "doPurchaseSoulImpl begin\ndoPurchaseSoulImpl end\n");
}

}  // namespace
}  // namespace tolvar::test
