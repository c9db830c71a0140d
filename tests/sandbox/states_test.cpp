// The states of the conquest: who may attack them, and what a holder may do with them.
#include "sandbox/rules/states.h"
#include "sandbox/rules/heroes.h"
#include "tests/sandbox/fixture.h"

namespace sandbox::test {
namespace {

// Gives the tests of the conquest their requests and their view of the heroes' duties. The helpers
// read the player again on each call, so what they return follows the requests made so far. Heroes
// are picked as the first free one, and a hero who takes up a duty drops out of that choice.
class States : public SandboxTest {
 protected:
  int dutyOf(Uuid hero) {
    Player player = me();
    return owned(player.heroes, hero).duty;
  }

  // Keeps the order of the player's heroes. Callers use at(0), which throws when nobody is free
  // instead of reading past the end.
  std::vector<Uuid> freeHeroIds() {
    std::vector<Uuid> ids;
    for (const Hero& hero : me().heroes) {
      if (hero.duty == rules::kHeroFree) ids.push_back(hero.id);
    }
    return ids;
  }

  kvo::Fields attack(int state, Uuid hero) { return {{"state_id", text(state)}, {"selected_general_id", text(hero)}}; }

  /// Takes state 4, which the world leaves open and unclaimed, with the first free hero.
  Uuid conquerFourth() {
    // The level has to be raised first, or the map's level bar could refuse the attack.
    edit([](Player& player) { player.level = 60; });
    const Uuid hero = freeHeroIds().at(0);
    const Json::Value start = ok("fight_state_start", attack(4, hero));
    // The id that the start returned as fight_id is sent back under another name. Result 1 reports
    // a win, with everybody standing on one side and nobody on the other.
    ok("fight_state_finished", {{"fight_state_id", text(start["fight_id"])},
                                {"result", "1"},
                                {"player_general_hp", "1"},
                                {"other_general_hp", "0"},
                                {"player_battlearray", kEverybody},
                                {"other_battlearray", kNobody}});
    // The hero now holds the state and is no longer free, so the next freeHeroIds().at(0) gives
    // another one.
    return hero;
  }
};

TEST_F(States, TheFirstThreeAreHeldAndTheRestOpenInOrder) {
  signIn();
  const Json::Value states = ok("get_all_state_info")["state_info"];
  ASSERT_EQ(states.size(), 9u);
  for (int index = 0; index < 9; ++index) {
    // The index starts at 0, so index 3 is state 4. The names must be empty exactly from there on:
    // states 1 to 3 have a holder and the others do not.
    EXPECT_EQ(states[index]["nick_name"].asString().empty(), index >= 3) << index;
    EXPECT_EQ(states[index]["is_lock"].asBool(), index >= 4) << "state " << index + 1 << " waits for the one before";
  }
  const Json::Value record = ok("get_state_info", {{"state_id", "1"}});
  EXPECT_EQ(record["battle_array"].size(), 9u);
  EXPECT_GT(record["soldier_num"].asInt(), 0);
  EXPECT_NE(record["owner_player_id"].asInt64(), 0);
  EXPECT_EQ(record["archer_price"], 30);
}

TEST_F(States, AnAttackNeedsItsLevelTwoFreeHeroesAndAnOpenState) {
  signIn();
  const Uuid hero = freeHeroIds().at(0);
  // The level bars only the states that the map bars by it: state 1 goes on to the choice of hero.
  expectRefused(Code::LevelTooLow, "fight_state_start", attack(5, hero));
  // 0 is the id of no hero. That the answer is about the hero shows that the level did not stop
  // the request.
  expectRefused(Code::NotFound, "fight_state_start", attack(1, 0));
  // Lifts the level bar, so that the same attack on state 5 now fails for its other reason, the
  // order of the states.
  edit([](Player& player) { player.level = 100; });
  const Json::Value closed = send("fight_state_start", attack(5, hero));
  EXPECT_EQ(closed["errorcode"], static_cast<int>(Code::StateNotOpen));
  EXPECT_EQ(closed["open_time_remain"], 0) << "closed by the order, not by a rest";
  // Starts at index 1, so that the first hero keeps his duty and at most one hero is free.
  edit([](Player& player) {
    for (std::size_t index = 1; index < player.heroes.size(); ++index)
      player.heroes[index].duty = rules::kHeroDefending;
  });
  // The chosen hero is free himself; the attack is refused because there is no second one.
  expectRefused(Code::HeroBusy, "fight_state_start", attack(1, hero));
}

TEST_F(States, AConqueredStateRestsAndItsHolderManagesIt) {
  signIn();
  const Uuid protector = conquerFourth();
  EXPECT_EQ(dutyOf(protector), rules::kHeroHoldingState);
  const Json::Value fourth = ok("get_all_state_info")["state_info"][3];
  EXPECT_EQ(fourth["nick_name"], "ann");
  EXPECT_TRUE(fourth["is_lock"].asBool());
  // The rest begins with the conquest: the state is locked although its turn in the order has
  // come.
  EXPECT_GT(fourth["open_time_remain"].asInt(), 0);

  const int coin = me().coin;
  // 10 soldiers at 30 coins each make the 300.
  EXPECT_EQ(ok("state_recruit_soldier", {{"state_id", "4"}, {"soldier_type", "24"}, {"soldier_num", "10"}})["coin"],
            coin - 300);
  expectRefused(Code::BadRequest, "state_recruit_soldier",
                {{"state_id", "4"}, {"soldier_type", "24"}, {"soldier_num", "0"}});
  expectRefused(Code::BadRequest, "state_recruit_soldier",
                {{"state_id", "4"}, {"soldier_type", "13"}, {"soldier_num", "1"}});
  // State 1 still has its first holder, so ann may not recruit there though the type and number
  // are good.
  expectRefused(Code::NotStateHolder, "state_recruit_soldier",
                {{"state_id", "1"}, {"soldier_type", "24"}, {"soldier_num", "1"}});
  // With 5 coins a valid request is refused for its price alone.
  edit([](Player& player) { player.coin = 5; });
  expectRefused(Code::NotEnoughCoin, "state_recruit_soldier",
                {{"state_id", "4"}, {"soldier_type", "14"}, {"soldier_num", "1"}});
  expectRefused(Code::NotEnoughCoin, "state_detect", {{"state_id", "1"}});

  ok("state_change_battle_array", {{"state_id", "4"}, {"battle_array", "24,24,0,0,0,0,0,0,0"}});
  // The refused recruiting above left no soldiers of type 14 in the state, so none can be placed.
  // Type 24 was accepted because 10 of them are there.
  expectRefused(Code::BadRequest, "state_change_battle_array",
                {{"state_id", "4"}, {"battle_array", "0,0,0,0,14,0,0,0,0"}});
  const Json::Value record = ok("get_state_info", {{"state_id", "4"}});
  EXPECT_EQ(record["archer"], 10);
  EXPECT_EQ(record["battle_array"][0]["type"], 24);
  // Spreading the soldiers over two cells only moves them: the total stays at the 10 recruited.
  EXPECT_EQ(record["soldier_num"], 10);

  const Uuid next = freeHeroIds().at(0);
  // One request changes two heroes: the old protector is released and the new one takes over the
  // duty.
  ok("set_state_general", {{"state_id", "4"}, {"general_id", text(next)}});
  EXPECT_EQ(dutyOf(protector), rules::kHeroFree);
  EXPECT_EQ(dutyOf(next), rules::kHeroHoldingState);
  // A state cannot be left without a protector by naming hero 0.
  expectRefused(Code::NotFound, "set_state_general", {{"state_id", "4"}, {"general_id", "0"}});
  // The attacker is free and the state is ann's own, which is refused with a code of its own and
  // not as a resting state.
  expectRefused(Code::CannotOccupy, "fight_state_start", attack(4, freeHeroIds().at(0)));
}

// The panel after a fight for a state counts the soldiers that the state has then, as its record does after.
TEST_F(States, AFightLeavesTheStateTheDefendersThatStillStand) {
  signIn();
  const auto soldiersOfFirst = [this] { return ok("get_state_info", {{"state_id", "1"}})["soldier_num"].asInt(); };
  // Plays a whole fight and returns the count from the reply to its end. The result and the
  // defenders left standing are what the caller chooses.
  const auto fight = [this](const char* result, const char* survivors) {
    const Json::Value start = ok("fight_state_start", attack(1, freeHeroIds().at(0)));
    return ok("fight_state_finished", {{"fight_state_id", text(start["fight_id"])},
                                       {"result", result},
                                       {"player_general_hp", "1"},
                                       {"other_general_hp", "1"},
                                       {"player_battlearray", kNobody},
                                       {"other_battlearray", survivors}})["state_soldier_num"]
        .asInt();
  };
  const int garrison = soldiersOfFirst();
  // Ten of the first cell's heavy infantry fall; a cell that claims more survivors than it had loses nobody.
  Cell first{};
  // Used only to read: it copies the first cell out of the world, because the number to report
  // depends on how many stand there.
  server->editWorld([&first](World& world) { first = stateDefence(world, 1).hero.formation[0]; });
  ASSERT_EQ(first.code, 14);
  // With 50 in the first cell this gives 40,9999,9999 and so on. The claim of 0 in the fifth cell
  // costs nothing, as the total falls by just 10.
  const std::string survivors = std::to_string(first.count - 10) + ",9999,9999,9999,0,9999,9999,9999,9999";
  EXPECT_EQ(fight("0", survivors.c_str()), garrison - 10);
  EXPECT_EQ(soldiersOfFirst(), garrison - 10);
  EXPECT_EQ(fight("1", kNobody), 0) << "the old garrison is gone with its holder";
  // The record is asked again, so that the panel and the stored state are known to agree.
  EXPECT_EQ(soldiersOfFirst(), 0);
}

// Every bar that the map shows holds at the server too, and each refusal leaves the player as they were.
TEST_F(States, TheLastStateNeedsItsGradeAndThreeHeldStatesAndNoneOpensBeforeTheOnesBelow) {
  signIn();
  const Uuid hero = freeHeroIds().at(0);
  // Deals out states 1 to 8 anew: ann gets the first ones up to kept, and one computer player gets
  // the rest. State 9 is left as it is, being the one attacked.
  const auto holdAllBut = [this](int kept, int grade) {
    server->editWorld([&](World& world) {
      Player& ann = world.player(id);
      ann.level = 100;
      ann.grade = grade;
      for (int state = 1; state < kStateCount; ++state) {
        // Removes the ruler's first garrison, whichever it is. That fits because states are
        // handled in rising order and each is put back at the end: a ruler with 1, 2, 3 has 2, 3,
        // 1 after state 1, so state 2 is in front when its turn comes.
        if (Player* ruler = rulerOf(world, state)) ruler->garrisons.erase(ruler->garrisons.begin());
        Holding holding;
        holding.state = state;
        (state <= kept ? ann : world.player(world.computerIds().at(0))).garrisons.push_back(holding);
      }
    });
  };
  const struct {
    int held, grade;
    // The first case lacks one grade, the second one held state, and the third has both. The case
    // that succeeds must come last, since it starts a fight.
    Code expected;
  } cases[] = {{3, 22, Code::GradeTooLow}, {2, 23, Code::CannotOccupy}, {3, 23, Code::Success}};
  for (const auto& [held, grade, expected] : cases) {
    holdAllBut(held, grade);
    if (expected != Code::Success) {
      expectRefused(expected, "fight_state_start", attack(9, hero));
    } else {
      EXPECT_EQ(code("fight_state_start", attack(9, hero)), Code::Success);
    }
  }
  // With state 7 unheld, states 8 and 9 stay closed, and scouting them costs nothing.
  server->editWorld([](World& world) {
    // Removed from everyone, as the holder is a computer player here. State 8 keeps its holder and
    // is closed all the same, because the one below it is not held.
    for (Player* player : world.everyone()) std::erase_if(player->garrisons, [](auto& h) { return h.state == 7; });
  });
  for (const int state : {8, 9}) {
    expectRefused(Code::StateNotOpen, "fight_state_start", attack(state, hero));
    expectRefused(Code::StateNotOpen, "state_detect", {{"state_id", text(state)}});
  }
}

TEST_F(States, ARestingStateRefusesWithItsTimeLeft) {
  signIn();
  conquerFourth();
  // Hands the state to a computer player, because ann would be refused as its holder before the
  // rest mattered. The garrison is copied before ann's list is cleared, and the time of the
  // conquest goes with it.
  server->editWorld([this](World& world) {
    Player& ann = world.player(id);
    world.player(world.computerIds().at(5)).garrisons.push_back(ann.garrisons.at(0));
    ann.garrisons.clear();
  });
  server->advanceClock(600);
  const Json::Value refused = send("fight_state_start", attack(4, freeHeroIds().at(0)));
  EXPECT_EQ(refused["errorcode"], static_cast<int>(Code::StateNotOpen));
  // The rest lasts two hours, 7200 seconds, of which 600 have passed, so 6600 are left.
  EXPECT_EQ(refused["open_time_remain"], 2 * 60 * 60 - 600);
}

}  // namespace
}  // namespace sandbox::test
