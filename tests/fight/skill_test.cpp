/*
 * Casts one skill at a time from a table row and checks on which ticks its hits, pictures and end
 * are logged, then does the same for effects given straight to a fighter. Most tests go through
 * cast, which starts a fresh fight, presses the skill and aims it if asked, and ticksOf, which
 * turns log lines into tick numbers. A tick is 50 ms and the first one counts as time 0 for hits,
 * so an interval of 300 ms shows up as ticks 1, 7 and 13.
 */
#include "tests/fight/fight_fixture.h"

namespace tolvar::test {
namespace {

class Skills : public FightFixture {
 protected:
  /// Casts a skill of this row at the enemy's hero, or at a point, in a fight against three phalanxes in a column.
  Skill* cast(const std::string& row, engine::Point point = {}) {
    // A new id for each call lets one test cast several different rows.
    addSkill(++id_, row);
    begin({{}, {id_}}, {{{2}, {5}, {8}}});
    press(id_);
    // Some skills start at the press; the others wait for a target, and just those need the tap.
    if (fight->getStateValue() == FightStateValue::SelectingTarget) tap(point);
    // Rooted, so that only the test moves them.
    for (FightUnit* unit : fight->allUnits()) unit->addSpdPct(-100);
    return fight->skillByIndex(0);
  }

  /// The ticks, counted from 1, in which a line with this beginning is heard; once for each line.
  std::vector<int> ticksOf(const std::string& beginning, int tickCount) {
    std::vector<int> found;
    for (int tick = 1; tick <= tickCount; ++tick) {
      const int before = log.count(beginning);
      ticks(1);
      // The tick is added once for every new line, so three hits in one tick give 1, 1, 1 and a
      // quiet tick adds nothing.
      found.insert(found.end(), log.count(beginning) - before, tick);
    }
    return found;
  }

  void give(FightUnit* unit, int effect, int durationMs, int intervalMs, int value) {
    unit->onMessage(FUMAddAdditionalEffect::create(effect, nullptr, durationMs, intervalMs, value), fight);
  }

 private:
  int id_ = 0;
};

TEST_F(Skills, AStrikeRepeatsWhileItLastsAndStaysUntilItsLastHitIsShown) {
  cast(
      "skillType=1 requiredTargetType=3 referencePositionType=1 duration=1000 interval=300 attackedTime=500 "
      "damage=intAtk*2");
  // Hits fall at 0, 300, 600 and 900 ms; the next would be at 1200, after the duration of 1000.
  EXPECT_THAT(ticksOf("hp foe4 -200", 25), ElementsAre(1, 7, 13, 19));
  // The picture is gone but no end is logged yet: the last hit, at 900 ms, is shown for another
  // 500, which the next five ticks cover.
  EXPECT_THAT(log.heard({"show", "hide", "end"}), ElementsAre("show 0", "hide 0"));
  run(0.25F);
  EXPECT_EQ(fight->getSkillCount(), 0);
}

TEST_F(Skills, DamageComesInPortions) {
  const std::string strike = "skillType=1 requiredTargetType=3 damageTimes=3 ";
  cast(strike + "damageInterval=520");
  EXPECT_THAT(ticksOf("hp foe4", 40), ElementsAre(1, 11, 21));
  // No portion may be left waiting once all three have been dealt.
  EXPECT_EQ(foe(4)->getSkillDamageCount(), 0);
  cast(strike + "damageInterval=0");
  EXPECT_THAT(ticksOf("hp foe4", 5), ElementsAre(1, 1, 1));
}

TEST_F(Skills, AHomingProjectilePassesOthersAndFollowsItsTarget) {
  const Skill* skill = cast("skillType=2 requiredTargetType=3 referencePositionType=2 speed=2000");
  ticks(2);
  // A speed of 2000 is 100 a tick. After two ticks the projectile is 100 away from the hero's 520,
  // so the first tick has not moved it yet.
  EXPECT_EQ(skill->getCenterPosition(0), engine::Point(620, 280));
  foe(4)->setPosition({2800, 0});
  run(2);
  EXPECT_THAT(log.heard({"hit", "hide", "end"}), ElementsAre("hit foe4", "hide 0", "end 1"));
}

TEST_F(Skills, AStraightProjectileStopsAtTheFirstEnemyPenetratesOrRunsOut) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"canPenetrate=0", {"hit foe5", "hide 0"}},
      {"canPenetrate=1", {"hit foe5", "hit foe4", "hide 0"}},
      {"castSize={500,100}", {"hide 0"}},
  };
  // The row comes last so that its castSize can replace the 2500 given before it. With 500 the
  // projectile runs out before it reaches the column.
  for (const auto& [row, expected] : cases) {
    cast(std::string("skillType=3 referencePositionType=2 speed=1000 castSize={2500,100} ") + row);
    run(3);
    EXPECT_EQ(log.heard({"hit", "hide"}), expected) << row;
  }
}

