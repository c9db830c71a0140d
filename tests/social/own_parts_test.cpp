#include "engine/scene/node.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

using OwnParts = Journey;

bool covers(engine::Node* window, engine::Node* part) {
  const engine::Rect outer = window->getWorldBoundingBox(), inner = part->getWorldBoundingBox();
  return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && inner.maxX() <= outer.maxX() &&
         inner.maxY() <= outer.maxY();
}

// The tabs stand on their window's own background, with their words drawn in, and nothing of the city between them.
TEST_F(OwnParts, TheShopAndTheDeedsShowOnlyTheirOwnPartsAndTheirTabsStandOnTheirWindow) {
  signIn(sandbox::Stage::Graduate);
  enterCity();
  struct Screen {
    const char* name;
    std::function<void()> open;
    const char* window;
    const char* close;
    std::vector<const char*> tabs;
    std::vector<const char*> extras;
  };
  const Screen screens[] = {
      {"shop",
       [&] { tap("pShopMenuItemSprite"); },
       "pBG",
       "pCancelMenuItem",
       {"pHotMenuItem", "pItemMenuItem", "pEquipmentMenuItem", "pTreasureMenuItem", "pGoldMenuItem"},
       {"pBMFontTab"}},
      {"deeds",
       [&] {
         openFunction("mitAchievement");
         EXPECT_FALSE(find("sprTipRibbon"));
         tap("misOkMenuItem");
       },
       "scale9SpriteBg",
       "misCloseMenuItem",
       {"misAchievementRoadMenuItem", "misAchievementFightMenuItem"},
       {"TabLabel", "sprDescriptionHeader", "sprRewardHeader", "sprRewardPicture", "sprRoadBadge", "sprFightBadge"}},
  };
  for (const Screen& screen : screens) {
    screen.open();
    for (const char* tab : screen.tabs) EXPECT_TRUE(covers(waitFor(screen.window), waitFor(tab))) << tab;
    for (const char* extra : screen.extras) EXPECT_FALSE(find(extra)) << screen.name << " " << extra;
    tap(screen.close);
  }
}

}  // namespace
}  // namespace tolvar::test
