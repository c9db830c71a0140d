#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "fight/units/fight_unit.h"
#include "fight_view/field/rising_numbers.h"
#include "fight_view/subscription.h"

namespace tolvar {

class Animation;
class CommonBarNode;
class EffectIcons;
class Skeleton;

/// The body of one fighter, with its health bar, numbers and effect icons. It stands at the lower-left corner of the
/// fighter's box. For a hero outside a fight, show the view of `FightHero::create(record)`.
class FightUnitNode : public engine::Node, public FightUnitListener {
 public:
  FightUnitNode();
  ~FightUnitNode() override;
  /// Null without a fighter.
  static FightUnitNode* create(FightUnit* unit) {
    auto* node = engine::make<FightUnitNode>();
    return node->initWithParam(unit) ? node : nullptr;
  }
  /// The skeletons of a fighter's bodies: a hero's own, or a phalanx's four, from a few soldiers to all.
  static std::vector<std::string> skeletonsOfBodies(const std::string& skeletonName, bool isPhalanx);
  /// Follows the fighter and builds its bar, icons, marks and shadow, and its body while it lives; false without one.
  bool initWithParam(FightUnit* unit);

  FightUnit* getFightUnit() const { return unit_; }
  /// Where the body is drawn, in this node's space: the fighter's box, up to the top of its health bar.
  engine::Rect getBodyRect() const;
  /// Builds the body anew, for the fighter's present soldier type or hero.
  void updateFightUnit();
  /// Puts the weapon and the horse that a hero has now on its body.
  void updateSkeleton();

  void moveFightUnitHandler(FightUnit* unit, engine::Point position) override;
  void flipFightUnitHandler(FightUnit* unit, bool flipped) override;
  void addHpFightUnitHandler(FightUnit* unit, int change, bool isSkill, bool showNumber) override;
  void dieFightUnitHandler(FightUnit* unit) override;
  void changeAnimationHandler(FightUnit* unit, const std::string& name) override;
  void setPhalanxFightPhalanxHandler(FightUnit* phalanx) override;
  void addAdditionalEffectHandler(FightUnit* unit, int effectId) override;
  void removeAdditionalEffectHandler(FightUnit* unit, int effectId) override;

 private:
  /// A hero has one; a phalanx has four, from a few soldiers to all. Only the shown one is animated.
  struct Body {
    Skeleton* skeleton;
    std::map<std::string, engine::Retained<Animation>> known;

    /// Read from the skeleton's file only once; null for a name that it lacks.
    Animation* animation(const std::string& name);
  };

  /// A point over the middle of the fighter's box.
  engine::Point atHeight(float y) const { return {unit_->getSize().width / 2, y}; }
  void addHealthBar();
  void addBody(const std::string& skeletonName, int variant);
  void updateHealthBar();
  /// Hides the body that is shown and shows this one, which may be null.
  void showBody(Body* body);
  void restartAnimation();
  /// Shows the variant that fits the phalanx's remaining strength.
  void updatePhalanxCountLevel();
  int variantOfStrength() const;
  void showVariant();

  Subscription<FightUnit, FightUnitListener> unit_;
  std::vector<Body> bodies_;
  Body* shown_ = nullptr;
  /// A new view shows the whole phalanx until its strength first changes.
  int variant_;
  std::string animationName_;
  CommonBarNode* healthBar_ = nullptr;
  EffectIcons* effectIcons_;
  std::optional<RisingNumbers> numbers_;
};

}  // namespace tolvar