TEST_F(Skills, AnAreaOnATargetFollowsItOrEndsWhenItMoves) {
  const std::string area = "skillType=4 requiredTargetType=3 referencePositionType=1 duration=5000 interval=4000 ";
  cast(area + "targetRelianceType=1");
  ticks(1);
  foe(4)->setPosition({2560, 400});
  ticks(1);
  // Intervals run for each target separately: foe2 is hit as soon as the area reaches it, long
  // before 4000 ms are over, while foe4 is not hit again.
  EXPECT_THAT(log.heard({"hit", "hide"}), ElementsAre("hit foe4", "hit foe2"));

  cast(area + "targetRelianceType=2");
  // Two ticks on a target that stands still show that it is the move that ends the area.
  ticks(2);
  foe(4)->setPosition({2560, 400});
  ticks(1);
  EXPECT_THAT(log.heard({"hit", "hide"}), ElementsAre("hit foe4", "hide 0"));
}

TEST_F(Skills, AnAreaOnTheGroundHitsItsMostTargetsAtEveryIntervalUntilTheyLeave) {
  const std::string area =
      "skillType=5 requiredTargetType=5 referencePositionType=3 effectSize={100,500} targetCountMax=2 duration=1200 ";
  cast(area + "interval=1200", {2480, 280});
  // All three phalanxes are within the area's height but only two may be hit, and with an interval
  // as long as the duration there is no second round.
  EXPECT_THAT(ticksOf("hit", 30), ElementsAre(1, 1));

  cast(area + "interval=500", {2480, 280});
  EXPECT_THAT(ticksOf("hit", 12), ElementsAre(1, 1, 11, 11));
  for (const int cell : {2, 5}) foe(cell)->setPosition({1000, foe(cell)->getPosition().y});
  log.lines.clear();
  run(1);
  // With the other two gone, foe8 gets a place and is hit at once, then again 500 ms later, just
  // before the 1200 ms are over.
  EXPECT_THAT(log.heard({"hit", "hide"}), ElementsAre("hit foe8", "hit foe8", "hide 0"));
}

TEST_F(Skills, RegionsAreMirroredInTheRightRearAndThoseWithoutAStartTimeStartAtOnce) {
  const Skill* skill =
      cast("skillType=5 referencePositionType=5 relativePosition={0,0},{100,50} startTime=490 duration=2000");
  // The single start time belongs to the first region, which appears on tick 10, when 500 ms have
  // passed its 490. The second has none and appears on tick 1.
  EXPECT_THAT(ticksOf("show", 12), ElementsAre(1, 10));
  EXPECT_EQ(skill->getCenterPosition(1), engine::Point(2900, 250));
  EXPECT_TRUE(skill->isTowardLeft());
}

TEST_F(Skills, ThatNeedATargetAndHaveNoneEndWithoutEffect) {
  for (const char* row : {"skillType=1", "skillType=2", "skillType=4", "skillType=5 referencePositionType=1"}) {
    cast(row + std::string(" duration=1000"));
    ticks(1);
    EXPECT_THAT(log.heard({"hit", "show"}), IsEmpty()) << row;
    // Such a skill must still end, and just once, or it would stay in the fight.
    EXPECT_EQ(log.count("end"), 1) << row;
  }
}

