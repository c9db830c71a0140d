// The parts of the hero screens that no button reaches today, and the one training that has no button.
#include "engine/scene/director.h"
#include "screens/heroes/hero_increase_tip_layer.h"
#include "screens/heroes/selected_soldier_layer.h"
#include "tests/heroes/hero_journey.h"

namespace tolvar::test {
namespace {

using sandbox::Player;
using sandbox::Stage;
using Unreached = HeroJourney;

// A scene pushed on the director covers the one below without ending it, and find looks only at
// what is on top. The test therefore sees HeroLayer vanish under the soldier scene and come back
// after popScene.
TEST_F(Unreached, TheHeroAndSoldierScenesHoldTheirScreens) {
  signIn(Stage::Graduate);
  // Before the heroes have been opened, the scene asked for without arguments comes back null.
  EXPECT_FALSE(HeroScene::scene());
  openHeroes();
  GameState* state = GameState::shareState();
  engine::Director::shared().pushScene(HeroScene::scene(state->getMapPlayerHeroList(), state->getMapSoldierCount(),
                                                        state->getPlayerState(), nullptr, {}));
  runFrames(2);
  ASSERT_TRUE(find<HeroLayer>());
  EXPECT_EQ(textOf("NameLabel"), heroModel().hero().getName());

  heroModel().setCurrentEditPhalanxIndex(0);
  engine::Director::shared().pushScene(SelectedSoldierScene::scene());
  runFrames(2);
  EXPECT_TRUE(find<SelectedSoldierLayer>());
  EXPECT_FALSE(find<HeroLayer>());
  engine::Director::shared().popScene();
  runFrames(2);
  EXPECT_TRUE(find<HeroLayer>());
}

TEST_F(Unreached, TheAttributeNoticeNamesItsKindAndClosesOnEitherButton) {
  signIn();
  // A kind the notice does not know gives null, so a caller has to check the result before showing
  // it.
  EXPECT_FALSE(HeroIncreaseTipLayer::create(5));
  // The close button, the hidden OK and the button that closes too.
  for (const int button : {0, 2}) {
    auto* notice = HeroIncreaseTipLayer::create(HeroIncreaseTipLayer::kHealth);
    show(notice);
    runFrames();
    EXPECT_TRUE(shows("Health"));
    engine::Node* menu = nullptr;
    // The notice hands out no pointer to its menu, so the loop finds it by type among the
    // children.
    for (engine::Node* child : notice->getChildren()) {
      if (dynamic_cast<engine::Menu*>(child)) menu = child;
    }
    ASSERT_TRUE(menu);
    // Child 1 is the OK button that stays invisible, which is why the loop taps only children 0
    // and 2.
    EXPECT_FALSE(menu->getChildren()[1]->isVisible());
    tap(menu->getChildren()[static_cast<std::size_t>(button)]);
    EXPECT_FALSE(find<HeroIncreaseTipLayer>()) << button;
  }
}

TEST_F(Unreached, ThePhalanxLimitTrainsOneStepAtATimeUpToSix) {
  signIn(Stage::Graduate, [](Player& player) {
    // A limit of 5 is one step below the highest, and no spirit at all makes the first attempt
    // fail.
    player.heroes[0].phalanxLimit = 5;
    player.spirit = 0;
  });
  openHeroes();
  HeroModel3Object& model = heroModel();
  ASSERT_EQ(model.getCurrentHeroPhalanxcountmax(), 5);
  // Without the spirit the server refuses, and nothing changes on either side.
  EXPECT_EQ(model.increaseParamBySprite(SpiritIncreaseType::Phalanx), HeroModel3Object::kTrainingStarted);
  // The call returns kTrainingStarted as soon as the request is on its way; the server's refusal
  // arrives only while settling.
  settle();
  EXPECT_EQ(model.getCurrentHeroPhalanxcountmax(), 5);
  EXPECT_EQ(player().heroes[0].phalanxLimit, 5);

  editPlayer([](Player& player) { player.spirit = 10000; });
  EXPECT_EQ(model.increaseParamBySprite(SpiritIncreaseType::Phalanx), HeroModel3Object::kTrainingStarted);
  // A second step waits for the first.
  EXPECT_EQ(model.increaseParamBySprite(SpiritIncreaseType::Phalanx), HeroModel3Object::kTrainingRefused);
  settle();
  // Once the answer is in, the pending mark is gone, so the refusal further down comes from the
  // limit of 6 and not from a step still under way.
  EXPECT_FALSE(model.getPhalanxRequestPending());
  EXPECT_EQ(model.getCurrentHeroPhalanxcountmax(), 6);
  EXPECT_EQ(textOf("PhalanxMaxNumLabel"), "6");
  EXPECT_EQ(model.increaseParamBySprite(SpiritIncreaseType::Phalanx), HeroModel3Object::kTrainingRefused);
  // Two of the four calls reached the server: the one without spirit and the one that raised 5 to
  // 6. The two refused ones were stopped in the client.
  EXPECT_EQ(sent("soul_add_attribute"), 2u);
  EXPECT_EQ(model.increaseParamBySprite(static_cast<SpiritIncreaseType>(7)), HeroModel3Object::kNoSuchTraining);
}

}  // namespace
}  // namespace tolvar::test
