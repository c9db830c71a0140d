/*
 * Decides whether a skill may be cast and carries the cast out. A button press either casts at
 * once for the offence hero or leaves the skill selected in the fight, where the following tap
 * picks it up as the aimed skill. The computer's entry casts for the defence hero from a skill id
 * and shows no prompts. Successful casts all run through one function that plays a list of steps.
 * The caster must be set on the skill before any range or side test, because those tests read it.
 */
#include "fight/skills/skill_casting.h"

#include <optional>
#include <string>
#include <vector>

#include "data/language_mgr.h"
#include "fight/dice.h"
#include "fight/fight.h"
#include "fight/fight_messages.h"
#include "fight/skills/fight_global_state.h"
#include "fight/skills/skill.h"
#include "fight/units/fight_hero.h"

namespace tolvar::skill_casting {
namespace {

/// The numbers of the texts "PromptMessage_N".
enum class Refusal {
  CannotCast = 0,
  Passive = 1,
  NotEnoughSp = 2,
  HeroOutOfRange = 3,
  PointOutOfRange = 4,
  AreaNotFree = 5,
  EnemyOutOfRange = 6,
  CoolingDown = 7,
};

// Returns the "not handled" result so that callers can refuse in one statement. CoolingDown, for
// example, is 7 and shows the text "PromptMessage_7".
int refuse(Refusal refusal, Fight* fight) {
  fight->setPromptMessage(languageText("FightLayer", "PromptMessage_" + std::to_string(static_cast<int>(refusal))));
  return kNotHandled;
}

// The steps of a cast. Listeners can tell their order, which differs by road.
enum class Step { Pay, AddSkill, Pose };
using Road = std::initializer_list<Step>;
// Roads are passed by value, which copies only a view of the steps; that works because these
// constants live as long as the program.
constexpr Road kAimedRoad = {Step::Pose, Step::Pay, Step::AddSkill};
constexpr Road kTargetedRoad = {Step::Pay, Step::AddSkill, Step::Pose};
constexpr Road kUntargetedRoad = {Step::AddSkill, Step::Pose, Step::Pay};
// There is no Pay step, so the computer's hero spends no sp; its entry tests neither sp nor
// cooldown.
constexpr Road kComputerRoad = {Step::AddSkill, Step::Pose};

// The caster must be a hero. The target is set before the first step, so whoever is told of the
// cast can already read it.
int cast(Skill* skill, FightUnit* target, Road road, Fight* fight) {
  FightHero* hero = skill->getCaster()->asHero();
  skill->setTarget(target);
  for (const Step step : road) {
    if (step == Step::Pay) hero->addSp(static_cast<float>(-skill->getSpCost()));
    if (step == Step::AddSkill) fight->addSkill(skill);
    if (step == Step::Pose) hero->onMessage(FUMCastSkill::create(skill), fight);
  }
  return kHandled;
}

// The unit's rectangle has to meet the cast range, not its centre. With a range from x 200 to 400,
// a unit from x 390 to 430 at the same height is in range although its centre, 410, is outside.
bool inRange(const Skill* skill, const FightUnit* unit) {
  return skill->getCastRect(skill->getCaster()).intersects(unit->getRect());
}

bool inRange(const Skill* skill, engine::Point point) { return skill->getCastRect(skill->getCaster()).contains(point); }

bool canHit(const Skill* skill, const FightUnit* unit) { return unit->isAlive() && inRange(skill, unit); }

// A point at the hero's own x counts as lying to the left.
void turnToward(FightUnit* hero, engine::Point point) { hero->flip(point.x <= hero->getPosition().x); }

/// A side has at most one summon and one trap on the field.
bool isBarred(const Skill* skill, const Fight* fight) {
  const FightUnitSideType side = skill->getCaster()->getSideType();
  if (skill->getSkillType() == SkillType::Summon)
    return fight->hasFightGlobalState(side, global_state_id::kSummonOnField);
  return skill->getSkillType() == SkillType::Trap && fight->hasFightGlobalState(side, global_state_id::kTrapOnField);
}

FightUnit* randomUnitInRange(const Skill* skill, const FightUnits& units) {
  std::vector<FightUnit*> candidates;
  for (FightUnit* unit : units) {
    if (canHit(skill, unit)) candidates.push_back(unit);
  }
  if (candidates.empty()) return nullptr;
  // The dice are asked only when there is a real choice; a lone candidate is taken without a roll.
  return candidates[candidates.size() == 1 ? 0 : dice::index(candidates.size())];
}

// The order decides which prompt appears when several reasons hold. A skill that costs 30 and is
// cooling down, with 20 sp left, reports the cooldown and not the lack of sp. Having exactly the
// cost is enough.
std::optional<Refusal> reasonToRefuse(const Skill* skill, const Fight* fight) {
  const FightHero* hero = fight->getOffenceHero();
  if (fight->getSkillCountdown(skill->getSkillMenuIndex()) > 0) return Refusal::CoolingDown;
  if (!hero->isAlive()) return Refusal::CannotCast;
  if (skill->getSkillCategory() == SkillCategory::Passive) return Refusal::Passive;
  if (hero->getSp() < skill->getSpCost()) return Refusal::NotEnoughSp;
  if (isBarred(skill, fight)) return Refusal::CannotCast;
  return std::nullopt;
}

int castAimed(Skill* skill, FightUnit* target, engine::Point facing, Fight* fight) {
  // Turning comes first because this road begins with the pose.
  turnToward(skill->getCaster(), facing);
  cast(skill, target, kAimedRoad, fight);
  fight->exitSelectTargetMode();
  return kHandled;
}

std::optional<engine::Point> pointForComputer(const Skill* skill, const Fight* fight) {
  const FightUnit* caster = skill->getCaster();
  const auto centreIfInRange = [skill](const FightUnit* unit) -> std::optional<engine::Point> {
    // Stricter than the test for units: the centre itself must lie in the range. A missing unit
    // gives no point.
    if (unit && inRange(skill, unit->getCenterPosition())) return unit->getCenterPosition();
    return std::nullopt;
  };
  switch (skill->getSkillTargetType()) {
    case SkillTargetType::Self:
    case SkillTargetType::OwnSide:
      // The range is centred on the caster, so no range test is made here.
      return caster->getCenterPosition();
    case SkillTargetType::EnemyHero:
      return centreIfInRange(fight->getOffenceHero());
    case SkillTargetType::OtherSide:
      return centreIfInRange(caster->getTarget());
    default:
      return std::nullopt;
  }
}

}  // namespace

int pressButton(Skill* skill, Fight* fight) {
  if (!skill) return kNotHandled;
  if (fight->getStateValue() == FightStateValue::SelectingTarget) {
    fight->exitSelectTargetMode();
    // Pressing the selected skill again only cancels the aiming; another skill's button cancels it
    // and goes on with the new skill. They are compared by id, not by object.
    if (fight->getSelectedSkill() && fight->getSelectedSkill()->getId() == skill->getId()) return kNotHandled;
  }
  FightHero* hero = fight->getOffenceHero();
  FightHero* enemyHero = fight->getDeffenceHero();
  // Must precede the refusal check, which asks the caster's side about summons and traps.
  skill->setCaster(hero);
  if (const auto refusal = reasonToRefuse(skill, fight)) return refuse(*refusal, fight);

  switch (skill->getRequiredTargetType()) {
    case RequiredTargetType::PickedAlly:
    case RequiredTargetType::PickedEnemy:
    case RequiredTargetType::PickedPoint:
    case RequiredTargetType::PickedFreeArea:
      // Nothing is paid or cast yet, though the press counts as handled; aimAt() finishes the job.
      fight->selectSkill(skill);
      fight->enterSelectTargetMode();
      return kHandled;
    case RequiredTargetType::Self:
      return cast(skill, hero, kTargetedRoad, fight);
    case RequiredTargetType::EnemyHero:
      // A dead enemy hero brings the same prompt as one out of range.
      if (!canHit(skill, enemyHero)) return refuse(Refusal::HeroOutOfRange, fight);
      turnToward(hero, enemyHero->getPosition());
      return cast(skill, enemyHero, kTargetedRoad, fight);
    case RequiredTargetType::RandomAlly: {
      FightUnit* ally = randomUnitInRange(skill, fight->alliesOf(hero));
      // Finding no ally is passed over without a prompt, unlike finding no enemy below.
      return ally ? cast(skill, ally, kTargetedRoad, fight) : kNotHandled;
    }
    case RequiredTargetType::RandomEnemy: {
      FightUnit* enemy = randomUnitInRange(skill, fight->enemiesOf(hero));
      return enemy ? cast(skill, enemy, kTargetedRoad, fight) : refuse(Refusal::EnemyOutOfRange, fight);
    }
    default:
      return cast(skill, nullptr, kUntargetedRoad, fight);
  }
}

// A tap has three outcomes: a cast, which ends the aiming; a returned refusal, which keeps the
// aiming mode so that the player can tap again; or a break out of the switch, which ends the mode
// without a cast. Tapping empty ground when a unit is wanted is of the last kind.
int aimAt(engine::Point point, FightUnit* tapped, Fight* fight) {
  Skill* skill = fight->getSelectedSkill();
  FightHero* hero = fight->getOffenceHero();
  const engine::Point enemyHeroPosition = fight->getDeffenceHero()->getPosition();
  if (skill && hero->isAlive()) {
    skill->setCaster(hero);
    const bool tappedAlly = tapped && tapped->getSideType() == hero->getSideType();
    switch (skill->getRequiredTargetType()) {
      case RequiredTargetType::PickedAlly:
        if (!tapped) break;
        return tappedAlly && inRange(skill, tapped) ? castAimed(skill, tapped, enemyHeroPosition, fight) : kNotHandled;
      case RequiredTargetType::PickedEnemy:
        if (!tapped) break;
        // Range is tested before side: a distant unit of either side brings the prompt, while an
        // ally in range is ignored silently.
        if (!inRange(skill, tapped)) return refuse(Refusal::EnemyOutOfRange, fight);
        return tappedAlly ? kNotHandled : castAimed(skill, tapped, enemyHeroPosition, fight);
      case RequiredTargetType::PickedPoint:
        if (!inRange(skill, point)) return refuse(Refusal::PointOutOfRange, fight);
        skill->setSelectedPos(point);
        return castAimed(skill, nullptr, point, fight);
      case RequiredTargetType::PickedFreeArea:
        // Only the chosen point must be in range; the area around it may reach beyond. An effect
        // of 80 by 60 at (300, 200) needs x 260 to 340 and y 170 to 230 free of units.
        if (!inRange(skill, point) || fight->isAnyoneIn(rectAround(point, skill->getEffectSize())))
          return refuse(Refusal::AreaNotFree, fight);
        skill->setSelectedPos(point);
        // The hero faces the enemy hero here, not the chosen point as in the case above.
        return castAimed(skill, nullptr, enemyHeroPosition, fight);
      default:
        break;
    }
  }
  fight->exitSelectTargetMode();
  return kNotHandled;
}

int castForComputer(int skillId, Fight* fight) {
  Skill* skill = Skill::create(skillId);
  FightHero* hero = fight->getDeffenceHero();
  if (!skill || !hero->isAlive()) return kNotHandled;
  skill->setCaster(hero);
  if (skill->getSkillCategory() != SkillCategory::Active || isBarred(skill, fight)) return kNotHandled;

  // Tests only for null and range, so a caller that needs a living target must check that itself,
  // as the enemy hero case does.
  const auto castIfInRange = [&](FightUnit* target) {
    return target && inRange(skill, target) ? cast(skill, target, kComputerRoad, fight) : kNotHandled;
  };
  switch (skill->getRequiredTargetType()) {
    case RequiredTargetType::None:
      return cast(skill, nullptr, kComputerRoad, fight);
    case RequiredTargetType::Self:
      return cast(skill, hero, kComputerRoad, fight);
    case RequiredTargetType::EnemyHero:
      return fight->getOffenceHero()->isAlive() ? castIfInRange(fight->getOffenceHero()) : kNotHandled;
    case RequiredTargetType::PickedAlly:
    case RequiredTargetType::RandomAlly:
      // Skills for an ally fall on the computer's hero itself, with no random pick.
      return castIfInRange(hero);
    case RequiredTargetType::PickedEnemy:
    case RequiredTargetType::RandomEnemy:
      return castIfInRange(hero->getTarget());
    case RequiredTargetType::PickedPoint: {
      const std::optional<engine::Point> point = pointForComputer(skill, fight);
      if (!point) return kNotHandled;
      skill->setSelectedPos(*point);
      return cast(skill, nullptr, kComputerRoad, fight);
    }
    // Skills that need a free area also end here, so the computer does not cast them.
    default:
      return kNotHandled;
  }
}

}  // namespace tolvar::skill_casting