TEST_F(Skills, ATrapWaitsBarsASecondAndEndsASecondAfterItsLastUse) {
  cast("skillType=7 requiredTargetType=6 referencePositionType=3 effectSize={100,500} usageCountMax=2", {1500, 280});
  run(20);
  // The trap is still waiting after 20 s, so this press is refused with prompt 0.
  press(1);
  for (const int cell : {2, 5, 8}) foe(cell)->setPosition({1500, foe(cell)->getPosition().y});
  run(0.95F);
  // Three fighters stand in the trap but it has two uses. After 0.95 s it is still there; the next
  // 0.2 s take it past the second it stays after its last use.
  EXPECT_THAT(log.heard({"state", "prompt", "hit"}),
              ElementsAre("state+ 1 511601", "prompt 0", "hit foe2", "hit foe5"));
  run(0.2F);
  EXPECT_THAT(log.heard({"hide", "state-", "end"}), ElementsAre("state- 1 511601", "end 1"));
}

TEST_F(Skills, ABuffShiftsItsAttributeFadesAndIsTakenBack) {
  // The order matters: entry id - 1 must read the attribute that attributeType = id changes. The
  // fighter is looked up at each call because every round starts a new fight.
  const std::function<int()> attributes[] = {
      [&] { return own(0)->getAtk(); },  [&] { return own(0)->getAtkr(); },
      [&] { return own(0)->getAtkd(); }, [&] { return own(0)->getSpd(); },
      [&] { return own(0)->getDef(); },  [&] { return own(0)->getDamageReduce(foe(4), false); },
      [&] { return own(4)->getHp(); },   [&] { return own(0)->getDamageIncrease(); }};
  const int buffed[] = {1200, 800, 48, 120, 7800, 70, 1920, 120};
  for (int id = 1; id <= 8; ++id) {
    addRow("AdditionalEffectInfo", id, "effectType=1 group=1 attributeType=" + std::to_string(id));
    begin({{{0, 14}}}, {});
    // Entry 7 reads the hero's hit points, so that effect has to go to the hero.
    FightUnit* unit = own(id == 7 ? 4 : 0);
    const int plain = attributes[id - 1]();
    give(unit, id, 9000, 0, 50);
    give(unit, id, 5020, 0, 20);  // Of the same group, so it replaces the first.
    EXPECT_EQ(attributes[id - 1](), buffed[id - 1]) << id;
    // Fading is logged on tick 61, at 3050 ms, with 1970 of the 5020 ms left. The effect itself
    // goes on tick 101, the first one past 5020 ms, which is tick 1 of the next count.
    EXPECT_THAT(ticksOf("fading", 100), ElementsAre(61));
    EXPECT_THAT(ticksOf("effect-", 5), ElementsAre(1));
    EXPECT_EQ(attributes[id - 1](), plain) << id;
  }
}

TEST_F(Skills, ADamageOverTimeHitsAtItsIntervalOrOnceWithoutOneAndCanKill) {
  addRow("AdditionalEffectInfo", 1, "effectType=2");
  begin({}, {});
  give(foe(4), 1, 3020, 1000, 100);
  // The 20 ms beyond 3000 leave room for the fourth hit on tick 61.
  EXPECT_THAT(ticksOf("hp foe4 -50", 80), ElementsAre(1, 21, 41, 61));
  give(foe(4), 1, 1000, 0, 100);
  EXPECT_THAT(ticksOf("hp foe4 -50", 30), ElementsAre(1));
  // Both effects have run out by now, the one without an interval included, though it dealt its
  // damage at the start.
  EXPECT_EQ(log.count("effect-"), 2);
  give(foe(4), 1, 9000, 100, 1000);
  run(1);
  EXPECT_THAT(log.heard({"die", "outcome"}), ElementsAre("die foe4", "outcome won"));
}

}  // namespace
}  // namespace tolvar::test
