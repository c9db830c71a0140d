/*
 * Sets up small fights and checks the rules that fighters follow: how a hit is reduced, whom they
 * prefer, when they strike and how they move and obey. A fight starts with begin, which takes the
 * own phalanxes and then the foe's as cell, type and soldier count, the last two optional. After
 * that own and foe fetch a fighter by its cell, and cell 4 is the hero. Positions and states are
 * set first, then ticks, run or runUntil let time pass, and the outcome is read from the fighters
 * or from the ordered lines of log.
 */
#include "data/ids.h"
#include "data/item_state.h"
#include "fight/states/targeting.h"
#include "fight/states/unit_states.h"
#include "fight/tutorial/demo_unit_states.h"
#include "tests/fight/fight_fixture.h"

namespace tolvar::test {
namespace {

using Fighters = FightFixture;

TEST_F(Fighters, HalveTheirLossesAndPhalanxesAlsoTheirGains) {
  begin({{{0, 11, 10}}}, {});
  FightPhalanx* phalanx = own(0)->asPhalanx();
  hero()->addHp(-31, false, true);
  hero()->addHp(1000, false, true);
  // Halving drops the fraction, so -31 costs 15. The phalanx starts at 500 for ten soldiers: this
  // hit leaves 499, which still counts as ten, and the next one leaves exactly 450, which counts
  // as nine with an attack of 90. The gain of 31 then adds 15 and makes 465.
  phalanx->addHp(-2, false, true);
  EXPECT_EQ(phalanx->getSoldierCount(), 10);
  phalanx->addHp(-98, false, true);
  EXPECT_EQ(phalanx->getSoldierCount(), 9);
  EXPECT_EQ(phalanx->getAtk(), 90);
  phalanx->addHp(31, false, true);
  EXPECT_EQ(phalanx->getHp(), 465);
  EXPECT_EQ(hero()->getHp(), 1600);
  EXPECT_THAT(log.lines, ElementsAre("hp own4 -15", "hp own4 1000", "hp own0 -1", "hp own0 -49", "hp own0 15"));
}

// A holding fighter takes the hit first and turns to its attacker afterwards, before it answers.
TEST_F(Fighters, HoldingTurnToTheirAttackerAfterTheHit) {
  begin({{{2}}}, {{{2}}});
  struct Witness : FightUnitListener {
    std::vector<std::string> heard;
    void addHpFightUnitHandler(FightUnit*, int, bool, bool) override { heard.emplace_back("hp"); }
    void flipFightUnitHandler(FightUnit*, bool flipped) override { heard.emplace_back(flipped ? "left" : "right"); }
  } witness;
  FightUnit* holder = own(2);
  ASSERT_EQ(holder->getState(), FUSStandBy::sharedState());
  foe(2)->setPosition(holder->getPosition() - engine::Point{400, 0});
  // Listening starts after the foe has been moved to the left, so only what the damage message
  // causes is heard. The witness lives on the stack and must be removed before it goes out of
  // scope.
  holder->addListener(&witness);
  holder->onMessage(FUMDamage::create(10, foe(2), false), fight);
  holder->removeListener(&witness);
  EXPECT_THAT(witness.heard, ElementsAre("hp", "left"));
}

TEST_F(Fighters, TakeTheWorkedDamages) {
  begin({{{0, 11}, {1, 14}}}, {{{0, 31}, {1, 34}}});
  struct Case {
    FightUnit* victim;
    FightUnit* attacker;
    bool isSkill;
    long dice;
    int loss;
  };
  // The loss is half of what the reductions leave of 1000. A dice of 3 is neutral and each point
  // away from it shifts the loss by 5: 0 gives 515, 6 gives 485. In the last row the reduction
  // stops at 90 percent, so 100 are left and 50 are lost.
  const Case cases[] = {
      {foe(4), own(0), false, 3, 500}, {foe(4), own(0), false, 0, 515}, {foe(4), own(0), false, 6, 485},
      {foe(0), own(4), false, 3, 500}, {foe(0), own(4), true, 3, 250},  {foe(0), nullptr, false, 3, 250},
      {foe(0), own(0), false, 3, 275},                                 // Restrained by rank 1.
      {foe(1), own(1), false, 3, 100},                                 // 50 from defence + 50 - 20.
      {foe(1), own(4), false, 3, 250}, {foe(1), own(4), true, 3, 50},  // Capped at 90.
  };
  for (const Case& c : cases) {
    engine::setRandomSource([&] { return c.dice; });
    // Wounds carry over from row to row because the fight is begun only once, so each loss is
    // measured as a difference.
    const int before = c.victim->getHp();
    c.victim->takeDamage(1000, c.attacker, c.isSkill);
    EXPECT_EQ(before - c.victim->getHp(), c.loss) << "case " << &c - cases;
  }
}

TEST_F(Fighters, AreListedHeroFirstThenByRankAndTypeWithAHarmlessEmptySummonSlotLast) {
  begin({{{0, 11}, {1, 13}, {2, 31}, {3, 23}}}, {});
  std::vector<int> cells;
  for (const FightUnit* unit : fight->unitsOf(kOwn)) cells.push_back(unit->getIndexPos());
  // Cells 3 and 1 hold types 23 and 13, cells 2 and 0 hold 31 and 11. The higher last digit comes
  // first, and within it the higher first digit, whatever the cell. The summon slot is listed as
  // cell -1 even when nobody was summoned, so code that walks the list meets a dead fighter there.
  EXPECT_THAT(cells, ElementsAre(4, 3, 1, 2, 0, -1));

  const FightUnit* slot = fight->getSummonedUnit(kOwn);
  EXPECT_EQ(slot->getState(), FUSDead::sharedState());
  EXPECT_EQ(slot->getHpMax() + slot->getAtk() + slot->getSpd(), 0);
  EXPECT_EQ(slot->getSkeleton(), "");
}

TEST_F(Fighters, PreferLowRanksThenGoodMatchesThenTheWounded) {
  begin({{{0, 11}}}, {{{0, 13, 1}, {1, 11, 50}, {2, 21, 10}, {3, 31, 90}, {5, 11, 20}}});
  // Cell 1 beats cell 0 with 50 soldiers against 1, as type 11 has the lower rank than 13. Between
  // cells 5 and 1, both of type 11, the 20 soldiers go before the 50. The hero in cell 4 falls
  // between: after the phalanx of 20, before the one of 90.
  const std::pair<int, int> betterThan[] = {{1, 0}, {3, 1}, {1, 2}, {5, 1}, {5, 4}, {4, 3}};
  for (const auto& [better, worse] : betterThan) {
    // Spears would rather fight horses, and rather anything than bows.
    EXPECT_TRUE(targeting::prefers(own(0), foe(better), foe(worse))) << better << " over " << worse;
    // The reverse must fail too, or a comparison that says yes both ways would pass.
    EXPECT_FALSE(targeting::prefers(own(0), foe(worse), foe(better))) << better << " over " << worse;
  }
}

TEST_F(Fighters, HitOnTheThirteenthTickAndSwingAgainOnTheThirtyFourth) {
  begin({{{2}}}, {{{2}}});
  foe(2)->setPosition({800, 400});
  // Target and state are set by hand so that no approach is counted: tick 1 is the first of the
  // attack itself. The hit falls on tick 13, and after 13 + 20 = 33 ticks there is still one
  // swing; tick 34 starts the second.
  own(2)->setTarget(foe(2), false);
  own(2)->pushState(FUSAttack::sharedState());
  ticks(12);
  EXPECT_EQ(log.count("hp foe2"), 0);
  ticks(1);
  EXPECT_THAT(log.heard({"hp foe2", "music"}), ElementsAre("hp foe2 -250", "music/SoldierAttack"));
  ticks(20);
  EXPECT_EQ(log.count("play own2 attack"), 1);
  ticks(1);
  EXPECT_EQ(log.count("play own2 attack"), 2);
}

TEST_F(Fighters, OfTheDefenceAloneStrikeAgainAtOnceAtTheComboRate) {
  begin({{{2}}}, {{{2}}});
  // At a rate of 100 the outcome does not hang on chance. The own phalanx swings twice in the same
  // time in which it is hit four times, so the rate does nothing for the offence.
  fight->fightParams()->setAISoldierComboRate(100);
  foe(2)->setPosition({800, 400});
  run(3);
  EXPECT_EQ(log.count("hp own2"), 4);
  EXPECT_EQ(log.count("play own2 attack"), 2);
}

TEST_F(Fighters, ShootFromAfarAndTheVictimTurnsOnTheArcher) {
  begin({{{2, 21}}}, {{{2}}});
  foe(2)->setPosition({1050, 400});
  ASSERT_TRUE(runUntil([&] { return fight->getBulletCount() == 1; }));
  const engine::Point start = fight->bulletByIndex(0)->getPosition();
  EXPECT_EQ(start, engine::Point(695, 415));
  ticks(1);
  EXPECT_FLOAT_EQ(fight->bulletByIndex(0)->getPosition().x, start.x + 30);
  ASSERT_TRUE(runUntil([&] { return fight->getBulletCount() == 0; }));
  // Music is listened for as well, so this also shows that the shot brings no attack music with
  // it. The 275 compares with 250 for the phalanx without a given type in the melee test above.
  EXPECT_THAT(log.heard({"hp", "music"}), ElementsAre("hp foe2 -275"));
  EXPECT_EQ(foe(2)->getState(), FUSPassiveMoveToTarget::sharedState());
  EXPECT_EQ(foe(2)->getTarget(), own(2));
}

// The way to an attacker leads to the block of its middle. When the archers' own hero stands in that block, right
// behind them, a holding phalanx finds no way there and bears their shots; a row lower the hero leaves the way open.
TEST_F(Fighters, UnderFireHoldWhenTheArchersMiddleIsBlockedAndElseTurnOnThem) {
  constexpr engine::Point kArchers{1236, 240};
  constexpr engine::Point kVictim{907, 413};
  const struct {
    engine::Point heroAt;
    // Both cases put the hero 160 behind the archers, and only its height differs.
    bool turns;
  } cases[] = {{{1396, 240}, false}, {{1396, 400}, true}};
  for (const auto& [heroAt, turns] : cases) {
    begin({{{2}}}, {{{2, 21}}});
    own(2)->setPosition(kVictim);
    foe(2)->setPosition(kArchers);
    fight->getDeffenceHero()->setPosition(heroAt);
    // Stops at the first wound, so state and target are judged as the shot leaves them.
    ASSERT_TRUE(runUntil([&] { return own(2)->getHp() < own(2)->getHpMax(); })) << heroAt.y;
    EXPECT_EQ(own(2)->getState() == FUSPassiveMoveToTarget::sharedState(), turns) << heroAt.y;
    EXPECT_EQ(own(2)->getTarget(), turns ? foe(2) : nullptr) << heroAt.y;
  }
}

TEST_F(Fighters, ARangedHeroShootsFrom260AndDealsItsCharmAttack) {
  constexpr int kBow = 421001;
  addRow("EquipmentInfo", kBow, "isRanged=2");
  begin({}, {{{2}}});
  auto* bow = engine::make<EquipmentState>();
  bow->initWithParams(1, kBow, 1, 0, 0, 0);
  hero()->getHeroState()->getMapEquipmentState()->set(equipment_type::kWeapon, bow);

  // The reach is measured from 160 in front of the hero's position, so a foe may stand 420 from
  // that position but not 421.
  const engine::Point edge = hero()->getPosition() + engine::Point{160, 0};
  foe(2)->setPosition(edge + engine::Point{261, 0});
  run(1);
  EXPECT_EQ(hero()->getTarget(), nullptr);
  foe(2)->setPosition(edge + engine::Point{260, 0});
  ASSERT_TRUE(runUntil([&] { return log.count("hp") > 0; }));
  EXPECT_THAT(log.heard({"bullet", "hp", "music"}),
              ElementsAre("bullet own4", "music/HeroRangeAttack", "hp foe2 -100"));
}

TEST_F(Fighters, WaitOutsideTheFieldDeafToGroupCommandsUntilTheyAreSentSomewhere) {
  begin({{{2}}}, {});
  own(2)->setPosition({0, 80});
  own(2)->setState(FUSStandByOutSideBattle::sharedState());
  // Commands to the whole fight pass this state by, while the order to the fighter itself below
  // wakes it. That walk ends at x 160, not at the 900 asked for, and leaves the fighter in the
  // normal standby state.
  fight->onMessage(FMSpread::create());
  fight->onMessage(FMStandBy::create());
  run(1);
  EXPECT_EQ(own(2)->getState(), FUSStandByOutSideBattle::sharedState());
  own(2)->onMessage(FUMMoveTo::create(engine::Point{900, 80}), fight);
  run(3);
  EXPECT_EQ(own(2)->getPosition(), engine::Point(160, 80));
  EXPECT_EQ(own(2)->getState(), FUSStandBy::sharedState());
}

TEST_F(Fighters, InScriptedStatesTakeOnlyWholeStepsAndStayInTheirStateWhenBlocked) {
  begin({{{2}, {8}}}, {});
  own(2)->setState(DFUSSpread::sharedState());
  // The limits are x 160 and y 558, which commanded phalanxes reach exactly in
  // ObeyTheGroupCommands. From 303 whole steps lead to 163, and one more would pass 160, so the
  // fighter halts 3 short; the spreading one halts at 555 for the same reason. Neither falls back
  // to standby.
  own(8)->setPosition({303, 80});
  own(8)->setState(DFUSBackward::sharedState());
  run(3);
  EXPECT_EQ(own(2)->getPosition(), engine::Point(640, 555));
  EXPECT_EQ(own(8)->getPosition(), engine::Point(163, 80));
  EXPECT_EQ(own(2)->getState(), DFUSSpread::sharedState());
  EXPECT_EQ(own(8)->getState(), DFUSBackward::sharedState());
}

TEST_F(Fighters, OfTheDefenceGuardAnArcherUntilItFalls) {
  begin({{{2}}}, {{{2, 21}, {5}}});
  own(2)->setPosition({2000, 400});
  ticks(2);
  EXPECT_EQ(foe(5)->getTeamType(), FightUnitTeamType::Follower);
  EXPECT_EQ(foe(5)->getTeammate(), foe(2));
  EXPECT_EQ(foe(5)->getTarget(), own(2));
  // No tick follows before the check, so the death itself has to end the bond.
  kill(foe(2));
  EXPECT_EQ(foe(5)->getTeamType(), FightUnitTeamType::None);
}

TEST_F(Fighters, ObeyTheGroupCommands) {
  begin({{{2}, {8}}}, {});
  fight->onMessage(FMForward::create());
  run(1);
  fight->onMessage(FMStandBy::create());
  run(1);
  EXPECT_EQ(own(2)->getPosition(), engine::Point(740, 400));
  fight->onMessage(FMSpread::create());
  run(2);
  EXPECT_EQ(own(2)->getPosition(), engine::Point(740, 558));
  EXPECT_EQ(own(8)->getPosition(), engine::Point(740, 0));
  fight->onMessage(FMBackward::create());
  // From 740 to 160 are 580, and the forward leg covered 100 in run(1), so seven leave time to
  // arrive and change to standby.
  run(7);
  EXPECT_EQ(own(2)->getPosition(), engine::Point(160, 558));
  EXPECT_EQ(own(2)->getState(), FUSStandBy::sharedState());
}

TEST(Listeners, HearOnceInOrderAndMayComeAndGoDuringAReport) {
  struct Ear {
    std::function<void()> onCall;
    void hear() { onCall(); }
  };
  struct Bell : ListenerSet<Ear> {
    void ring() { report(&Ear::hear); }
  } bell;
  std::string heard;
  Ear second{[&] { heard += "2"; }}, third{[&] { heard += "3"; }}, late{[&] { heard += "L"; }};
  // Changes the set in the middle of a report. In the first ring the second ear is already removed
  // and stays silent, and the late one has to wait, which gives "13". The second ring gives "3L".
  // The third ear was added twice but is heard once a ring.
  Ear first{[&] {
    heard += "1";
    bell.removeListener(&first);
    bell.removeListener(&second);
    bell.addListener(&late);
  }};
  for (Ear* ear : {&first, &second, &third, &third}) bell.addListener(ear);
  bell.ring();
  bell.ring();
  EXPECT_EQ(heard, "133L");
}

}  // namespace
}  // namespace tolvar::test
