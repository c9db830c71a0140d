/*
 * Plays whole fights and checks what they leave behind: logged events, fighters' values and the
 * fight's state. A test adds its table rows first, sets up both armies with deploy or begin, then
 * sends taps, presses and kills and moves time on with run, ticks or runUntil. The log keeps
 * events in order and log.heard picks lines by their beginnings, so an expected list fixes both
 * which events came and their order.
 */
#include "engine/base/scheduler.h"
#include "fight/states/unit_states.h"
#include "tests/fight/fight_fixture.h"

namespace tolvar::test {
namespace {

using Fight = FightFixture;

constexpr int kSummonOnField = global_state_id::kSummonOnField;
// The trailing blank lets a test append more pairs. A pair whose key is already here, such as
// soldierCount, has to win over the earlier one.
constexpr const char* kSummon = "skillType=6 referencePositionType=4 soldierType=1 soldierRank=1 soldierCount=lead ";

TEST_F(Fight, RunsFromTheOpeningToAWinWithoutCommandsAndFreesItsFighters) {
  deploy({{{2}, {5}, {8}}, {}, 2000}, {{{2, 11, 10}, {5, 31, 10}}});
  int frames = 0;
  for (; fight->getStateValue() == FightStateValue::Opening && frames < 1000; ++frames)
    engine::Scheduler::shared().tick(kTick);
  EXPECT_NEAR(frames * kTick, 11, 0.5);
  EXPECT_THAT(log.heard({"stage", "music"}), ElementsAre("stage 1", "stage 2", "stage 3", "stage 4", "stage 5",
                                                         "stage 6", "stage 7", "stage 8", "music/StartFight"));

  // The foe has not left its cell 2.9 s into the fight, but is past x = 2000 five seconds later.
  // The own squad gets no command and so stays at its start.
  run(2.9F);
  EXPECT_EQ(foe(2)->getPosition(), engine::Point(2400, 400));
  run(5);
  EXPECT_LT(foe(2)->getPosition().x, 2000);
  EXPECT_EQ(own(2)->getPosition(), engine::Point(640, 400));

  ASSERT_TRUE(runUntil([&] { return fight->isDecided(); }));
  EXPECT_EQ(fight->getStateValue(), FightStateValue::Won);
  EXPECT_THAT(log.heard({"outcome", "music/Win", "music/Lose"}), ElementsAre("outcome won", "music/WinFight"));
  EXPECT_EQ(fight->getDeffenceCurrentSoldierCount(), 0);
  // Emptying the log here makes the next check cover just the two seconds after the outcome, in
  // which nothing more may be reported.
  log.lines.clear();
  run(2);
  EXPECT_THAT(log.lines, IsEmpty());

  // The list is copied because the fighters are read after the fight is gone. Draining the pool
  // and running one more tick lets pending releases happen first; a count of 1 then leaves room
  // for a single holder.
  const FightUnits fighters = fight->allUnits();
  fight = nullptr;
  engine::drainPool();
  engine::Scheduler::shared().tick(kTick);
  for (const FightUnit* fighter : fighters) EXPECT_EQ(fighter->retainCount(), 1);
}

TEST_F(Fight, StandsStillWhilePausedAndOnALongFrameOnceItHasStarted) {
  deploy({}, {});
  fight->tick(0.2F);
  EXPECT_EQ(fight->getDefianceStage(), 1);
  fight->start();
  // The same 0.2 s frame that moved the opening to stage 1 must not count once the fight has
  // started, and neither may the five ticks after the pause, so the countdown still reads 3.
  fight->tick(0.2F);
  fight->onMessage(FMPause::create());
  ticks(5);
  EXPECT_EQ(fight->getCountdown(), 3);
}

TEST_F(Fight, KeepsItsFirstOutcome) {
  addSkill(1, "skillType=5 requiredTargetType=5");
  begin({}, {});
  // With empty armies the hero in cell 4 is a side's whole force, so this death decides the fight.
  // The second death and the request to aim come too late to change or log anything.
  kill(own(4));
  kill(foe(4));
  fight->enterSelectTargetMode();
  EXPECT_EQ(fight->getStateValue(), FightStateValue::Lost);
  EXPECT_THAT(log.heard({"outcome", "music", "aim"}), ElementsAre("outcome lost", "music/LoseFight"));
}

TEST_F(Fight, SelectsAndOrdersAFighterByTaps) {
  begin({{{2}}}, {{{2}}});
  tap(foe(2));
  EXPECT_THAT(log.lines, IsEmpty());
  tap(own(2));
  tap({1000, 300});
  run(6);
  EXPECT_EQ(own(2)->getPosition(), engine::Point(920, 280));
  EXPECT_EQ(own(2)->getState(), FUSStandBy::sharedState());
  // A tap is shifted by (-80, -20): (1000, 300) orders (920, 280). Each order is logged twice, as
  // shifted and as brought into the field, so this one gives 3000 600 and then 2879 480.
  tap({3080, 620});
  EXPECT_THAT(log.heard({"select", "goto"}),
              ElementsAre("select own2", "goto own2 920 280", "goto own2 920 280", "goto own2 -1 -1",
                          "goto own2 3000 600", "goto own2 2879 480"));

  tap(foe(2));
  EXPECT_TRUE(own(2)->isCommanded());
  EXPECT_TRUE(runUntil([&] { return log.count("hp foe2") > 0; }));
  kill(own(2));
  EXPECT_EQ(fight->getSelectedUnit(), nullptr);
}

TEST_F(Fight, AimsASkillPaysForItAndCoolsDown) {
  addSkill(1, "skillType=5 requiredTargetType=5 referencePositionType=3 castSize={1000,1000} spCost=30");
  begin({{}, {0, 1}}, {});
  press(1);
  EXPECT_EQ(press(1), kNotHandled) << "a second press cancels";
  press(1);
  // The hero stands at x = 520 and a cast size of 1000 reaches 500 to each side, up to 1020. A tap
  // at 1021 is refused with prompt 4 and aiming goes on; the next tap, 420 to the left, is in
  // reach and turns the hero round.
  tap({1021, 280});
  EXPECT_EQ(fight->getStateValue(), FightStateValue::SelectingTarget);
  tap({100, 280});
  EXPECT_EQ(hero()->getSp(), 70);
  EXPECT_TRUE(hero()->isFlipped());
  EXPECT_EQ(fight->getSkillCountdown(0), 100);
  press(1);
  EXPECT_THAT(log.lines, ElementsAre("aim on", "aim off", "aim on", "prompt 4", "play own4 charm",
                                     "music/HeroCastSkill", "skill 1 own4", "aim off", "prompt 7"));
  run(5.95F);
  EXPECT_EQ(press(1), kHandled);
}

TEST_F(Fight, TellsWhyASkillIsRefused) {
  struct Case {
    const char* row;
    std::optional<engine::Point> tap;
    std::vector<std::string> prompts;
  };
  const engine::Point ownHero{520, 280}, foeHero{2680, 280};
  const Case cases[] = {
      {"skillCateGory=2", {}, {"prompt 1"}},           {"spCost=101", {}, {"prompt 2"}},
      {"requiredTargetType=3", {}, {"prompt 3"}},      {"requiredTargetType=6", ownHero, {"prompt 5"}},
      {"requiredTargetType=4", foeHero, {"prompt 6"}}, {"requiredTargetType=8", {}, {"prompt 6"}},
      {"requiredTargetType=4", ownHero, {}},           {"requiredTargetType=2", foeHero, {}},
  };
  int id = 0;
  for (const Case& c : cases) {
    addSkill(++id, std::string("skillType=1 castSize={600,600} ") + c.row);
    begin({{}, {id}}, {});
    press(id);
    if (c.tap) tap(*c.tap);
    EXPECT_EQ(log.heard({"prompt", "skill"}), c.prompts) << c.row;
    // A case without a tap is refused at the press, so aiming never begins. In the others the tap
    // is turned down, with a prompt or silently, and the player may go on aiming.
    EXPECT_EQ(fight->getStateValue() == FightStateValue::SelectingTarget, c.tap.has_value()) << c.row;
  }
}

TEST_F(Fight, SummonsOnceAtATimeAndEndsAPassiveSkillWithItsHero) {
  addRow("AdditionalEffectInfo", 70, "effectType=1 attributeType=1 group=1");
  addRow("FightGlobalStateInfo", 80,
         "stateType=1 stateEffectSideType=3 stateEffectUnitType=2 additionalEffectId=70 aeDamage=20");
  addSkill(1, kSummon);
  addSkill(2, "skillCateGory=2 fightGlobalStateId=80");
  // The passive skill 2 needs no press: its state 80 is there from the start and raises the attack
  // of the squad in cell 2 by 20 percent, from 1000 to 1200.
  begin({{{2, 11}, {5, 31}}, {1, 2}}, {{{2, 11}}});
  EXPECT_THAT(fight->keysOfFightGlobalState(kOwn), ElementsAre(80));
  EXPECT_EQ(own(2)->getAtk(), 1200);
  for (const FightUnit* other : {own(4), own(5), foe(2)}) EXPECT_EQ(other->additionalEffectById(70), nullptr);

  press(1);
  ticks(1);
  FightUnit* summoned = fight->getSummonedUnit(kOwn);
  EXPECT_TRUE(fight->hasFightGlobalState(kOwn, kSummonOnField));
  EXPECT_EQ(summoned->getPosition(), engine::Point(5, 400)) << "one step in from the edge";
  EXPECT_EQ(summoned->getAtk(), 600);
  run(6);
  EXPECT_EQ(summoned->getPosition().x, 160);
  // The first summoned unit is still alive, so a second summon is refused with prompt 0.
  press(1);
  EXPECT_THAT(log.heard({"prompt"}), ElementsAre("prompt 0"));

  log.lines.clear();
  kill(summoned);
  // The hero's death takes back the passive state and its effect, but two squads still stand, so
  // the fight goes on.
  kill(hero());
  EXPECT_THAT(log.heard({"state", "effect"}), ElementsAre("state- 1 511401", "effect- own2 70", "state- 1 80"));
  EXPECT_EQ(own(2)->getAtk(), 1000);
  EXPECT_EQ(fight->getStateValue(), FightStateValue::Fighting);
}

TEST_F(Fight, SkipsASummonThatCannotHappenAndAllowsTheNext) {
  int id = 0;
  // The first four rows spoil the summon itself: a negative count, one that is not finite, no
  // position and rank 9. The empty row leaves the skill valid, and the squads moved to x = 100
  // below block its way in.
  for (const std::string row : {"soldierCount=0-5", "soldierCount=1/0", "relativePosition=", "soldierRank=9", ""}) {
    addSkill(++id, kSummon + row);
    begin({{{0}, {3}, {6}}, {id}}, {});
    if (row.empty()) {
      for (const int cell : {0, 3, 6}) own(cell)->setPosition({100, own(cell)->getPosition().y});
    }
    press(id);
    ticks(1);
    EXPECT_FALSE(fight->getSummonedUnit(kOwn)->isAlive()) << row;
    // The state that bars a second summon must come and go within the one tick, or a failed summon
    // would block all later ones.
    EXPECT_THAT(log.heard({"state"}), ElementsAre("state+ 1 511401", "state- 1 511401")) << row;
    EXPECT_EQ(fight->getSkillCount(), 0) << row;
  }
}

TEST_F(Fight, GivesTheDefenderOfACityOrAStateItsBonus) {
  addRow("AdditionalEffectInfo", 70, "effectType=1 attributeType=8");
  for (const int id : {111111, 111112}) {
    addRow("FightGlobalStateInfo", id,
           "stateType=1 stateEffectSideType=2 stateEffectUnitType=15 additionalEffectId=70");
  }
  const std::pair<FightType, int> cases[] = {
      {FightType::Player, 107}, {FightType::PlayerOther, 100}, {FightType::Conquest, 102}};
  for (const auto& [type, increase] : cases) {
    // The final argument, 7, is added to the defender's 100 in a Player fight. PlayerOther leaves
    // the 100 as it is, and Conquest gives 102 whatever that argument says.
    deploy({}, {{}, {}, 179}, type, 7);
    EXPECT_EQ(foe(4)->getDamageIncrease(), increase);
    EXPECT_EQ(own(4)->getDamageIncrease(), 100);
  }
}

TEST_F(Fight, LetsTheComputersHeroCastForFreeAtItsFirstAttackPassingOverWhatItCannotCast) {
  addSkill(1, "skillType=1 requiredTargetType=4 referencePositionType=1 spCost=999");
  addSkill(2, "skillType=7 requiredTargetType=6");
  begin({{{2}}}, {{}, {1, 2}});
  // This puts the squad 240 from the enemy hero, near enough for the hero's first attack to fall
  // within the three seconds.
  own(2)->setPosition({2440, 240});
  run(3);
  EXPECT_THAT(log.heard({"skill", "hit", "play foe4 attack"}),
              ElementsAre("skill 1 foe4", "hit own2", "play foe4 attack"));
  // The skill's row asks for 999, yet nothing was paid.
  EXPECT_GE(fight->getDeffenceHero()->getSp(), 100);
}

TEST_F(Fight, SurvivesIdsThatTheTablesLack) {
  addSkill(1, "skillType=1 requiredTargetType=1 skillEffectType=2 additionalEffectId=999");
  addSkill(2, "skillCateGory=2 fightGlobalStateId=998");
  begin({{{2}}, {997, 1, 2}}, {{}, {997}});
  EXPECT_THAT(fight->getVecSkillId(kOwn), ElementsAre(997, 1, 2));
  EXPECT_EQ(press(997), kNotHandled);
  EXPECT_EQ(fight->onMessage(FMAIUseSkill::create(997)), kNotHandled);
  // The unknown skill 997 keeps its place in the list, so skill 1 sits in slot 1, which the second
  // argument names.
  press(1, 1);
  run(1);
  kill(hero());
  // The hit lands without an effect line, as effect 999 has no row. State 998 has none either but
  // is still removed when the hero dies.
  EXPECT_THAT(log.heard({"hit", "effect", "state"}), ElementsAre("hit own4", "state- 1 998"));
}

}  // namespace
}  // namespace tolvar::test
