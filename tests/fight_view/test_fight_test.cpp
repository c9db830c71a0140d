/*
 * Plays the built-in test fight through its scene and checks what the player sees and can do: the
 * opening, the camera, selection and orders, skills, states, shots, winning and restarting. The
 * main fixture opens the scene with empty caches and keeps the running fight and its field, so
 * that a test can act by touch and compare the picture with the fight's own state. Two smaller
 * fixtures do without the running scene: one checks the order in which the display adds its parts,
 * the other that a damaged configuration is refused.
 */
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/system/sound.h"
#include "engine/widgets/label.h"
#include "fight/army.h"
#include "fight/fight_messages.h"
#include "fight/units/fight_hero.h"
#include "fight_view/display/fight_message_layer.h"
#include "fight_view/field/bullet_node.h"
#include "fight_view/field/fight_layer.h"
#include "fight_view/field/fight_unit_node.h"
#include "fight_view/field/skill_node.h"
#include "fight_view/field/skill_scope_layer.h"
#include "fight_view/scenes/fight_scene.h"
#include "screens/common/routes.h"
#include "tests/support/fight_steps.h"
#include "tests/support/screen_test.h"
#include "ui/layout/xml_config_cache.h"

namespace tolvar::test {
namespace {

using engine::Director;
using engine::Point;
using engine::TouchPhase;
using testing::HasSubstr;

// Tags of the skill buttons, counted on from 15, so kDrillmaster is 18. The order must match that
// of the slots on the display.
enum Tag { kStormCall = 15, kCrescent, kLevy, kDrillmaster };

class TestFight : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // It must load all that it shows by itself.
    Director::shared().purgeCaches();
    show(routes().testFightScene());
    fight = runningFight(*this);
    field = find<FightLayer>();
  }

  // The wait ends when the stage begins, and the extra seconds let its animation get far enough
  // for a picture. With 0 the checks see the stage as it starts.
  void playToStage(FightDefianceStage stage, float further) {
    waitUntil([&] { return fight->getDefianceStage() == stage; }, "a stage of the opening");
    runFor(further);
  }
  // Gives the place for the present position and scale of the field, so it has to be asked again
  // after the camera has moved.
  Point onScreen(const FightUnit* unit) const { return field->convertToWorldSpace(unit->getCenterPosition()); }
  template <class T>
  long visibleCount() const {
    return std::ranges::count_if(visibleNodes(), [](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; });
  }
  static std::string music() { return engine::Sound::shared().getMusicFile(); }

  // Both belong to the scene that SetUp() opened and are not updated when a test restarts the
  // fight.
  FightState* fight = nullptr;
  FightLayer* field = nullptr;
};

// A damaged file once made a fight that ended at once on a black screen, and the game ended as if all was well.
class DamagedTestFight : public ScreenTest {};

class DisplayBuild : public ScreenTest {};

// What is added later is drawn over what came before at the same depth, so the display keeps one order of adding.
TEST_F(DisplayBuild, AddsItsPartsInOneOrder) {
  FightState* fight = deployFight(demoFightParams());
  ASSERT_TRUE(fight);
  // The display gets no parent in this test, so this reference has to keep it alive.
  const engine::Retained<FightMessageLayer> display = FightMessageLayer::create(fight, fight->getOffenceHero());
  ASSERT_TRUE(display);
  std::vector<std::string> names;
  for (const engine::Node* child : display->getChildren()) {
    // Children without a name are passed over, so adding one does not change the expected list.
    if (!child->getName().empty()) names.push_back(child->getName());
  }
  std::vector<std::string> expected{"sprPortraitBg",
                                    "sprHeroNameBg",
                                    "lbHeroName",
                                    "barHp",
                                    "lbHp",
                                    "barSp",
                                    "lbSp",
                                    "barTool",
                                    "barSkillBg",
                                    "barCommandBg",
                                    "lbOffenceSoldierCountTitle",
                                    "lbDeffenceSoldierCountTitle",
                                    "lbOffenceSoldierCount",
                                    "lbDeffenceSoldierCount",
                                    "barOffenceNameBg",
                                    "barDeffenceNameBg",
                                    "lbOffenceName",
                                    "lbDeffenceName"};
  // The number of skills depends on the hero, so it is taken from the display and the expected
  // list is built to fit. Each skill adds its three parts together: with four skills, twelve names
  // follow here. The check for more than zero keeps an empty bar from passing.
  const auto skills = std::ranges::count(names, "ptSkill");
  EXPECT_GT(skills, 0);
  for (int skill = 0; skill < skills; ++skill)
    expected.insert(expected.end(), {"sprSkillBg", "sprSkillMask", "ptSkill"});
  expected.emplace_back("drbSkillSelection");
  expected.insert(expected.end(), 4, "ptCommand");
  expected.insert(expected.end(),
                  {"mnuToolBar", "sprTwoBlade", "lbPromptMessage", "mnuFightGlobalState",
                   "drbFightGlobalStateSelection", "sprFightGlobalStateBg", "lbFightGlobalStateName",
                   "lbFightGlobalStateDescribe", "sprTutorialCircle", "LiteLoadingBar", "SimpleTipDialog"});
  EXPECT_EQ(names, expected);
}

