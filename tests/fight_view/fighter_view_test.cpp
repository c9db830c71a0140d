/*
 * Puts single fighters on screen and checks that their views follow them: the skeleton variant,
 * the drawing order, the rising numbers, the effect icons and the horse. Most changes are made on
 * the fighter and reach the view through its reports, while the number tests call the view's
 * handler directly. What is drawn is then looked up with find or among the view's children, after
 * runFor where an animation has to pass.
 */
#include "data/item_state.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/widgets/label.h"
#include "fight/army.h"
#include "fight/fight_state.h"
#include "fight_view/field/effect_icons.h"
#include "fight_view/field/fight_unit_node.h"
#include "screens/common/kit/bar_percent.h"
#include "skeleton/skeleton.h"
#include "skeleton/skin.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

using testing::ElementsAre;

class FighterView : public ScreenTest {
 protected:
  FightUnitNode* showFighter(FightUnit* unit) {
    unit->setSideType(FightUnitSideType::Offence);
    return show(FightUnitNode::create(unit));
  }
  static SoldierPhalanxState* spearmen() {
    auto* record = engine::make<SoldierPhalanxState>();
    record->initWithParams(1, SoldierType::Infantry, 1, 100);
    return record;
  }
  /// The rising numbers, which are labels of the view itself.
  static std::vector<const engine::Label*> numbersOf(const FightUnitNode* view) {
    std::vector<const engine::Label*> numbers;
    for (const engine::Node* child : view->getChildren()) {
      if (const auto* label = dynamic_cast<const engine::Label*>(child)) numbers.push_back(label);
    }
    return numbers;
  }
  // Hidden icons stay among the children, so only the visible ones are listed, in child order.
  std::vector<float> shownIconPlaces() const {
    std::vector<float> places;
    for (const engine::Node* icon : find<EffectIcons>()->getChildren()) {
      if (icon->isVisible()) places.push_back(icon->getPositionX());
    }
    return places;
  }
};

// Covers a maximum of zero, a negative value, and a product with 100 that would not fit in 32
// bits; 95.2 percent gives 95.
static_assert(barPercent(5, 0) == 0 && barPercent(-5, 10) == 0 && barPercent(2000000000, 2100000000) == 95);

TEST_F(FighterView, APhalanxThinsOutAndVanishes) {
  FightPhalanx* phalanx = FightPhalanx::create(spearmen(), false, 0);
  const FightUnitNode* view = showFighter(phalanx);
  for (const auto& [percent, variant] : {std::pair{71, 3}, {70, 2}, {51, 2}, {50, 1}, {31, 1}, {30, 0}}) {
    // A phalanx takes half of each loss and gain, so twice the difference lands exactly on the
    // wanted strength. With a maximum of 1000, going from full to 71 percent passes -580 and costs
    // 290. The pairs sit on both sides of the limits: 70, 50 and 30 already belong to the thinner
    // variant.
    phalanx->addHp(2 * (phalanx->getHpMax() * percent / 100 - phalanx->getHp()), false, false);
    EXPECT_EQ(find<Skeleton>()->getName(), phalanx->getSkeleton() + "_" + std::to_string(variant)) << percent;
  }
  phalanx->setPosition({0, 240});
  // A fighter lower on the field gets the higher order, and y 240 still belongs to the row behind.
  EXPECT_EQ(view->getZOrder(), 6);
  phalanx->setPosition({0, 239});
  EXPECT_EQ(view->getZOrder(), 7);

  phalanx->addHp(-2 * phalanx->getHpMax(), false, false);
  runFor(1.1F);
  EXPECT_FALSE(view->isVisible());
}

// A view starts with the whole phalanx, whatever its strength, and thins it out at its first change.
TEST_F(FighterView, APhalanxStartsWholeAndIsThinnedAtItsFirstChange) {
  FightPhalanx* phalanx = FightPhalanx::create(spearmen(), false, 0);
  phalanx->addHp(2 * (phalanx->getHpMax() / 5 - phalanx->getHp()), false, false);
  showFighter(phalanx);
  EXPECT_EQ(find<Skeleton>()->getName(), phalanx->getSkeleton() + "_3");
  // The smallest loss that counts, since -1 would be halved to nothing. The strength stays near a
  // fifth, which is below the 30 percent limit and so gives variant 0.
  phalanx->addHp(-2, false, false);
  EXPECT_EQ(find<Skeleton>()->getName(), phalanx->getSkeleton() + "_0");
}

