/*
 * Opens social windows from the city and searches the scene by node name: the listed extras must
 * be absent, and in the first test the tabs must also lie inside their window. Each table entry
 * gives the way in, a node that proves the window is there and the way out. The entries run in one
 * signed-in session, so a window left open would stand in the way of the next.
 */
#include "engine/scene/node.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

using OwnParts = Journey;

// Compares world boxes, because the two nodes may have different parents and so different local
// coordinates. Touching edges count as covered: a tab that starts exactly at the window's left
// edge passes.
bool covers(engine::Node* window, engine::Node* part) {
  const engine::Rect outer = window->getWorldBoundingBox(), inner = part->getWorldBoundingBox();
  return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && inner.maxX() <= outer.maxX() &&
         inner.maxY() <= outer.maxY();
}

// The tabs stand on their window's own background, with their words drawn in, and nothing of the city between them.
TEST_F(OwnParts, TheShopAndTheDeedsShowOnlyTheirOwnPartsAndTheirTabsStandOnTheirWindow) {
  signIn(sandbox::Stage::Graduate);
  enterCity();
  // The openers are closures over the fixture, so an entry can take several taps to reach its
  // window.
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
         // The ribbon is looked for while the reminder is still up, since the next tap dismisses
         // it and brings the deeds themselves.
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
    // Waiting for both nodes comes before the search for extras. An absence checked on a window
    // that has not appeared yet would prove nothing.
    for (const char* tab : screen.tabs) EXPECT_TRUE(covers(waitFor(screen.window), waitFor(tab))) << tab;
    for (const char* extra : screen.extras) EXPECT_FALSE(find(extra)) << screen.name << " " << extra;
    tap(screen.close);
  }
}

// Each window's frame carries its title ribbon and, where no label names it, its words; the tabs and buttons that
// no caption names carry their words too.
TEST_F(OwnParts, TheLettersAndFriendsWindowsShowOnlyTheirOwnParts) {
  signIn(sandbox::Stage::Veteran);
  enterCity();
  struct Screen {
    const char* name;
    std::function<void()> open;
    // This node is awaited before the extras are searched, so that their absence is judged on a
    // window that is really there.
    const char* shown;
    const char* close;
    std::vector<const char*> extras;
  };
  const Screen screens[] = {
      {"mailbox",
       [&] { openFunction("mitInformation"); },
       "pEmailMenu",
       "pCancelMenuItem",
       {"sprTitleBG", "pBMFontTitle", "pBMFontTab", "pTtfEmpty", "pBMFontDelete"}},
      {"letter",
       [&] {
         // The friend search of a letter is reached through the mailbox, so two windows have to be
         // closed afterwards.
         openFunction("mitInformation");
         tap("pFriendMenuItem");
         tap("pFindFriendMenuItem");
       },
       "sprInputFriendNameBG",
       "pCancelMenuItem",
       {"sprHeadBG", "pBMFontHead", "pBMFontNameFilter"}},
      {"friends", [&] { openFunction("mitFriend"); }, "pFriendMenu", "pCancelMenuItem", {"pBMFontTitle"}},
      {"search",
       [&] {
         openFunction("mitFriend");
         tap("pAddFriendMenuItem");
       },
       "pTxtName",
       "menuItemCancel",
       {"sprHeadBG"}},
      {"invitation", [&] { tap("mitInvitation"); }, "pTftInvitation", "cancelMenuItem", {"sprTitleBG", "pBMFontTitle"}},
      {"salary", [&] { tap("pDailyRewardMenuItem"); }, "pReceiveMenuItem", "pCancelMenuItem", {"sprTitleBG"}},
      {"chat", [&] { tap("mitChat"); }, "itmSend", "", {"sprListWell", "sprEntryBox"}},
  };
  for (const Screen& screen : screens) {
    screen.open();
    waitFor(screen.shown);
    for (const char* extra : screen.extras) EXPECT_FALSE(find(extra)) << screen.name << " " << extra;
    // The letter lies over the mailbox, and the search over the friend list: close both.
    for (const char* close : {screen.close, "pCancelMenuItem"}) {
      // Tapping goes on until no node of that name is left, because stacked windows can share one:
      // the letter and the mailbox both close by pCancelMenuItem, so the first name already clears
      // both. The search needs both names, menuItemCancel for itself and pCancelMenuItem for the
      // friend list. An empty name ends the loop before any lookup.
      while (*close && find(close)) {
        // A window may take a moment to go. Without the pause the loop could find the same button
        // again and tap it a second time.
        tap(close);
        runFor(0.5f);
      }
    }
  }
}

}  // namespace
}  // namespace tolvar::test