TEST_F(DamagedTestFight, IsRefusedWithALineThatNamesTheFile) {
  // Read before the first damaged copy is written, because that copy goes to the downloads folder
  // and has to be used in place of this file from then on.
  const std::string whole = engine::files::read("temp/fight_config.ini").value_or("");
  log.allow("does not describe both armies");
  log.allow("is no data file");
  // Three kinds of damage: a file cut off after a third, an empty one, and one that is well formed
  // but names a single side.
  for (const std::string& damaged : {whole.substr(0, whole.size() / 3), std::string(), std::string("[Left]\nid=9\n")}) {
    engine::files::writeAtomically(home.path() / "downloads" / "fight_config.ini", damaged);
    EXPECT_EQ(routes().testFightScene(), nullptr);
    EXPECT_TRUE(log.saw("\"temp/fight_config.ini\" does not describe both armies"));
  }
}

TEST_F(TestFight, TheOpeningShowsBothSidesAndTakesNoOrders) {
  EXPECT_THAT(music(), HasSubstr("fight_music"));
  playToStage(1, 0.4F);
  snapshot("fight_opening_attackers");
  for (const engine::PixelSize size : kOtherWindows)
    snapshot("fight_" + std::to_string(size.width) + "x" + std::to_string(size.height), size);
  playToStage(2, 0.4F);
  EXPECT_THAT(textOf("taunt"), HasSubstr(fight->getOffenceHero()->getName()));
  snapshot("fight_opening_taunt");

  // A tap on a squad, a press on a skill and a drag across the field must all be without effect
  // while the opening runs. The three checks below take them in turn: no selection, still the
  // opening, and the field where it was.
  tapAt(onScreen(fight->offenceUnitByPosIndex(5)));
  tap("itmSkillItem", kStormCall);
  drag({600, 300}, {300, 300});
  EXPECT_EQ(fight->getSelectedUnit(), nullptr);
  EXPECT_EQ(fight->getStateValue(), FightStateValue::Opening);
  EXPECT_EQ(field->getPosition(), Point());

  playToStage(4, 0.4F);
  // For the defenders the field has moved 1760 to the left; once the opening is over it is back at
  // the left edge, at half its size.
  EXPECT_EQ(field->getPosition(), Point(-1760, 0));
  snapshot("fight_opening_defenders");
  playToStage(5, 0.4F);
  EXPECT_TRUE(find("banner") && find("taunt"));
  snapshot("fight_opening_answer");
  playToStage(7, 0.4F);
  snapshot("fight_opening_fight");
  playToStage(8, 0);
  EXPECT_FALSE(find("banner") || find("taunt"));
  EXPECT_EQ(field->getPosition(), Point(0, 80));
  EXPECT_FLOAT_EQ(field->getScale(), 0.5F);
}