TEST_F(FighterView, AtMostNineNumbersRiseWithoutOverlapping) {
  FightUnitNode* view = showFighter(FightPhalanx::create(spearmen(), false, 0));
  // Calling the handler directly shows the numbers as given, without the halving that the phalanx
  // would apply.
  for (int hit = 1; hit <= 10; ++hit) view->addHpFightUnitHandler(nullptr, -hit, hit % 2 == 0, true);
  const auto labels = numbersOf(view);
  ASSERT_EQ(labels.size(), 9U);
  for (const engine::Label* label : labels) {
    const int hit = std::stoi(label->getString());
    // The newest number stands at 150 and each older one 32 higher: hit 10 at 150, hit 9 at 182.
    // The text is read without a minus sign, although the hits were passed as losses.
    EXPECT_EQ(label->getPosition(), engine::Point(80, 150 + 32 * (10 - hit)));
  }
  runFor(3);
  EXPECT_TRUE(numbersOf(view).empty());
}

// However high its fighter stands, a number rises its whole way: 288 over 2.88 s.
TEST_F(FighterView, ANumberRisesItsWholeWayFromAnywhereOnTheField) {
  for (const float y : {0.0F, 300.0F, 400.0F}) {
    SCOPED_TRACE(y);
    FightUnitNode* view = showFighter(FightPhalanx::create(spearmen(), false, 0));
    view->setPositionY(y);
    view->addHpFightUnitHandler(nullptr, -7, false, true);
    const auto labels = numbersOf(view);
    ASSERT_EQ(labels.size(), 1U);
    const engine::Node* label = labels.front();
    // The rise is 100 a second: 144 at half time and 284 after 2.84 s. The last 0.1 s passes 2.88
    // s, when the label is removed, so the pointer must not be used after that.
    runFor(1.44F);
    EXPECT_NEAR(label->getPositionY(), 150 + 144, 2);
    runFor(1.4F);
    EXPECT_NEAR(label->getPositionY(), 150 + 284, 4);
    EXPECT_TRUE(label->isVisible());
    runFor(0.1F);
    EXPECT_TRUE(numbersOf(view).empty());
  }
}

TEST_F(FighterView, ShowsTheNewestThreeEffectsAndLetsGoOfThem) {
  // Retained here because the phalanx is still needed after its view has been replaced.
  const engine::Retained<FightPhalanx> phalanx = FightPhalanx::create(spearmen(), false, 0);
  showFighter(phalanx);
  for (const int id : {3, 4, 5, 6}) phalanx->addAdditionalEffect(id, nullptr, 1500, 1000, 10);
  EXPECT_THAT(shownIconPlaces(), ElementsAre(23, 0, -23));
  for (const int id : {4, 6}) phalanx->removeAdditionalEffect(id);
  // Effects 3 and 5 are left. The icon of 3, pushed out by the newer ones, comes back, and two
  // icons sit at 16 to either side instead of 23.
  EXPECT_THAT(shownIconPlaces(), ElementsAre(16, -16));

  show(engine::Node::create());
  // A single reference means that the icons went with the view and kept no hold on the effect.
  EXPECT_EQ(phalanx->additionalEffectById(3)->retainCount(), 1);
  phalanx->removeAdditionalEffect(3);
}

TEST_F(FighterView, AnEmptySummonSlotHasNoBodyUntilItIsFilled) {
  FightPhalanx* slot = FightPhalanx::create(nullptr, true, kSummonSlotCell);
  showFighter(slot);
  // Both changes reach a view that has no skeleton yet and must do no harm. The flip is kept, so
  // the body that setPhalanx brings faces the right way from the start.
  slot->flip(true);
  slot->changeAnimation(unit_animation::kMove);
  EXPECT_FALSE(find<FightUnitNode>());

  slot->setPhalanx(spearmen());
  ASSERT_TRUE(find<Skeleton>());
  EXPECT_TRUE(find<Skeleton>()->isFlipped());
}

TEST_F(FighterView, AHeroWearsItsHorseOrThePlainOne) {
  constexpr int kFirstMount = 424001;
  const auto frame = [](const std::string& name) { return engine::SpriteFrameCache::shared().find(name); };
  HeroState* hero = demoFightParams()->getEnemyHeroState();
  FightUnitNode* view = showFighter(FightHero::create(hero));
  const Skin* skin = find<Skeleton>()->getSkin();
  EXPECT_EQ(skin->spriteFrameByImageId("ma_shen_0"), frame("h_04_02.png"));

  auto* horse = engine::make<EquipmentState>();
  horse->initWithParams(1, kFirstMount, 1, 0, 0, false);
  hero->getMapEquipmentState()->set(equipment_type::kMount, horse);
  view->updateSkeleton();
  // The skin pointer was taken before updateSkeleton, so the update has to change that same skin
  // in place. The weapon's picture is checked afterwards because putting on a horse must leave the
  // hero's other parts dressed.
  EXPECT_EQ(skin->spriteFrameByImageId("ma_shen_0"), frame(horse->getMapSkin().at("ma_shen_0")));
  EXPECT_EQ(skin->spriteFrameByImageId("r_wuqi_s_0"), frame("w_00_01.png"));
}

}  // namespace
}  // namespace tolvar::test
