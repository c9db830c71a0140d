/*
 * Builds the scripted fight as a list of steps, each a row of beats that pair a condition with an
 * action, plus a handler for what fighters report. Small factories make the conditions, tips,
 * spoken lines and changes of state; the step functions join them into closures that run later,
 * when the manager feeds them events. Steps lean on their neighbours: the view lock and walking
 * fighters carry over from one to the next.
 */
#include "fight/tutorial/tutorial_script.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "data/language_mgr.h"
#include "fight/fight_controller.h"
#include "fight/fight_state.h"
#include "fight/tutorial/demo_unit_states.h"
#include "platform/ini_file_cache.h"

namespace tolvar {
namespace {

using Cue = TutorialStep::Cue;
using Beat = TutorialStep::Beat;
using Trigger = std::function<bool(const Cue&)>;
using Event = DemoFightMessageType;
using FighterEvent = DemoFightUnitMessageType;

constexpr FightUnitSideType kOwn = FightUnitSideType::Offence;
constexpr FightUnitSideType kEnemy = FightUnitSideType::Defence;
constexpr std::array<int, 3> kFrontCells = {2, 5, 8};

constexpr int kAreaSkill = 513112;
constexpr int kDuelSkill = 513203;
/// The enemy's rear ranks gather round the point at which the area skill is taught.
constexpr engine::Point kAreaSkillPoint{804, 290};
constexpr float kAreaSkillTapRadius = 50;
constexpr engine::Point kBeforeOwnHero{640, 240};
constexpr std::array<std::pair<int, engine::Point>, 5> kGatheringPoints = {
    {{0, {840, 340}}, {1, {640, 340}}, {3, kBeforeOwnHero}, {6, {840, 140}}, {7, {640, 140}}}};
/// The cell behind the enemy's hero, whose fighter must first walk round it.
constexpr int kCellBehindHero = 3;
constexpr engine::Point kBeforeEnemyHero{2400, 240};

constexpr float kViewMoveSeconds = 1;
/// The timer of a step that locks the view on its first tick.
constexpr float kLockedStepTimer = -0.0001F;
constexpr float kFirstLineSeconds = 1.5F;
/// How long the player watches the enemy walk up before a skill is taught.
constexpr float kApproachSeconds = 5;

constexpr bool kMirrored = true;
constexpr bool kPlain = false;

struct Speaker {
  const char* name;
  const char* portrait;
  bool bubbleLeft;
};
constexpr Speaker kTarnwick{"tarnwick", "u_04_32.png", false};
constexpr Speaker kVellory{"vellory", "u_04_27.png", true};

// Showing. A step's positions are in its own section of the position file.

std::string textOf(const std::string& key) { return languageText("FightTutorialStateManager", key); }

engine::Point placeOf(const char* section, const std::string& key) {
  return kvo::KVOIniFileCache::sharedKVOIniFileCache()->getPoint("ini/FightTutorial.ini", section, key);
}

// The number picks the text and both places: 1 shows the text tip_1 and reads text_pos_tip_1 and
// tip_pos_tip_1 from the section.
void showTip(FightState& fight, const char* section, int number, bool mirrored) {
  const std::string key = "tip_" + std::to_string(number);
  const engine::Point textPosition = placeOf(section, "text_pos_" + key);
  const engine::Point pointerPosition = placeOf(section, "tip_pos_" + key);
  fight.setInputTip(true, textOf(key), textPosition, mirrored, pointerPosition);
}

void hideTip(FightState& fight, bool mirrored = kPlain) { fight.setInputTip(false, "", {}, mirrored, {}); }

void hideLine(FightState& fight) { fight.setHeroWord(false, {}, "", "", true); }

auto tip(const char* section, int number, bool mirrored) {
  return [=](FightState& fight) { showTip(fight, section, number, mirrored); };
}

// The closure outlives this call. It copies the speaker, but the section and the speaker's strings
// are only pointers, so they must be literals or live as long.
auto line(const char* section, const Speaker& speaker, int number) {
  return [=](FightState& fight) {
    const std::string key = speaker.name + ("_" + std::to_string(number));
    fight.setHeroWord(true, placeOf(section, "pos_" + key), speaker.portrait, textOf(key), speaker.bubbleLeft);
  };
}

// The view stays locked until a later beat frees it, which may be in a later step.
void lockView(FightState& fight) {
  fight.setCanPlayerMoveScene(false);
  fight.moveScene(fight.getOffenceHero()->getPosition(), kViewMoveSeconds);
}

// Directing. A fighter that is missing or dead takes no part.

template <class State>
void enter(FightUnit* unit) {
  if (unit && unit->isAlive()) unit->setState(State::sharedState());
}

template <class State>
void enterAgainst(FightUnit* unit, FightUnit* enemy) {
  if (unit && unit->isAlive()) unit->setTarget(enemy, false);
  enter<State>(unit);
}

template <class State>
void frontEnters(FightState& fight, FightUnitSideType side) {
  for (const int cell : kFrontCells) enter<State>(fight.unitInCell(side, cell));
}

void walkTo(FightUnit* unit, engine::Point point) {
  if (unit && unit->isAlive()) unit->setPosMoveTo(point, false);
  enter<DFUSMoveToPoint>(unit);
}

/// Does what the player asked for, as an ordinary fight would.
int obey(FightMessage* command, FightState& fight) {
  // This is the ordinary controller, not the demo one, so the command does not come back to the
  // script as an event.
  return FightController::sharedController()->onMessage(command, &fight);
}

// Waiting.

Trigger on(Event kind) {
  return [=](const Cue& cue) { return cue.event.getKind() == kind; };
}

Trigger after(float seconds) {
  // Needs a tick even when the time has passed, so a tap cannot set it off. The seconds count from
  // the start of the step, not from the beat before: with after(5) and after(6.5), the second
  // comes about 1.5 s after the first.
  return [=](const Cue& cue) { return cue.event.getKind() == Event::Tick && cue.secondsInStep >= seconds; };
}

template <class Test>
Trigger on(Event kind, Test test) {
  // The kind is compared first, so a test that has an effect, like isCast, runs only for its own
  // kind of event.
  return [=](const Cue& cue) { return cue.event.getKind() == kind && test(cue); };
}

engine::Point tapOf(const Cue& cue) { return {cue.event.getInt(demo_key::kPosX), cue.event.getInt(demo_key::kPosY)}; }

Trigger tapOn(FightUnitSideType side, int cell) {
  return on(Event::Click, [=](const Cue& cue) {
    // Looked up at the tap, so the rectangle is the fighter's present one; an empty cell never
    // matches.
    const FightUnit* unit = cue.fight.unitInCell(side, cell);
    return unit && unit->getRect().contains(tapOf(cue));
  });
}

bool asksFor(const Cue& cue, int skillId) { return cue.event.getInt(demo_key::kSkillId) == skillId; }

// What fighters do by themselves during a step.

bool fightOrderedTarget(const DemoFightUnitMessage& event, FightUnit& unit) {
  // The answer false leaves the step's end to its beats. No cell is tested, so a fighter sent off
  // in one order lesson is still led into its attack by the same handler in the next.
  if (event.getKind() == FighterEvent::ChaseTargetInReach) enter<DFUSAttack>(&unit);
  if (event.getKind() == FighterEvent::AttackTargetGone) enter<DFUSStandby>(&unit);
  return false;
}

bool fightAndAdvance(const DemoFightUnitMessage& event, FightUnit& unit) {
  // Together with DFUSForward this makes a loop: meet an enemy, fight until it is gone, walk on. A
  // fighter sent to a point joins the loop on arrival.
  if (event.getKind() == FighterEvent::EnemyInReach)
    enterAgainst<DFUSAttack>(&unit, event.getData<FightUnit>(demo_key::kEnemy));
  if (event.getKind() == FighterEvent::AttackTargetGone || event.getKind() == FighterEvent::PointReached)
    enter<DFUSForward>(&unit);
  return false;
}

bool holdOnArrival(const DemoFightUnitMessage& event, FightUnit& unit) {
  // Also stops fighters sent off by the last beat of the step before: the gathering ranks, and the
  // enemy's hero in the duel lesson.
  if (event.getKind() == FighterEvent::PointReached) enter<DFUSStandby>(&unit);
  return false;
}

// The steps.

TutorialStep opening() {
  const auto advance = [](FightState& fight) {
    for (const FightUnitSideType side : kBothSides) frontEnters<DFUSForward>(fight, side);
  };
  return {{{on(Event::Started), advance}}};
}

TutorialStep frontsMeet() {
  return {{}, [own = 0, enemy = 0](const DemoFightUnitMessage& event, FightUnit& unit) mutable {
            if (event.getKind() != FighterEvent::AdvanceBlocked) return false;
            // Leaving DFUSForward stops its reports, so each fighter is counted once.
            enter<DFUSStandby>(&unit);
            ++(unit.getSideType() == kOwn ? own : enemy);
            // Both sides must be complete: own 3 and enemy 2 give 2, which is less than 3, so the
            // step goes on until the enemy's third report.
            return std::min(own, enemy) >= std::ssize(kFrontCells);
          }};
}

TutorialStep dragLesson() {
  const auto teach = [](FightState& fight) {
    fight.setMoveTip(true);
    showTip(fight, "1_5", 0, kPlain);
    fight.setCanPlayerMoveScene(true);
  };
  const auto clash = [](FightState& fight) {
    for (const FightUnitSideType side : kBothSides) {
      for (const int cell : kFrontCells)
        enterAgainst<DFUSAttack>(fight.unitInCell(side, cell), fight.unitInCell(otherSide(side), cell));
    }
    hideTip(fight);
    fight.setMoveTip(false);
  };
  return {{{on(Event::Tick), teach}, {on(Event::Dragged), clash}}};
}

TutorialStep firstClash() {
  const auto rest = [](FightState& fight) { frontEnters<DFUSStandby>(fight, kEnemy); };
  // One event passes one beat, so this waits for three deaths, of either side; the first two beats
  // have no action.
  return {{{on(Event::UnitDeath)}, {on(Event::UnitDeath)}, {on(Event::UnitDeath), rest}}};
}

/// Tarnwick speaks first; every tap brings the next line.
TutorialStep dialogue(const char* section, int firstLine, std::initializer_list<std::pair<Speaker, int>> replies) {
  // Taps before the first line appears are lost, because its beat waits for time alone.
  TutorialStep step{{{on(Event::Tick), lockView}, {after(kFirstLineSeconds), line(section, kTarnwick, firstLine)}}};
  step.timerFrom = kLockedStepTimer;
  for (const auto& [speaker, number] : replies)
    step.beats.push_back({on(Event::Click), line(section, speaker, number)});
  // The last tap only clears the line: with one reply, two taps end the step.
  step.beats.push_back({on(Event::Click), hideLine});
  return step;
}

/// After `lead`: tap an own phalanx, then the enemy that it is to attack.
TutorialStep orderLesson(std::vector<Beat> lead, const char* section, int ownCell, int enemyCell) {
  const auto charge = [=](FightState& fight) {
    hideTip(fight);
    fight.setCanPlayerMoveScene(true);
    enterAgainst<DFUSMoveToTarget>(fight.unitInCell(kOwn, ownCell), fight.unitInCell(kEnemy, enemyCell));
  };
  TutorialStep step{std::move(lead), fightOrderedTarget};
  step.beats.push_back({tapOn(kOwn, ownCell), tip(section, 2, kPlain)});
  step.beats.push_back({tapOn(kEnemy, enemyCell), charge});
  return step;
}

TutorialStep firstOrder(const char* section, int ownCell, int enemyCell) {
  // The dialogue before this step has already moved and locked the view, so the tip needs no wait.
  const auto teach = [=](FightState& fight) {
    fight.setCanPlayerMoveScene(false);
    showTip(fight, section, 1, kMirrored);
  };
  return orderLesson({{on(Event::Tick), teach}}, section, ownCell, enemyCell);
}

TutorialStep nextOrder(const char* section, int ownCell, int enemyCell) {
  // The tip waits until the view has had its second to move. The timer starts just under zero, so
  // at exactly 1000 ms it reads 0.9999 and the tip comes a tick later.
  TutorialStep step = orderLesson({{on(Event::Tick), lockView}, {after(kViewMoveSeconds), tip(section, 1, kMirrored)}},
                                  section, ownCell, enemyCell);
  step.timerFrom = kLockedStepTimer;
  return step;
}

/// Lasts until the order has been carried out.
TutorialStep lastOrder(const char* section, int ownCell, int enemyCell) {
  const auto isTarget = [=](const Cue& cue) {
    const auto* dead = cue.event.getData<FightUnit>(demo_key::kDeadUnit);
    return dead && dead->getIndexPos() == enemyCell;
  };
  TutorialStep step = nextOrder(section, ownCell, enemyCell);
  step.beats.push_back({on(Event::UnitDeath, isTarget),
                        [=](FightState& fight) { enter<DFUSStandby>(fight.unitInCell(kOwn, ownCell)); }});
  return step;
}

TutorialStep generalAdvance() {
  const auto teach = [](FightState& fight) {
    showTip(fight, "8", 3, kMirrored);
    enter<DFUSStandby>(fight.getOffenceHero());
  };
  const auto advance = [](FightState& fight) {
    hideTip(fight, kMirrored);
    fight.setCanPlayerMoveScene(true);
    for (FightUnit* unit : fight.allUnits()) {
      if (!unit->asHero()) enter<DFUSForward>(unit);
    }
    // Comes after the loop, which has just set this fighter marching too; on arrival
    // fightAndAdvance sends it forward again.
    walkTo(fight.unitInCell(kEnemy, kCellBehindHero), kBeforeEnemyHero);
  };
  const auto heroStandsAlone = [](const Cue& cue) { return cue.fight.getAliveOffenceUnitCount() == 1; };
  const auto gather = [](FightState& fight) {
    for (const auto& [cell, point] : kGatheringPoints) walkTo(fight.unitInCell(kEnemy, cell), point);
  };
  return {{{on(Event::Tick), teach}, {on(Event::Forward), advance}, {on(Event::UnitDeath, heroStandsAlone), gather}},
          fightAndAdvance};
}

void readyHero(FightState& fight) {
  lockView(fight);
  fight.getOffenceHero()->setIsRecoverSp(true);
}

TutorialStep areaSkillLesson() {
  const auto teach = [](FightState& fight) {
    hideLine(fight);
    showTip(fight, "9", 4, kPlain);
  };
  const auto aim = [](FightState& fight) {
    obey(FMUseSkill::create(Skill::create(kAreaSkill, 0)), fight);
    showTip(fight, "9", 5, kPlain);
  };
  const auto nearTheMark = [](const Cue& cue) {
    // The edge counts: a tap at (834, 330) is 30 and 40 off, so 50 away, and passes.
    return engine::distance(tapOf(cue), kAreaSkillPoint) <= kAreaSkillTapRadius;
  };
  const auto cast = [](FightState& fight) {
    hideTip(fight);
    // The mark itself is sent, not the player's tap, so the cast is aimed at the same place every
    // time.
    obey(FMClick::create(kAreaSkillPoint), fight);
    walkTo(fight.getDeffenceHero(), kBeforeOwnHero);
  };
  return {{{after(kApproachSeconds), readyHero},
           {after(kApproachSeconds + kFirstLineSeconds), line("9", kTarnwick, 4)},
           {on(Event::Click), line("9", kVellory, 4)},
           {on(Event::Click), teach},
           {on(Event::UseSkill, [](const Cue& cue) { return asksFor(cue, kAreaSkill); }), aim},
           {on(Event::Click, nearTheMark), cast}},
          holdOnArrival};
}

TutorialStep duelSkillLesson() {
  constexpr float kTipSeconds = 7.5F;
  const auto isCast = [](const Cue& cue) {
    // The test itself gives the command. A wrong skill, too little sp or a refusal by the ordinary
    // controller leaves the beat waiting, and the player may try again.
    Skill* skill = asksFor(cue, kDuelSkill) ? Skill::create(kDuelSkill, 1) : nullptr;
    return skill && cue.fight.getOffenceHero()->getSp() >= skill->getSpCost() &&
           obey(FMUseSkill::create(skill), cue.fight) != kNotHandled;
  };
  return {{{after(kApproachSeconds), readyHero},
           {after(kTipSeconds), tip("10", 6, kPlain)},
           {on(Event::UseSkill, isCast), [](FightState& fight) { hideTip(fight); }}},
          holdOnArrival};
}

}  // namespace

// Order matters, since each step starts from the field as the last one left it. The quoted numbers
// are sections of the position file and not places in the list: section 9 belongs to step 10,
// counted from 0.
std::vector<TutorialStep> makeTutorialScript() {
  return {opening(),
          frontsMeet(),
          dragLesson(),
          firstClash(),
          dialogue("3", 1, {{kVellory, 1}}),
          firstOrder("4", 1, 2),
          nextOrder("5", 3, 5),
          lastOrder("6", 7, 8),
          dialogue("7", 2, {{kVellory, 2}, {kVellory, 3}, {kTarnwick, 3}}),
          generalAdvance(),
          areaSkillLesson(),
          duelSkillLesson(),
          dialogue("11", 5, {{kVellory, 5}})};
}

}  // namespace tolvar