TEST_F(TestFight, EveryTauntFitsItsBubble) {
  for (long key = 0; key < 5; ++key) {
    // The source returns the same number each time, so each key from 0 to 4 picks one taunt. It
    // holds a copy of the key, because it stays in use after the loop variable has gone. Five keys
    // and two stages make ten pictures.
    engine::setRandomSource([key] { return key; });
    for (const FightDefianceStage stage : {2, 5}) {
      field->setFightDefianceStageHandler(stage);
      snapshot("fight_taunt");
    }
  }
  // An empty source brings the normal one back; otherwise the last key would stay in force for the
  // tests that follow.
  engine::setRandomSource({});
}

TEST_F(TestFight, TellsTapsFromDragsAndKeepsTheMapInView) {
  startedFight(*this);
  const Point spot = onScreen(fight->offenceUnitByPosIndex(5));
  // Touches down on the squad, plays the given steps at offsets from that spot and tells whether
  // the squad was selected. It clears the selection before it returns, so that one gesture cannot
  // pass for the next.
  const auto selects = [&](std::initializer_list<std::pair<TouchPhase, float>> gesture) {
    engine::input::postTouch(TouchPhase::Began, spot);
    for (const auto& [phase, x] : gesture) engine::input::postTouch(phase, spot + Point{x, 0});
    runFrames();
    const bool selected = fight->getSelectedUnit() != nullptr;
    fight->select(nullptr);
    return selected;
  };
  // The limit between a tap and a drag lies between 14 and 15: a finger that strays by 14 still
  // selects, one that strays by 15 does not.
  EXPECT_TRUE(selects({{TouchPhase::Moved, 14}, {TouchPhase::Ended, 14}}));
  EXPECT_FALSE(selects({{TouchPhase::Moved, 15}, {TouchPhase::Ended, 15}}));
  EXPECT_FALSE(selects({{TouchPhase::Cancelled, 0}}));
  EXPECT_TRUE(fight->isSceneFollowHero());
  // Once the finger has gone too far, the gesture stays a drag even if it ends where it began.
  // This one also stops the camera from following the hero, which the drag of 15 to the right did
  // not do.
  EXPECT_FALSE(selects({{TouchPhase::Moved, -16}, {TouchPhase::Moved, 0}, {TouchPhase::Ended, 0}}));
  EXPECT_FALSE(fight->isSceneFollowHero());

  drag({700, 78}, {100, 78});
  EXPECT_EQ(field->getPosition(), Point(0, 80)) << "the tool bar keeps its touches";
  // Two pulls of 600 would take the field to -1200, but it stops at -800, where the map ends. The
  // downward part of each pull changes nothing: y stays at 80.
  for (int pull = 0; pull < 2; ++pull) drag({700, 400}, {100, 200});
  EXPECT_EQ(field->getPosition(), Point(-800, 80));

  tap("itmPortrait");
  tap("itmForward");
  runFor(1);
  EXPECT_GT(field->getPositionX(), -100) << "the camera is back with the hero";
}

TEST_F(TestFight, MarksTheSelectedFighterAndItsOrders) {
  startedFight(*this);
  FightUnit* squad = fight->offenceUnitByPosIndex(5);
  tapAt(onScreen(squad));
  // The marker floats above the unit at a fixed offset of 80 and 180 in the field's coordinates. A
  // marker that has nothing to mark rests at the origin, as the next check shows.
  EXPECT_EQ(waitFor("selectionMarker")->getPosition(), squad->getPosition() + Point(80, 180));
  EXPECT_EQ(find("orderTargetMarker")->getPosition(), Point());

  tapAt({600, 200});
  EXPECT_EQ(find("orderPointMarker")->getPosition(), squad->getPosMoveTo() + Point(80, 0));
  runFor(0.5F);
  snapshot("fight_order_to_walk");

  FightUnit* enemy = fight->deffenceUnitByPosIndex(5);
  // The enemy starts beyond the right edge, and a tap can reach it only when it has walked into
  // view.
  waitUntil([&] { return onScreen(enemy).x < 760; }, "the enemy to come into view");
  tapAt(onScreen(enemy));
  EXPECT_EQ(squad->getTarget(), enemy);
  EXPECT_EQ(find("orderPointMarker")->getPosition(), Point());
  waitUntil([&] { return enemy->getHp() < enemy->getHpMax(); }, "the first blow");
  runFor(0.3F);
  // Both the marker and the enemy are moving at this point, so a distance of less than 30 is
  // enough here.
  EXPECT_LT(distance(find("orderTargetMarker")->getPosition(), enemy->getPosition() + Point(80, 180)), 30);
  EXPECT_EQ(textOf("lbDeffenceSoldierCount"), std::to_string(fight->getDeffenceCurrentSoldierCount()));
  snapshot("fight_order_to_attack");

  fight->select(nullptr);
  EXPECT_FALSE(find("selectionMarker"));
}

