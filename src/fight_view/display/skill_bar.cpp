/*
 * Turns the fight's skills into a row of buttons and keeps them in step with the fight. The
 * constructor builds one slot per filled bar index, and that index then ties together the button,
 * its sweep, the skill and its countdown. A press goes out as a message to the fight, and nothing
 * here changes until the caller polls the fight again through the update method. One border node
 * serves all the slots and is moved to the button it marks.
 */
#include "fight_view/display/skill_bar.h"

#include <array>

#include "data/game_info.h"
#include "fight/fight_messages.h"
#include "fight_view/display/display_parts.h"
#include "fight_view/view_helpers.h"

namespace tolvar {
namespace {

using engine::Sprite;

// The slot index is added to the first two, so four slots take 15 to 18 and 20 to 23 and stay
// clear of the border's 31. More slots would make buttons and sweeps share tags.
enum Tag { kTagFirstButton = 15, kTagFirstSweep = 20, kTagBorder = 31 };

constexpr int kSlotCount = 4;
constexpr float kMarkSeconds = 2;
constexpr FightUnitSideType kOwnSide = FightUnitSideType::Offence;
/// From rank 1; higher ranks keep the layout's frame.
constexpr std::array kMaskOfRank{"u_01_201.png", "u_01_202.png", "u_01_200.png"};

bool isActive(const SkillInfo& skill) { return skill.getSkillCategory() == SkillCategory::Active; }

// Summons and traps are each held back by their own global state on the player's side; skills of
// other types are never held back here.
bool isAlreadyOnField(const SkillInfo& skill, const FightState& fight) {
  if (skill.getSkillType() == SkillType::Summon)
    return fight.hasFightGlobalState(kOwnSide, global_state_id::kSummonOnField);
  return skill.getSkillType() == SkillType::Trap && fight.hasFightGlobalState(kOwnSide, global_state_id::kTrapOnField);
}

}  // namespace

// The reach is a rectangle of the cast size around the hero's centre, and a living target counts
// as soon as its own rectangle touches it. Target types other than the enemy hero and a random
// enemy need nobody in range.
bool isSkillUsable(const SkillInfo& skill, const FightState& fight) {
  const FightHero* hero = fight.getOffenceHero();
  if (hero->getSp() < skill.getSpCost() || isAlreadyOnField(skill, fight)) return false;
  const engine::Rect range = rectAround(hero->getCenterPosition(), skill.getCastSize());
  const auto inRange = [&](const FightUnit* unit) { return unit->isAlive() && unit->getRect().intersects(range); };
  if (skill.getRequiredTargetType() == RequiredTargetType::EnemyHero) return inRange(fight.getDeffenceHero());
  return skill.getRequiredTargetType() != RequiredTargetType::RandomEnemy ||
         std::ranges::any_of(fight.enemiesOf(hero), inRange);
}

SkillBar::SkillBar(const Layout& layout, engine::Node* display, engine::Menu* menu, FightState* fight) : fight_(fight) {
  for (int index = 0; index < kSlotCount; ++index) {
    // An index without a skill gets no slot, so the keys of the map may have gaps. The other
    // buttons keep their places, since a place depends on the index alone.
    if (const SkillInfo* skill = skillAt(index)) addSlot(layout, display, menu, index, *skill);
  }
  border_ = layout.add(display, "drbSkillSelection", {.tag = kTagBorder});
}

const SkillInfo* SkillBar::skillAt(int index) const {
  return GameInfo::sharedInfo()->getSkillInfo(fight_->getSkillIdByMenuIndex(index));
}

void SkillBar::addSlot(const Layout& layout, engine::Node* display, engine::Menu* menu, int index,
                       const SkillInfo& skill) {
  const engine::Point place = display_parts::placeInRow(layout, "skill", index);
  layout.sprite(display, "sprSkillBg")->setPosition(place);
  Sprite* mask = layout.sprite(display, "sprSkillMask");
  mask->setPosition(place);
  // The check keeps the array index in bounds: rank 1 takes entry 0 and rank 3 entry 2, while rank
  // 0 or 4 leaves the frame alone.
  if (const int rank = skill.getSkillRank(); rank >= 1 && rank <= std::ssize(kMaskOfRank)) {
    mask->setFrameName(kMaskOfRank[static_cast<std::size_t>(rank - 1)]);
  }
  if (isActive(skill)) layout.label(mask, "lbSpConsume", std::to_string(skill.getSpCost()));

  Sprite* pressed = Sprite::createWithFrameName(skill.getIcon());
  pressed->setColor(engine::kGray);
  engine::MenuItem* button = layout.cell(menu, "itmSkillItem", Sprite::createWithFrameName(skill.getIcon()), pressed,
                                         [this, index] { skillCallback(index); }, {.tag = kTagFirstButton + index});
  button->setPosition(place);
  slots_[index] = {button, display_parts::addSweep(layout, display, "ptSkill", kTagFirstSweep + index, place)};
}

// The grey tint is just a colour, so a press on a grey button sends the message too.
void SkillBar::skillCallback(int index) {
  fight_->onMessage(FMUseSkill::create(Skill::create(fight_->getSkillIdByMenuIndex(index), index)));
}

void SkillBar::updateSkillMenu() {
  // Once the hero is dead the sweeps and tints stay as they are, so a `greyOut` lasts. While he
  // lives, the next update repaints the active skills over it.
  if (!fight_->getOffenceHero()->isAlive()) return;
  for (const auto& [index, slot] : slots_) {
    const SkillInfo* skill = skillAt(index);
    if (!skill || !isActive(*skill)) continue;
    slot.sweep->setPercentage(static_cast<float>(fight_->getSkillCountdown(index)));
    slot.button->setColor(isSkillUsable(*skill, *fight_) ? engine::kWhite : engine::kGray);
  }
}

void SkillBar::greyOut() {
  for (const auto& [index, slot] : slots_) slot.button->setColor(engine::kGray);
}

void SkillBar::markAimed(const Skill* skill) {
  const auto slot = skill ? slots_.find(skill->getSkillMenuIndex()) : slots_.end();
  if (slot == slots_.end()) return;
  border_->setPosition(slot->second.button->getPosition());
  setShown(border_, true);
}

void SkillBar::markCast(const Skill* skill) {
  const FightUnit* caster = skill->getCaster();
  // The lookup in the slots matters here: `markAimed` would ignore an unknown index, but `showFor`
  // would still bring up the border at its old place.
  if (!caster || caster->getSideType() != kOwnSide || !slots_.contains(skill->getSkillMenuIndex())) return;
  markAimed(skill);
  showFor(border_, kMarkSeconds);
}

void SkillBar::unmark() { setShown(border_, false); }

}  // namespace tolvar
