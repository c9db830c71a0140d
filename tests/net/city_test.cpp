// What the requests of the city's buildings store.

#include "data/building_state.h"
#include "data/game_info.h"
#include "data/hero_state.h"
#include "data/occupy_state.h"
#include "data/player_state.h"
#include "data/soldier_state.h"
#include "tests/net/gateway_fixture.h"

namespace tolvar::test {
namespace {

using namespace building_property;
using testing::ElementsAre;
using Ids = std::vector<int>;

// The values follow the digits in the replies: the fixture registers #1 to #9 in order, so #4 is
// client id 4, kAcademy. Reordering the names would point the tests at other buildings.
enum Building { kPalace = 1, kMarket, kTavern, kAcademy, kFlag, kHospital };

// Starts each test with a funded player and one building of six different kinds, all loaded
// through the same requests the game uses.
class CityRequests : public GatewayTest {
 protected:
  // The reference is to the record inside the game state, so later requests that spend coins or
  // gain food show up through it.
  CityRequests() : player_(loadPlayer(R"("coin":100000,"food":10,"prestige":20,"city_level":3)")) {
    // The entries are uneven on purpose of coverage: general 9 and soldier 31 are listed without
    // details, and skill 7 appears twice.
    run(R"("player_building":{"building_set":[#1,#2,#3,#4,#5,#6],
        "#1":{"type":1,"level":3,"position":1004,"general_id":#7},
        "#2":{"type":2,"level":1,"begin_time":4294967396,"cd":60},
        "#3":{"type":8,"level":1,"general_set":[5,9],"5":1},
        "#4":{"type":9,"level":1,"skill_list":[7,8,7]},
        "#5":{"type":10,"state":1,"join_time":5,"begin_time":6,
              "battlearray_set":[{"player_nickname":"Bo","general_id":#7,"general_type":3}]},
        "#6":{"type":11,"soldier_set":[12,31],"12":{"num":4,"begin_time":5,"cd":6,"treat_price":7}}})",
        &GameState::doLoadInfoPlayerBuilding);
  }

  // The lookup is dereferenced unchecked, so the id must be in the cache; test with contains() for
  // a building that may be gone.
  static BuildingState& building(int id) { return *state().getMapPlayerBuildingList()->get<BuildingState>(id); }
  static engine::Dictionary& wounded() { return *state().getMapInjureSoldierList(); }

  PlayerState& player_;
};

TEST_F(CityRequests, EachKindOfBuildingGetsItsProperties) {
  // The id is built from the type, not copied: type 1 becomes 201000, in the same scheme as the
  // 208000 and 210000 used for construction below.
  EXPECT_EQ(std::tuple(building(kPalace).getId(), building(kPalace).getLv(), building(kPalace).getPos()),
            std::tuple(201000, 3, 1004));
  EXPECT_EQ(building(kPalace).get(kHeroId), 7);
  // The reply's 4294967396 is 2^32 + 100, so 100 is what remains in 32 bits.
  EXPECT_EQ(building(kMarket).get(kBeginTime), 100);
  EXPECT_EQ(building(kMarket).get(kCd), 60);
  // Order follows general_set. The member "5":1 gives general 5 its 1, while general 9 has no such
  // member and gets 0.
  EXPECT_EQ(*building(kTavern).get(kGeneralIdList), (TavernOffers{{5, 1}, {9, 0}}));
  EXPECT_THAT(*building(kAcademy).get(kSkillIdList), ElementsAre(7, 8, 7));
  // For this type the begin time is taken from join_time, 5, and not from the begin_time of 6
  // beside it.
  EXPECT_EQ(building(kFlag).get(kBeginTime), 5);
  EXPECT_THAT(*building(kFlag).get(kVecPlayerInfo), ElementsAre(testing::FieldsAre("Bo", 7, 3)));
  // Addresses are compared because the hospital must share the state's own list; a copy would miss
  // later treatments and harvests.
  EXPECT_EQ(building(kHospital).get(kInjureSoldierList), &wounded());
  ASSERT_THAT(wounded().keys(), ElementsAre(12, 31));
  const auto* s = wounded().get<InjureSoldierState>(12);
  // Soldier type 12 splits into its tens digit, 1 for infantry, and its units digit, rank 2. The
  // cd of 6 is read back as the death time.
  EXPECT_EQ(
      std::tuple(s->getType(), s->getRank(), s->getCount(), s->getBeginTime(), s->getDeathTime(), s->getTreatPrice()),
      std::tuple(SoldierType::Infantry, 2, 4, 5, 6, 7));

  // A building_set that is a number instead of an array must leave the six loaded buildings alone.
  run(R"("player_building":{"building_set":7})", &GameState::doLoadInfoPlayerBuilding);
  EXPECT_EQ(state().getMapPlayerBuildingList()->count(), 6);
}

TEST_F(CityRequests, OwnBuildingsAreRefreshedInPlaceAndOthersNeverTouchTheCache) {
  // Taken before the request, this handle sees the new content only if the refresh writes into the
  // existing list; a replaced list would leave 7, 8, 7 here.
  const auto books = building(kAcademy).get(kSkillIdList);
  const auto [own] =
      ask<BuildingState*>(R"("#4":{"id":#4,"type":9,"skill_list":[2]})", &GameState::doLoadInfoBuilding, kAcademy);
  EXPECT_EQ(own, &building(kAcademy));
  EXPECT_THAT(*books, ElementsAre(2));

  // Soldier 21 is not among the local wounded, so it would appear in their keys if another
  // player's hospital were written to the shared list.
  const std::string hospital = R"({"type":11,"soldier_set":[21],"21":{"num":1}})";
  // Building 8 is not in the cache, so it is held by Retained: settle() drains the pool before
  // ask() returns.
  const auto [foreign] = ask<engine::Retained<BuildingState>>(R"("#8":)" + hospital, &GameState::doLoadInfoBuilding, 8);
  EXPECT_EQ(foreign->getUuid(), 8);
  EXPECT_FALSE(foreign->has(kInjureSoldierList));
  // The types follow the callback's argument order, so defence and coin must be named although
  // nothing checks them. The empty general object arrives as a null defender.
  const auto [visited, owner, defender, defence, coin, occupied] =
      ask<KeptArray, engine::Retained<FriendState>, HeroState*, int, int, bool>(
          R"("general":{ },"player":{"nick_name":"Bo","occupied_by":#1},"player_building":[)" + hospital + "]",
          &GameState::doVisitPlayer, 7);
  EXPECT_EQ(visited->count(), 1);
  EXPECT_EQ(owner->getNickname(), "Bo");
  EXPECT_EQ(defender, nullptr);
  EXPECT_TRUE(occupied);
  EXPECT_THAT(wounded().keys(), ElementsAre(12, 31));
  EXPECT_EQ(state().getMapPlayerBuildingList()->count(), 6);
}

TEST_F(CityRequests, BuildingRaisingMovingAndDemolishing) {
  run(R"("building_id":#7)", &GameState::doBuildingConstract, 208000, 57);
  // The reply carries no price; the client deducts the level 1 cost from its own building table.
  EXPECT_EQ(player_.getCoin(), 100000 - GameInfo::sharedInfo()->getBuildingInfo(208000, 1)->getUpgradeGoldRequired());
  EXPECT_EQ(std::tuple(building(7).getLv(), building(7).getPos()), std::tuple(1, 57));
  EXPECT_TRUE(building(7).has(kCd));
  // Pointee also fails on null, so a new tavern must have an empty list of offers and not a
  // missing one.
  EXPECT_THAT(building(7).get(kGeneralIdList), Pointee(testing::IsEmpty()));
  run(R"("building_id":#8)", &GameState::doBuildingConstract, 210000, 58);
  EXPECT_EQ(building(8).get(kState), 2);

  // Two requests take the palace from level 3 to 5, and the 9 in the reply is not adopted. The
  // player's palace level has to follow.
  run(R"("level":9)", &GameState::doUpgradeBuildingLevel, kPalace);
  run("", &GameState::doBuildingUpgrade, kPalace);
  EXPECT_EQ(building(kPalace).getLv(), 5);
  EXPECT_EQ(player_.getPalaceLevel(), 5);
  // The reply has a cd but no begin_time, so the old begin time of 100 must give way to 0.
  run(R"("cd":30)", &GameState::doUpgradeBuildingLevel, kMarket);
  EXPECT_EQ(std::tuple(building(kMarket).get(kBeginTime), building(kMarket).get(kCd)), std::tuple(0, 30));
  // Each pair holds a building and its new level, not a number of levels to lose: the palace goes
  // from 5 to 2, not to 3. The unknown building 12345 is passed over.
  run(R"("building_level_down":[[#1,2],[12345,1]])", &GameState::doClockCheck);
  EXPECT_EQ(building(kPalace).getLv(), 2);

  run("", &GameState::doBuildingMove, BuildingPositions{{kMarket, 707}, {9, 1}});
  EXPECT_EQ(building(kMarket).getPos(), 707);
  run("", &GameState::doBuildingDestract, kMarket);
  EXPECT_FALSE(state().getMapPlayerBuildingList()->contains(kMarket));
}

TEST_F(CityRequests, OffersFollowRefreshesCardsAndPurchases) {
  // Both handles are kept through all the requests below, which therefore must change the lists in
  // place.
  const auto heroes = building(kTavern).get(kGeneralIdList);
  const auto books = building(kAcademy).get(kSkillIdList);
  // Hiring general 5 removes one entry, the first: 5, 9, 5 becomes 9, 5. After the refresh each
  // offer carries a 1.
  run(R"("generals":[5,9,5])", &GameState::doTavernRefresh, kTavern);
  run("", &GameState::doAddHero, 5, kTavern);
  EXPECT_EQ(*heroes, (TavernOffers{{9, 1}, {5, 1}}));
  EXPECT_EQ(player_.getRefreshHeroCount(), 0);
  // Buying book 7 likewise takes only the first of two, leaving 8, 7. Book 99 is not on offer and
  // changes nothing.
  run("", &GameState::doBuySkillBook, kAcademy, 7);
  run("", &GameState::doBuySkillBook, kAcademy, 99);
  EXPECT_THAT(*books, ElementsAre(8, 7));
  run(R"("skillbooks":[{"treasure_id":4}])", &GameState::doAcademyRefresh, kAcademy);
  // The card's type decides which list is replaced: type 3 takes the generals and ignores
  // skill_book, type 4 takes the books.
  run(R"("type":3,"generals":[12],"skill_book":[6])", &GameState::doUseCard, 7);
  EXPECT_EQ(*heroes, (TavernOffers{{12, 1}}));
  EXPECT_THAT(*books, ElementsAre(4));
  run(R"("type":4,"skill_book":[6])", &GameState::doUseCard, 7);
  EXPECT_THAT(*books, ElementsAre(6));
}

TEST_F(CityRequests, AHarvestUpdatesTimersOffersAndTheHospital) {
  // Building 8 is unknown and must be skipped without stopping the entries after it. The
  // hospital's entry has no soldier_set, which empties the wounded list.
  run(R"("buildings":[{"building_id":#2,"begin_time":8},{"building_id":#3,"generals":[3,3]},{"building_id":#8},
      {"building_id":#4,"skillbooks":[{"treasure_id":1}]},{"building_id":#5,"state":3},{"building_id":#6}])",
      &GameState::doBuildingHarvest, Ids{}, kLocalPlayer);
  EXPECT_EQ(building(kMarket).get(kBeginTime), 8);
  EXPECT_EQ(*building(kTavern).get(kGeneralIdList), (TavernOffers{{3, 1}, {3, 1}}));
  EXPECT_THAT(*building(kAcademy).get(kSkillIdList), ElementsAre(1));
  EXPECT_EQ(building(kFlag).get(kState), 3);
  EXPECT_EQ(building(kHospital).get(kInjureHeroList), state().getMapInjureHeroList());
  EXPECT_TRUE(wounded().empty());

  run(R"("buildings":[{"building_id":#6,"treat_price":30,"soldier_max_level":2,"soldier_set":[{"type":21},{"type":34}],
      "general_set":[{"general_id":#7,"type":3,"level":5,"phy":10,"equip_phy":2,"equip_hp":30}]}])",
      &GameState::doBuildingHarvest, Ids{kHospital}, kLocalPlayer);
  EXPECT_EQ(std::tuple(building(kHospital).get(kGeneralTreatPrice), building(kHospital).get(kSoldierMaxLevel)),
            std::tuple(30, 2));
  // The reply states no resulting health, so 362 is worked out on the client.
  EXPECT_EQ(state().getMapInjureHeroList()->get<HeroState>(7)->getHp(), 362);
  // Treatment removes just the listed ids, so soldier 34 stays behind.
  run("", &GameState::doTreatSoldiers, kHospital, Ids{21});
  run("", &GameState::doTreatHero, kHospital, Ids{7});
  EXPECT_THAT(wounded().keys(), ElementsAre(34));
  EXPECT_TRUE(state().getMapInjureHeroList()->empty());
}

TEST_F(CityRequests, SoldiersLeviesAndConquests) {
  run(R"("player_soldier":{"soldier_set":[11,23],"11":100})", &GameState::doLoadInfoPlayerSoldierList);
  run("", &GameState::doAddSoldier, 11, 5);
  run("", &GameState::doAddSoldier, 32, 50);
  // Type 11 grows from 100 to 105, type 23 is listed without a number and counts 0, and type 32
  // starts from nothing.
  EXPECT_EQ(*state().getMapSoldierCount(), (SoldierCounts{{11, 105}, {23, 0}, {32, 50}}));

  const std::string levies = R"("coin_free":2,"vip_coin_free":1,"need_money":20)";
  // For argument 1 the free levies are summed, 2 + 1 = 3; for argument 3 the same reply gives 0
  // free and a price of 999.
  EXPECT_EQ((ask<int, int>(levies, &GameState::doGetBuildingForceInfo, 1)), std::tuple(3, 20));
  EXPECT_EQ((ask<int, int>(levies, &GameState::doGetBuildingForceInfo, 3)), std::tuple(0, 999));
  run(R"("begin_time":4,"state":3)", &GameState::doStartConquest, kFlag);
  EXPECT_EQ(std::tuple(building(kFlag).get(kBeginTime), building(kFlag).get(kState)), std::tuple(4, 3));
}

TEST_F(CityRequests, LiberationEndsTheOwnOccupationOrGivesUpACity) {
  // The raw pointer is read again after later requests, which works because the summary belongs to
  // the game state.
  const auto [summary] =
      ask<OccupyState*>(R"("is_occupied":true,"occupy_num":2,"occupy_num_max":3)", &GameState::doGetOccupyInfo, 0);
  const auto [cities] = ask<KeptDictionary>(
      R"("detail":[{"other_id":#1},{"other_id":#2,"other_nickname":"Bo","other_level":3,"can_get_coin":4,"can_get_food":5}])",
      &GameState::doGetOccupyDetail);
  // Giving up city 1 drops its entry from the list already handed out, while the summary keeps the
  // figures of its last reply.
  run("", &GameState::doLiberate, 1, false);
  ASSERT_THAT(cities->keys(), ElementsAre(2));
  const auto* c = cities->get<OccupyDetailState>(2);
  EXPECT_EQ(std::tuple(c->getOtherName(), c->getOtherLv(), c->getCoin(), c->getProvisions(), c->getOtherPalaceLv()),
            std::tuple("Bo", 3, 4, 5, 0));
  EXPECT_EQ(std::tuple(summary->getIsOccupied(), summary->getOccupyNum(), summary->getOccupyNumMax()),
            std::tuple(true, 2, 3));

  // With the player's own id the request ends the occupation of the own city. The coin member is a
  // new total, 7, whereas food and prestige are gains: 10 + 300 and 20 + 5.
  run(R"("coin":7,"gain_food":300,"gain_prestige":5)", &GameState::doLiberate, kLocalPlayer, false);
  EXPECT_FALSE(summary->getIsOccupied());
  EXPECT_EQ(std::tuple(player_.getCoin(), player_.getProvisions(), player_.getPrestige()), std::tuple(7, 310, 25));
}

}  // namespace
}  // namespace tolvar::test