TEST_F(TestFight, AimsAndCastsASkillWhichThenCoolsDown) {
  startedFight(*this);
  // The active skills show their cost on their slots, the passive one nothing; pressed, it says why it cannot be cast.
  EXPECT_EQ(findAll("lbSpConsume").size(), 3U);
  const engine::Point passive = middleOf(find("itmSkillItem", kDrillmaster));
  for (engine::Node* node : visibleNodes()) {
    if (dynamic_cast<engine::Label*>(node)) {
      // Measured from the middle of the passive slot: a label nearer than 30 would be a cost drawn
      // on it.
      EXPECT_GT(distance(middleOf(node), passive), 30) << node->getName();
    }
  }
  tap("itmSkillItem", kDrillmaster);
  EXPECT_TRUE(showsText("FightLayer", "PromptMessage_1"));

  tap("itmSkillItem", kStormCall);
  ASSERT_TRUE(find<SkillScopeLayer>());
  // The area shown while aiming must be the very rectangle in which the skill accepts a target for
  // this hero.
  EXPECT_EQ(find<SkillScopeLayer>()->getBoundingBox(), fight->getSelectedSkill()->getCastRect(fight->getOffenceHero()));
  runFor(0.5F);
  snapshot("fight_aiming");
  tapAt({520, 230});
  waitFor("skillName");
  EXPECT_FALSE(find<SkillScopeLayer>());
  EXPECT_EQ(visibleCount<SkillNode>(), 2);
  EXPECT_EQ(textOf("lbSp"), std::to_string(fight->getOffenceHero()->getSp()) + "/200");
  runFor(0.9F);
  snapshot("fight_skill");

  const auto* sweep = dynamic_cast<engine::ProgressTimer*>(find("ptSkill", 20));
  runFor(2.1F);
  // About 3 seconds have passed since the cast, 0.9 and 2.1, and half the sweep is left; after 3.2
  // more it is gone. That fits a rest of some six seconds, and the margin of 8 takes up the frames
  // spent waiting for the name.
  EXPECT_NEAR(sweep->getPercentage(), 50, 8);
  EXPECT_FALSE(find("drbSkillSelection"));
  EXPECT_EQ(visibleCount<SkillNode>(), 0);
  runFor(3.2F);
  EXPECT_EQ(sweep->getPercentage(), 0);

  tap("itmSkillItem", kLevy);
  waitFor("itmFightGlobalState", global_state_id::kSummonOnField);
  // Skill points are filled up first, so that a grey button cannot come from a lack of them. What
  // remains is the summoned unit on the field, which blocks this skill and leaves the other one
  // usable.
  fight->getOffenceHero()->addSp(200);
  runFrames();
  EXPECT_EQ(find("itmSkillItem", kLevy)->getColor(), engine::kGray);
  EXPECT_EQ(find("itmSkillItem", kCrescent)->getColor(), engine::kWhite);

  // Held down, a usable skill keeps its white tint: only its pressed picture is grey.
  auto* crescent = dynamic_cast<engine::MenuItem*>(find("itmSkillItem", kCrescent));
  ASSERT_TRUE(crescent);
  engine::input::postTouch(TouchPhase::Began, middleOf(crescent));
  runFrames(2);
  ASSERT_TRUE(crescent->isSelected());
  EXPECT_EQ(crescent->getColor(), engine::kWhite);
  // Cancelled instead of ended, so that the skill is not chosen by letting go.
  engine::input::postTouch(TouchPhase::Cancelled, middleOf(crescent));
  runFrames();
}

