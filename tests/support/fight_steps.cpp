/*
 * Plays fights on the real fight scene, either by striking one side down with damage messages or
 * by tapping the buttons as a player would. winFight, loseFight and commandFight wait for the
 * opening to end, bring the fight to a decision and then wait for its settlement. They leave the
 * result panel standing, and leaveFight is the step that closes it. playFirstFight stands apart
 * and just answers the prompts on screen.
 */
#include "tests/support/fight_steps.h"

#include "data/game_info.h"
#include "engine/scene/director.h"
#include "engine/widgets/menu_item.h"
#include "fight/fight_messages.h"
#include "fight_view/display/skill_bar.h"
#include "fight_view/field/fight_layer.h"
#include "fight_view/panels/result_panel.h"
#include "fight_view/scenes/fight_scene.h"

namespace tolvar::test {
namespace {

constexpr float kLongestFight = 600;
// The buttons of slots 0 to 3 carry the tags 15 to 18.
constexpr int kFirstSkillTag = 15;
constexpr int kSkillSlots = 4;
constexpr int kCrushingBlow = 1000000;
// Spans x 20 to 780 and y 100 to 400 in screen points; a skill is not aimed outside it.
constexpr engine::Rect kFieldOnScreen{20, 100, 760, 300};

bool isFightOnScreen() { return dynamic_cast<BaseFightScene*>(engine::Director::shared().getRunningScene()); }

void awaitSettlement(Driver& driver, const FightState& fight) {
  driver.waitUntil([&] { return fight.fightParams()->getIsFinished(); }, "the end of the fight");
  driver.settle();
  // The settlement is over when the scene has gone or the loading bar has, whichever comes first.
  driver.waitUntil([&] { return !isFightOnScreen() || !driver.isBusy(); }, "the settlement");
}

void strikeDown(Driver& driver, FightUnitSideType side) {
  // Retained because the scene may go during the settlement while the fight is still being read.
  const engine::Retained<FightState> fight = startedFight(driver);
  driver.waitUntil(
      [&] {
        // The blows are repeated at every check, so a unit that survives one or joins later is
        // struck too. The other side's hero is named as the one who deals them.
        for (FightUnit* unit : fight->unitsOf(side)) {
          if (unit->isAlive())
            unit->onMessage(FUMDamage::create(kCrushingBlow, fight->heroOf(otherSide(side)), true), fight);
        }
        return fight->isDecided();
      },
      "a side to fall");
  awaitSettlement(driver, *fight);
}

const FightUnit* nearestEnemy(const FightState& fight) {
  const FightUnit* hero = fight.getOffenceHero();
  const auto range = [hero](const FightUnit* unit) { return distance(unit->getPosition(), hero->getPosition()); };
  const FightUnit* nearest = nullptr;
  for (const FightUnit* unit : fight.enemiesOf(hero)) {
    // The strict comparison keeps the first of two equally near enemies. With nobody alive the
    // answer is null.
    if (unit->isAlive() && (!nearest || range(unit) < range(nearest))) nearest = unit;
  }
  return nearest;
}

void castIfReady(Driver& driver, const FightState& fight, int slot) {
  const SkillInfo* skill = GameInfo::sharedInfo()->getSkillInfo(fight.getSkillIdByMenuIndex(slot));
  const FightUnit* enemy = nearestEnemy(fight);
  if (!skill || !enemy || skill->getSkillCategory() != SkillCategory::Active || !fight.getOffenceHero()->isAlive() ||
      fight.getSkillCountdown(slot) > 0 || !isSkillUsable(*skill, fight)) {
    return;
  }
  // The aim is fixed before the skill is tapped. That tap runs several frames, so the second one
  // lands where the enemy stood, not where it has moved to.
  const engine::Point aim = driver.find<FightLayer>()->convertToWorldSpace(enemy->getCenterPosition());
  const engine::Rect range = rectAround(fight.getOffenceHero()->getCenterPosition(), skill->getCastSize());
  // The two checks use different spaces: the cast range is in field coordinates, the visible area
  // in screen coordinates.
  if (!range.contains(enemy->getCenterPosition()) || !kFieldOnScreen.contains(aim)) return;
  driver.tap("itmSkillItem", kFirstSkillTag + slot);
  // A skill that needs no target has already been cast by the first tap.
  if (fight.getStateValue() == FightStateValue::SelectingTarget) driver.tapAt(aim);
}

}  // namespace

FightState* runningFight(Driver& driver) {
  driver.waitUntil(isFightOnScreen, "the fight's scene");
  // The wait has just proved the scene's type, so the static cast holds.
  return static_cast<BaseFightScene*>(engine::Director::shared().getRunningScene())->getFightState();
}

FightState* startedFight(Driver& driver) {
  FightState* fight = runningFight(driver);
  driver.waitUntil([&] { return fight->getStateValue() != FightStateValue::Opening; }, "the end of the opening");
  return fight;
}

void winFight(Driver& driver) { strikeDown(driver, FightUnitSideType::Defence); }

void loseFight(Driver& driver) { strikeDown(driver, FightUnitSideType::Offence); }

bool commandFight(Driver& driver) {
  const engine::Retained<FightState> fight = startedFight(driver);
  // An order rests for two seconds after it was given, and a press in that time is lost: the army would stay as the
  // last order left it, holding, perhaps under fire that it cannot answer.
  const auto* forward = static_cast<engine::MenuItem*>(driver.waitFor("itmForward"));
  driver.waitUntil([forward] { return forward->isEnabled(); }, "the Charge button's rest to end");
  driver.tap("itmForward");
  // Each round tries the four slots and then lets a second pass. Taps take frames of their own, so
  // 600 rounds last at least 600 game seconds; a fight still undecided then fails in the wait
  // below.
  for (int seconds = 0; !fight->isDecided() && seconds < kLongestFight; ++seconds) {
    for (int slot = 0; slot < kSkillSlots; ++slot) castIfReady(driver, *fight, slot);
    driver.runFor(1);
  }
  awaitSettlement(driver, *fight);
  return fight->getStateValue() == FightStateValue::Won;
}

void leaveFight(Driver& driver) {
  // The lottery is tapped only while the confirm button is absent. Without a result panel the
  // function returns, so it may be called when none was shown.
  if (driver.find("itmLottery") && !driver.find("itmSure")) driver.tap("itmLottery");
  const auto* panel = driver.find<ResultPanel>();
  if (!panel) return;
  driver.waitUntil([panel] { return panel->isLayerEnabled(); }, "the end of the lottery");
  driver.tap("itmSure");
  while (isFightOnScreen()) {
    // Either the scene goes or another "item" button turns up, so the scene is checked again
    // before tapping.
    driver.waitUntil([&] { return !isFightOnScreen() || driver.find("item"); }, "the fight's scene to go");
    if (isFightOnScreen()) driver.tap("item");
  }
}

void playFirstFight(Driver& driver, const std::function<void()>& prompted) {
  constexpr int kMostMoves = 40;
  constexpr float kReadingSeconds = 0.5F;
  const auto isPrompting = [&] { return driver.find("heroWord") || driver.find("tapRing"); };
  runningFight(driver);
  for (int move = 0; move < kMostMoves && isFightOnScreen(); ++move) {
    // Fighting may go on between two tips, so this wait gets the long limit instead of the usual
    // 30 seconds.
    driver.waitUntil(isPrompting, "the first fight's next tip", kLongestFight);
    driver.runFor(kReadingSeconds);
    // The callback runs while the prompt is still on screen, before it is answered.
    if (prompted) prompted();
    // The swipe is looked for first, then the ring; a prompt with neither is answered by a tap in
    // the middle of the screen.
    if (driver.find("swipeHint")) {
      driver.drag({700, 238}, {400, 238});
    } else if (engine::Node* ring = driver.find("tapRing")) {
      driver.tap(ring);
    } else {
      driver.tapAt(engine::kDesignSize.center());
    }
  }
  // If the 40 moves are used up with the scene still there, this wait throws after its limit.
  driver.waitUntil([] { return !isFightOnScreen(); }, "the end of the first fight");
}

}  // namespace tolvar::test
