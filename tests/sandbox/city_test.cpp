// The city, its buildings, the shop and the day's gifts.
#include <set>

#include "sandbox/state/lists.h"
#include "sandbox/state/world.h"
#include "tests/sandbox/fixture.h"

namespace sandbox::test {
namespace {

// GoogleTest builds a new fixture object for each test, and the SandboxTest constructor sets its
// server's clock to kStart, so no test may count on time that another let pass.
class City : public SandboxTest {
 protected:
  // Waits add up, since each call moves the clock on from where the last one left it: 870 s and
  // then 30 s make a claim at 900 s. The claim is a real one, so an expected Success also uses up
  // an award.
  void claimAfter(Seconds wait, Code expected) {
    server->advanceClock(wait);
    EXPECT_EQ(code("get_online_award"), expected) << "after " << wait << " s";
  }
};

// Goes from registration through the tutorial's requests on what a new player owns, with no edit
// of the purse. ok() checks each answer, so a price beyond the starting funds shows up at the very
// step that cannot be paid.
TEST_F(City, ANewPlayerCanAffordTheWholeTutorial) {
  account("register", {{"name", "ann"}, {"pass", kPassword}});
  const Json::Value login = enter(tokenFor("ann", kPassword));
  EXPECT_EQ(login["new_login"], 1);
  EXPECT_EQ(login["daily_reward"], 0);
  expectRefused(Code::NicknameTaken, "nickname_photo", {{"nickname", "aldric"}, {"photo", "8"}});
  // Broken text, blanks, a character that no font of the game has, a blank at either end; and, as the creation screen
  // counts, one too many: 9 units, where a character of more than one byte counts 2.
  for (const char* name :
       {"\xC3", "   ", "A\tb", "A\U0001F600b", "\U000E0041nn", " Ann", "Ann ", "Ninechars", "Änn & co", "火火火火n"})
    expectRefused(Code::BadNickname, "nickname_photo", {{"nickname", name}, {"photo", "8"}});
  // Exactly at the limit: Ä 2, blank 1, & 1, blank 1, 火 2 and n 1 make 8. In UTF-8 the name takes
  // 9 bytes, so a check that counted bytes would refuse it.
  constexpr char kEightUnits[] = "Ä & 火n";
  ok("nickname_photo", {{"nickname", kEightUnits}, {"photo", "8"}});
  const auto build = [&](const char* kind, const char* position) {
    EXPECT_GT(ok("building_constract", {{"typeid", kind}, {"position", position}})["building_id"].asInt64(), 1LL << 32);
  };

  ok("upgrade_building_level", at(kPalace));
  build("2", "703");
  build("3", "1503");
  build("8", "1507");
  const Json::Value treasures = ok("get_player_backpack")["treasures"];
  ASSERT_EQ(treasures.size(), 1u);
  const Json::Value card = ok("use_card", {{"treasure_id", text(treasures[0]["id"])}});
  ok("add_general", at(kTavern, {{"type", text(card["generals"][0])}}));
  build("4", "709");
  const Json::Value heroes = ok("get_player_general")["player_general"];
  for (const Json::Value& hero : heroes["general_set"]) {
    // Grows with general_takeslead but stops at 200: 40 gives 3 * 40 + 5 = 125, while 70 would
    // give 215 and is cut. The troops all stand in the sixth of the nine cells, where the type
    // list has its 11.
    const int count = std::min(200, 3 * heroes[text(hero)]["general_takeslead"].asInt() + 5);
    ok("add_battlearray",
       {{"id", text(hero)}, {"type", "0,0,0,0,0,11,0,0,0"}, {"array", "0,0,0,0,0," + text(count) + ",0,0,0"}});
  }
  ok("battle_fight_start", {{"city_id", "101"}, {"general_id", text(heroes["general_set"][1])}});
  const Json::Value good = ok("get_shop_list", {{"classify", "5"}})["shop_info"][0];
  EXPECT_EQ(ok("shop_purchase", {{"pay_type", "2"}, {"item_key", text(good["key"])}, {"quantity", "1"}})["gold"], 0);
  build("11", "1311");
  ok("get_achievement_complete_award", {{"achievement_id", "110101"}});

  // The log-in below must return 165, the step sent last, although 207 is the greater.
  for (const char* step : {"207", "165"}) ok("set_tutorial_process", {{"process", step}});
  ok("set_func_swicth", {{"switch", "0010000000000"}});
  const Json::Value again = enter(tokenFor("ann", kPassword));
  EXPECT_EQ(again["new_login"], 0);
  EXPECT_EQ(again["tutorial_process"], 165);
  EXPECT_EQ(again["func_switch"], "0010000000000");
  EXPECT_EQ(ok("get_player_info")["player"]["nick_name"], kEightUnits);
}

TEST_F(City, TheTutorialsDrillPaysWhatItsPanelShowsOnce) {
  signIn(Stage::Named);
  const Player before = me();
  for (const char* step : {"186", "188", "186", "188"}) ok("set_tutorial_process", {{"process", step}});
  EXPECT_EQ(me().coin, before.coin + 100);
  EXPECT_EQ(me().food, before.food + 100);
  EXPECT_EQ(me().prestige, before.prestige + 100);
  EXPECT_EQ(me().tutorial, 188);
}

TEST_F(City, BuildingObeysPriceLevelCountAndGround) {
  signIn(Stage::Graduate);
  const auto site = [](const char* kind, const char* position) {
    return kvo::Fields{{"typeid", kind}, {"position", position}};
  };
  expectRefused(Code::GroundTaken, "building_constract", site("2", "1205"));  // A corner of the palace.
  expectRefused(Code::GroundTaken, "building_constract", site("2", "1712"));  // Half outside.
  expectRefused(Code::TooManyBuildings, "building_constract", site("8", "1008"));
  expectRefused(Code::LevelTooLow, "building_constract", site("10", "1008"));
  expectRefused(Code::FixedBuilding, "building_destract", at(kPalace));
  // The farm can rise once and is then held back by the palace, and the palace by its price. The
  // coin given below lifts the second limit, so that the loop can reach the next one, the grade.
  ok("upgrade_building_level", at(kFarm));
  expectRefused(Code::PalaceTooLow, "upgrade_building_level", at(kFarm));
  expectRefused(Code::NotEnoughCoin, "upgrade_building_level", at(kPalace));
  edit([](Player& player) { player.coin = 1'000'000; });
  for (int level = 2; level < 4; ++level) ok("upgrade_building_level", at(kPalace));
  expectRefused(Code::GradeTooLow, "upgrade_building_level", at(kPalace));

  const Building farm = building(kFarm);
  const Building market = building(kMarket);
  expectRefused(Code::GroundTaken, "building_move", {{text(farm.id), text(market.position)}});
  // Each field pairs a building's id with its new position. Sent alone, the farm's move runs into
  // the market; sent together, the two change places, so the ground has to be judged by where all
  // the named buildings end up.
  ok("building_move", {{text(farm.id), text(market.position)}, {text(market.id), text(farm.position)}});
  EXPECT_EQ(building(kFarm).position, market.position);
  ok("building_destract", at(kFarm));
  EXPECT_FALSE(ok("get_player_building")["player_building"].isMember(text(farm.id)));
}

TEST_F(City, HarvestPaysWholeCyclesOnceUpToTheStoreAndLeviesRunOut) {
  signIn(Stage::Graduate);
  const int coin = me().coin;
  const int cycle = harvest(kMarket)["cd"].asInt();
  EXPECT_EQ(me().coin, coin);
  server->advanceClock(2 * cycle + 10);
  // After two cycles and 10 s, begin_time is two cycles past kStart, so the 10 s count towards the
  // third. The second call in the same second must pay nothing; a double payment would make
  // twoCycles too large and break the sum below.
  for (int time = 0; time < 2; ++time) EXPECT_EQ(harvest(kMarket)["begin_time"].asInt64(), kStart + Seconds{2} * cycle);
  const int twoCycles = me().coin - coin;
  EXPECT_GT(twoCycles, 0);

  const kvo::Fields levy{{"type", "2"}, {"building_ids", text(building(kMarket).id)}};
  const int cash = me().cash;
  const int free = ok("get_building_force_info", {{"type", "1"}})["coin_free"].asInt();
  for (int time = 0; time < free; ++time) EXPECT_EQ(ok("building_forced", levy)["money"], cash);
  const int price = ok("get_building_force_info", {{"type", "1"}})["need_money"].asInt();
  const Json::Value paid = ok("building_forced", levy);
  EXPECT_EQ(paid["money"], cash - price);
  // Each levy brings as much as two cycles: the free ones and the paid one make free + 1, and the
  // harvest before them is one more. With 3 free levies that is 5 * twoCycles over the first sum.
  EXPECT_EQ(paid["coin"], coin + (free + 2) * twoCycles);

  // The wait is long enough to overfill the store, and the purse must then stand exactly at the
  // limit for palace level 2, not at the sum of all the cycles.
  server->advanceClock(Seconds{400} * 86400);
  harvest(kMarket);
  server->editWorld(
      [&](World& world) { EXPECT_EQ(world.player(id).coin, world.tables->getParameter("coinLimitByPalaceLv", 2)); });
}

TEST_F(City, TavernAndAcademySellWhatTheyOffer) {
  signIn();
  constexpr int kSteward = 312002;        // who tells the story
  constexpr int kDrillSergeant = 820001;  // the enemy of the tutorial's drill
  server->editWorld([](World& world) {
    for (const int hero : {kSteward, kDrillSergeant}) EXPECT_FALSE(contains(world.tables.recruits(), hero)) << hero;
  });
  const Json::Value offers = harvest(kTavern);
  EXPECT_EQ(harvest(kTavern), offers);
  const kvo::Fields first = at(kTavern, {{"type", text(offers["generals"][0])}});
  ok("add_general", first);
  expectRefused(Code::NotOnOffer, "add_general", first);
  server->advanceClock(offers["cd"].asInt());
  EXPECT_EQ(harvest(kTavern)["generals"].size(), offers["generals"].size());

  const int cash = me().cash;
  const int free = ok("get_player_info")["player"]["vip_info"]["college_refresh"].asInt();
  for (int time = 0; time < free; ++time) ok("college_refresh", at(kAcademy));
  const Json::Value books = ok("college_refresh", at(kAcademy));
  EXPECT_EQ(books["money"], cash - 20);
  const kvo::Fields book = at(kAcademy, {{"treasure_id", text(books["skillbooks"][0]["treasure_id"])}});
  // Makes the bag exactly full: the stacks go, and the room is cut to the number of pieces that
  // stay. The one place added below is then all that the book needs.
  edit([](Player& player) {
    player.stacks.clear();
    player.bagSize = static_cast<int>(player.pieces.size());
  });
  expectRefused(Code::BagFull, "buy_skill_book_from_college", book);
  edit([](Player& player) { ++player.bagSize; });
  ok("buy_skill_book_from_college", book);
  EXPECT_EQ(text(ok("get_player_backpack")["treasures"][0]["treasure_id"]), book.at("treasure_id"));
}

TEST_F(City, SoldiersAreBoughtTrainedTreatedOrLost) {
  signIn();
  const Player before = me();
  expectRefused(Code::BuildingTooLow, "add_soldier", {{"type", "14"}, {"num", "1"}});
  expectRefused(Code::NotEnoughSoldiers, "training_soldier", {{"type", "11"}, {"num", "5000"}});
  ok("add_soldier", {{"type", "11"}, {"num", "30"}});
  ok("training_soldier", {{"type", "11"}, {"num", "10"}});
  const Json::Value wards = harvest(kHospital);
  const Json::Value& group = wards["soldier_set"][0];
  const Json::Value& hero = wards["general_set"][0];
  const int coin = me().coin;
  ok("treat_soldiers", at(kHospital, {{"soldier_keys", "11"}}));
  // This reply's coin covers both treatments: the group costs its number times its own
  // treat_price, the hero 400 times the one beside the lists. With 20 soldiers at 3 and a hero
  // price of 2 that is 60 + 800 = 860.
  EXPECT_EQ(ok("treat_generals", at(kHospital, {{"general_keys", text(hero["general_id"])}}))["coin"],
            coin - group["num"].asInt() * group["treat_price"].asInt() - 400 * wards["treat_price"].asInt());
  const Json::Value reserve = ok("get_player_soldier")["player_soldier"];
  // Of the 30 bought, 10 go to training, which leaves 20 more of type 11, and the healed come on
  // top; the 10 trained turn up as type 12.
  EXPECT_EQ(reserve["11"], before.soldiers.at(11) + 20 + group["num"].asInt());
  EXPECT_EQ(reserve["12"], before.soldiers.at(12) + 10);

  server->advanceClock(group["cd"].asInt());
  EXPECT_EQ(harvest(kHospital)["soldier_set"], jsonArray());
  EXPECT_EQ(harvest(kHospital)["general_set"], jsonArray());
}

TEST_F(City, GarrisonSwapsItsDefenderAndIsReinforced) {
  signIn();
  const std::string hero = text(me().heroes[0].id);
  ok("building_general", at(kPalace, {{"general_id", hero}}));
  // Exactly one hero may hold duty 1, so the earlier defender has to be released when another
  // takes the post.
  EXPECT_EQ(std::ranges::count(me().heroes, 1, &Hero::duty), 1);
  expectRefused(Code::HeroBusy, "del_general", {{"general_id", hero}});
  const Json::Value full = ok("get_city_defence");
  // Integer division counts the quality in pairs: 1 and 2 give 1, 3 and 4 give 2. A hero of
  // quality 2 makes 1000 + 2400 + 2000 = 5400, one of quality 3 makes 7400.
  EXPECT_EQ(full["city_defence_max"], 1000 + 300 * 8 + 100 * 20 * ((me().heroes[0].quality + 1) / 2));
  EXPECT_EQ(full["needed_coin"], 0);

  edit([](Player& player) { player.defenceDamage = 700; });
  const int left = me().coin - ok("get_city_defence")["needed_coin"].asInt();
  const Json::Value mended = ok("reinforce_city_defence");
  EXPECT_EQ(mended["city_defence"], full["city_defence"]);
  EXPECT_EQ(mended["coin"], left);
}

TEST_F(City, ArmyFlagGathersMarchesAndRests) {
  signIn();
  // Copies the client part of this fixture, so the guest talks to the same server. Its own enter
  // then replaces session and id, and the two act as different players.
  Client guest = *this;
  guest.enter(tokenFor("demo1", server->resetDemoPassword()));
  const auto guestHero = [&] { return server->player(guest.id).heroes[0]; };
  const kvo::Fields joining = at(kArmyFlag, {{"general_id", text(guestHero().id)}, {"other_id", text(guest.id)}});
  guest.ok("join_armyflag", joining);
  guest.ok("recall_armyflag", {{"general_id", text(guestHero().id)}});
  guest.ok("join_armyflag", joining);
  EXPECT_EQ(guestHero().duty, rules::kHeroAtArmyFlag);
  // One guest hero has joined, yet two armies are listed: the other is the ally that comes by
  // itself.
  EXPECT_EQ(guest.ok("get_building", at(kArmyFlag))[text(building(kArmyFlag).id)]["battlearray_set"].size(), 2u);

  const int coin = me().coin;
  const int length = ok("start_conquest", at(kArmyFlag))["cd"].asInt();
  EXPECT_EQ(guest.code("recall_armyflag", joining), Code::HeroBusy);
  server->advanceClock(length);
  EXPECT_EQ(harvest(kArmyFlag)["state"], kFlagResting);
  EXPECT_EQ(guestHero().duty, rules::kHeroFree);
  EXPECT_GT(me().coin, coin);
  expectRefused(Code::FlagNotReady, "start_conquest", at(kArmyFlag));
  server->advanceClock(length);
  ok("start_conquest", at(kArmyFlag));  // With only the ally that comes by itself.
}

TEST_F(City, GiftsComeOnceADayAndAchievementsOnce) {
  signIn();
  const int gold = me().gold;
  EXPECT_GT(ok("gain_daily_reward")["gold"].asInt(), gold);
  expectRefused(Code::AlreadyTaken, "gain_daily_reward");
  for (int left : {2, 1, 0}) {
    // The wait depends on the awards still open: 300 * 3 = 900 s for the first, then 600 s, then
    // 300 s.
    server->advanceClock(Seconds{300} * (left + 1));
    EXPECT_EQ(ok("get_online_award")["count"], left);
  }
  expectRefused(Code::AlreadyTaken, "get_online_award");
  // Pairs of the days that pass and the streak expected then. A log-in on the next day adds one,
  // while a gap of two days starts the count again at 1.
  for (const auto& [days, streak] : {std::pair{1, 2}, {1, 3}, {2, 1}}) {
    server->advanceClock(Seconds{days} * 86400);
    const Json::Value login = enter(tokenFor("ann", kPassword));
    EXPECT_EQ(login["login_days"], streak);
    EXPECT_EQ(login["daily_reward"], 1);
  }

  const Json::Value counters = ok("get_achievement_count_list");
  EXPECT_EQ(counters["general"], 5);
  EXPECT_EQ(counters["finish_campaign"], jsonArray({10001, 10002}));
  expectRefused(Code::NotEarned, "get_achievement_complete_award", {{"achievement_id", "110106"}});
  const int coin = me().coin;
  EXPECT_GT(ok("get_achievement_complete_award", {{"achievement_id", "110102"}})["coin"].asInt(), coin);
  expectRefused(Code::AlreadyTaken, "get_achievement_complete_award", {{"achievement_id", "110102"}});
}

// The game's city counts down 300 s for each award left before it offers one, from the log-in or the last claim,
// and takes up at the next log-in what was left when it last saved, once a minute.
TEST_F(City, AnOnlineAwardWaitsAsLongAsTheGameCountsDown) {
  signIn();
  ASSERT_EQ(me().daily.onlineAwards, 3);
  claimAfter(0, Code::NotEarned);
  claimAfter(870, Code::NotEarned);
  claimAfter(30, Code::Success);
  claimAfter(0, Code::NotEarned);
  claimAfter(570, Code::NotEarned);
  claimAfter(30, Code::Success);
  EXPECT_EQ(me().daily.onlineAwards, 1);

  // 200 s of the last 300 went by in the city, up to its last clock check, before the game was closed: it had saved
  // 120 s left.
  server->advanceClock(200);
  // Shows the server that the game was still open at 200 s. By then the countdown had been saved
  // at 60, 120 and 180 s, the last time with 300 - 180 = 120 s left.
  ok("clock_check");
  server->advanceClock(60);  // closed 10 s later, and started again
  enter(tokenFor("ann", kPassword));
  claimAfter(0, Code::NotEarned);
  // The claim is refused 70 s after the log-in and paid at 120 s, so the wait runs on from the
  // saved value.
  claimAfter(70, Code::NotEarned);
  claimAfter(50, Code::Success);
  expectRefused(Code::AlreadyTaken, "get_online_award");

  // After the last award of a day the game forgets its count: the next day's awards wait the whole time.
  server->advanceClock(Seconds{86400});
  enter(tokenFor("ann", kPassword));
  claimAfter(870, Code::NotEarned);
  claimAfter(30, Code::Success);
}

// The game checks the clock every 20 s on a beat of its own, and saves its countdown once a minute on the beat of the
// last claim; the next log-in takes up the saved value, on a new day too, unless the whole wait is shorter.
TEST_F(City, AnOnlineAwardTakesUpWhatTheGameSavedOfItsCountdown) {
  signIn();
  // The button came on at 900 s, with a clock check; the claim comes 19 s later, just before the next check.
  claimAfter(919, Code::Success);
  server->advanceClock(41);
  // With checks 20 s apart the next one would come 61 s after the claim, so a save at 60 s fits in
  // between. No request tells the server of it, yet the wait has to allow for it: 600 - 60 = 540.
  ok("clock_check");
  // 60 s after the claim the game saves 540 s left, and it is closed before its next check.
  server->advanceClock(19 + 100);
  enter(tokenFor("ann", kPassword));
  claimAfter(540, Code::Success);

  // Of the last award's 300 s, 200 went by up to a clock check; the game had saved 120 s left, and a new day brings
  // three awards whose whole wait is longer.
  server->advanceClock(200);
  ok("clock_check");
  server->advanceClock(10 + Seconds{86400});
  enter(tokenFor("ann", kPassword));
  EXPECT_EQ(me().daily.onlineAwards, 3);
  // The saved 120 s hold although three open awards would ask for 900 s, since the shorter of the
  // two waits counts.
  claimAfter(60, Code::NotEarned);
  claimAfter(60, Code::Success);
}

TEST_F(City, ShopChecksCurrencyFundsAndStock) {
  signIn();
  Json::Value limited;
  for (int tab = 1; tab <= 5; ++tab) {
    const Json::Value goods = ok("get_shop_list", {{"classify", text(tab)}})["shop_info"];
    std::set<std::string> keys;
    for (const Json::Value& good : goods) {
      keys.insert(text(good["key"]));
      if (tab == 2 && good["special"] == 4) limited = good;
    }
    EXPECT_GT(keys.size(), 8u);
    EXPECT_EQ(keys.size(), goods.size());
  }
  const auto order = [&](const char* payType, int quantity) {
    return kvo::Fields{{"pay_type", payType}, {"item_key", text(limited["key"])}, {"quantity", text(quantity)}};
  };
  const int stock = limited["reserve"].asInt();
  expectRefused(Code::BadRequest, "shop_purchase", order("2", 1));
  expectRefused(Code::BadRequest, "shop_purchase", order("1", 0));
  // One unit of cash short, then exactly enough: 5 pieces at 30 are refused with 149 in the purse
  // and sold with 150, which leaves 0.
  edit([&](Player& player) { player.cash = stock * limited["money_price"].asInt() - 1; });
  expectRefused(Code::NotEnoughCash, "shop_purchase", order("1", stock));
  edit([](Player& player) { ++player.cash; });
  EXPECT_EQ(ok("shop_purchase", order("1", stock))["money"], 0);
  // The purse is empty too by now, but the answer must name the stock and not the cash.
  expectRefused(Code::SoldOut, "shop_purchase", order("1", 1));
}

TEST_F(City, NeighboursAreMappedBefriendedRankedAndHeard) {
  signIn(Stage::Graduate);
  const Json::Value map = ok("world_map")["players"];
  EXPECT_NE(ok("world_map")["players"], map);
  const kvo::Fields neighbour{{"other_id", text(map[0]["other_id"])}};
  EXPECT_EQ(map[0]["no_war_remain"], 0);
  ok("send_friend_request", neighbour);
  expectRefused(Code::AlreadyFriends, "send_friend_request", neighbour);
  EXPECT_EQ(ok("visit_player", neighbour)["player"]["is_friend"], 1);
  ok("delete_friend", {{"friend_id", neighbour.at("other_id")}});
  EXPECT_EQ(ok("get_friends")["friends"], jsonArray());

  // This list counts its pages from 0 and the one below from 1: page 1 of 10 begins here at 1 * 10
  // + 1 = 11, and there page 2 begins at (2 - 1) * 10 + 1 = 11.
  EXPECT_EQ(ok("get_rank_info", {{"type", "1"}, {"page", "1"}, {"num", "10"}})["info"][0]["rank"], 11);
  EXPECT_EQ(ok("get_general_rank", {{"page", "2"}, {"num", "10"}})["general_rank"][0]["rank"], 11);

  // The index marks how far the client has read, and asking with it returns just what came later.
  // One message is expected below, so the one refused for want of horns must not have been stored.
  const std::string index = text(ok("get_group_msgs", {{"index", "0"}})["index"]);
  expectRefused(Code::NoHorns, "send_group_msg", {{"context", "Hail"}, {"need_notice", "1"}});
  ok("send_group_msg", {{"context", "Hail"}, {"need_notice", "0"}});
  const Json::Value heard = ok("get_group_msgs", {{"index", index}});
  ASSERT_EQ(heard["msgs"].size(), 1u);
  EXPECT_EQ(heard["msgs"][0]["context"], "Hail");
  EXPECT_EQ(ok("get_group_msgs", {{"index", text(heard["index"])}})["msgs"], jsonArray());
}

}  // namespace
}  // namespace sandbox::test