TEST_F(TestFight, AnOrderRestsForTwoSeconds) {
  startedFight(*this);
  const auto* forward = dynamic_cast<engine::MenuItem*>(waitFor("itmForward"));
  const FightUnit* hero = fight->getOffenceHero();
  tap("itmForward");
  tap("itmStandBy");
  const Point stopped = hero->getPosition();
  // This press comes too soon after the first order and must be lost, not kept for later: the hero
  // has not moved after 1.5 seconds. At 2 seconds the button works again, but it takes a new
  // press.
  tap("itmForward");
  runFor(1.5F);
  EXPECT_EQ(hero->getPosition(), stopped);
  EXPECT_FALSE(forward->isEnabled());
  runFor(0.5F);
  tap("itmForward");
  runFor(0.5F);
  EXPECT_GT(hero->getPosition().x, stopped.x);
}

TEST_F(TestFight, ShowsTheFiveNewestStatesAndTheDetailsOfOne) {
  constexpr auto kOwn = FightUnitSideType::Offence;
  const int oldest = fight->keysOfFightGlobalState(kOwn).at(0);
  // Six states join the one that is there already, and the row has room for five, so the oldest
  // drops out.
  for (const int id : {511801, 511803, 512804, 512805, 987654, 513806}) fight->addFightGlobalState(kOwn, id, 0);
  EXPECT_EQ(findAll("itmFightGlobalState").size(), 5U);
  EXPECT_FALSE(find("itmFightGlobalState", oldest));
  // The newest state stands on the left, and older ones follow to the right.
  EXPECT_LT(find("itmFightGlobalState", 513806)->getPositionX(), find("itmFightGlobalState", 512805)->getPositionX());

  tap("itmFightGlobalState", 512804);
  EXPECT_EQ(textOf("lbFightGlobalStateName"), "Fast March");
  snapshot("fight_states");
  fight->removeFightGlobalState(kOwn, 512804);
  // Taking away the state whose details are open must close them too.
  EXPECT_FALSE(find("lbFightGlobalStateName") || find("drbFightGlobalStateSelection"));
  // One removal brings the oldest back. Of the seven states, then, one takes no place in the row:
  // with all seven counted, six would remain and the oldest would still be left out.
  EXPECT_TRUE(find("itmFightGlobalState", oldest));
}

TEST_F(TestFight, ShotsBeyondThePoolFlyUnseen) {
  // The second round shows that the nodes come back to the pool: if the fifty used first were not
  // returned, nothing would be left to show the new shots.
  for (int round = 0; round < 2; ++round) {
    for (int shot = 0; shot < 55; ++shot) {
      fight->addBullet(BulletState::create(fight->getDeffenceHero(), fight->getOffenceHero()));
    }
    EXPECT_EQ(visibleCount<BulletNode>(), 50);
    while (fight->getBulletCount() > 0) fight->removeBullet(fight->bulletByIndex(0));
    EXPECT_EQ(visibleCount<BulletNode>(), 0);
  }
}

