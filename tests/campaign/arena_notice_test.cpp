/*
 * Shows the arena's notices by variant number and checks their text and what their buttons do,
 * then checks the scale and the single child of the arena's scene.
 */
#include "data/language_mgr.h"
#include "screens/campaign/arena/ranking_battle_dialog_layer.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

using ArenaNotices = ScreenTest;

TEST_F(ArenaNotices, AnUnknownVariantIsEmptyYetBlocksAndTheOthersCloseOnEitherButton) {
  // 0 and 4 lie just outside the variants 1 to 3 that have content.
  for (const int variant : {0, 4}) {
    RankingBattleDialogLayer* empty = show(RankingBattleDialogLayer::create(variant));
    EXPECT_EQ(empty->getChildrenCount(), 0u) << variant;
    EXPECT_TRUE(empty->onTouchBegan({})) << variant;
  }
  const std::pair<int, const char*> closers[] = {{2, "mitUpdateNow"}, {3, "mitClose"}};
  for (const auto& [variant, button] : closers) {
    auto* notice = show(RankingBattleDialogLayer::create(variant));
    // Keeps the notice alive once the tap takes it off the scene, so that its parent can still be
    // asked for.
    const engine::Retained<engine::Node> kept = notice;
    // The text is two language strings around a value: "XX" in variant 2, "3" in variant 3.
    EXPECT_TRUE(
        shows(languageText("RankingBattleDialogLayer", variant == 2 ? "DialogContent2_1" : "DialogContent3_1") +
              (variant == 2 ? "XX" : "3") +
              languageText("RankingBattleDialogLayer", variant == 2 ? "DialogContent2_2" : "DialogContent3_2")));
    tap(button);
    EXPECT_FALSE(kept->getParent()) << variant;
  }
  show(RankingBattleDialogLayer::create(1));
  tap("mitOK");
  EXPECT_TRUE(find<RankingBattleDialogLayer>()) << "the first only sounds";
}

TEST_F(ArenaNotices, TheArenaSceneHoldsTheTabAtTheWindowsScale) {
  engine::Scene* scene = RankingBattleScene::scene();
  EXPECT_FLOAT_EQ(scene->getScaleX(), 1);
  EXPECT_FLOAT_EQ(scene->getScaleY(), 1);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace tolvar::test