// A charge pressed while the button still rests from the last one is lost, so a player waits and presses again. The
// army left holding would face archers whose hero stands right behind them: no way leads its melee to the archers'
// middle, so it bears their shots without an answer and falls, or takes longer than any player's patience.
TEST_F(TestFight, ChargesAgainRightAfterAnotherOrderAndWins) {
  constexpr int kCrushingBlow = 1000000;
  constexpr engine::Point kArchers{1236, 240};
  constexpr float kBlockWidth = 160;
  constexpr float kFrontX = 900;
  constexpr float kRowHeight = 100;
  constexpr engine::Point kHeroAtTheRear{400, 240};
  startedFight(*this);
  // The two orders together leave the forward button resting, so the first charge that
  // commandFight() tries meets a button that does not answer yet.
  tap("itmForward");
  tap("itmStandBy");
  const auto strikeDown = [&](FightUnit* unit) {
    // The blow goes straight to the unit as a message, without an attacker, and is big enough to
    // kill it whatever its strength.
    unit->onMessage(FUMDamage::create(kCrushingBlow, nullptr, true), fight);
  };
  // The enemy keeps its hero and one phalanx of archers, with the hero just behind them in their row.
  bool archersKept = false;
  for (FightUnit* unit : fight->unitsOf(FightUnitSideType::Defence)) {
    // The hero is tested first so that he is never struck down below. He goes one block behind the
    // archers, to x 1396, in their row.
    if (unit->asHero()) {
      unit->setPosition({kArchers.x + kBlockWidth, kArchers.y});
    } else if (unit->isAlive() && unit->isRanged() && !archersKept) {
      unit->setPosition(kArchers);
      archersKept = true;
    } else if (unit->isAlive()) {
      strikeDown(unit);
    }
  }
  ASSERT_TRUE(archersKept);
  // The player's melee stands in a column within the archers' range; its archers are gone, and its hero, out of skill
  // points, waits far behind.
  float y = 0;
  for (FightUnit* unit : fight->unitsOf(FightUnitSideType::Offence)) {
    if (!unit->isAlive()) continue;
    if (unit->isRanged()) {
      strikeDown(unit);
    } else if (FightHero* hero = unit->asHero()) {
      hero->setPosition(kHeroAtTheRear);
      hero->setIsRecoverSp(false);
      // Takes away exactly what he has, and with recovery switched off he stays at zero and cannot
      // decide the fight with a skill.
      hero->addSp(-static_cast<float>(hero->getSp()));
    } else {
      // Each squad gets a row of its own, 0, 100, 200 and so on, all at the same distance from the
      // enemy.
      unit->setPosition({kFrontX, y});
      y += kRowHeight;
    }
  }
  EXPECT_TRUE(commandFight(*this));
  for (const FightUnit* unit : fight->unitsOf(FightUnitSideType::Offence)) {
    if (unit->isAlive()) {
      // A survivor in any other state would be one that the repeated charge had not reached.
      EXPECT_EQ(unit->getAIStateType(), FightUnitAIStateType::Advance);
    }
  }
}

TEST_F(TestFight, CanBeWonByTapsAndRestarted) {
  startedFight(*this);
  tap("itmForward");
  waitUntil([&] { return fight->getDeffenceCurrentSoldierCount() < 700; }, "the melee");
  snapshot("fight_melee");
  // The numbers rise their whole way, and the armies' plates are drawn over those that rise that high.
  const std::vector<engine::Node*> drawn = visibleNodes();
  const auto isNumber = [](const engine::Node* node) {
    return dynamic_cast<const engine::Label*>(node) && dynamic_cast<const FightUnitNode*>(node->getParent());
  };
  // Searched from the end, which gives the number drawn last. If that one comes before the plate,
  // so do all the others.
  const auto lastNumber = std::ranges::find_if(drawn.rbegin(), drawn.rend(), isNumber);
  ASSERT_NE(lastNumber, drawn.rend());
  const auto plate = std::ranges::find(drawn, find("barOffenceNameBg"));
  ASSERT_NE(plate, drawn.end()) << "the offence's plate is drawn";
  // Both sides are an index plus one: a number at index 40 gives 41, a plate at index 50 gives 51.
  // The number must have the smaller index to be drawn under the plate.
  EXPECT_LT(drawn.rend() - lastNumber, plate - drawn.begin() + 1);
  EXPECT_TRUE(commandFight(*this));
  runFor(1);
  // The test fight ends without a result panel or a request; the restart button takes their place.
  EXPECT_FALSE(isBusy() || find("itmSure"));

  // Keeps the old fight past its scene. That allows its references to be counted afterwards, and
  // it keeps the new fight from being given the same address, which would spoil the comparison
  // below.
  const engine::Retained<FightState> old = fight;
  const XmlConfigCache& documents = *XmlConfigCache::sharedXmlConfigCache();
  const std::size_t filesRead = documents.getFilesRead();
  tapText("Restart");
  EXPECT_NE(runningFight(*this), old);
  // The one reference left is the one held here. A higher count would mean that some node or
  // handler of the old scene still holds the fight.
  EXPECT_EQ(old->retainCount(), 1) << "nothing of the old scene is left";
  startedFight(*this);
  EXPECT_EQ(documents.getFilesRead(), filesRead) << "the new fight uses the skeletons that the old one parsed";
  EXPECT_THAT(music(), HasSubstr("fight_music"));
}

}  // namespace
}  // namespace tolvar::test
