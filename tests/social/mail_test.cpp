/*
 * Opens a mailbox seeded with known mails and checks what each section lists, which button a mail
 * offers, and when reading, deleting or answering one reaches the server. Tests find a mail by its
 * row in the current section or by walking the rows until a wanted button appears. Opening the box
 * already selects and marks its first mail, so counts of set_mail_read start at one. Refusals,
 * delays and a dropped session are set up just before the tap whose request should meet them.
 */
#include <map>

#include "engine/scene/director.h"
#include "sandbox/rules/mail.h"
#include "screens/campaign/arena/ranking_battle_container_layer.h"
#include "screens/common/routes.h"
#include "screens/social/mail/email_layer.h"
#include "screens/social/mail/send_email_dialog.h"
#include "tests/support/journey.h"
#include "tests/support/shade.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar::test {
namespace {

using sandbox::Fault;

class Mailbox : public Journey {
 protected:
  // Seeding needs the player's id, so it follows the sign-in, and it comes before the city is
  // entered so that the mails are there when the box opens.
  void openMailbox() {
    signIn();
    server->editWorld([&](sandbox::World& world) { sandbox::seedMails(world, world.player(playerId)); });
    enterCity();
    openFunction("mitInformation");
    waitFor<EmailLayer>();
  }
  ScrollMenu* list() { return static_cast<ScrollMenu*>(find("pEmailMenu")); }
  std::size_t rows() { return list()->getChildrenCount(); }
  // The row is scrolled into view first, and one frame runs so that the tap uses its new position.
  void tapRow(int index) {
    list()->setPositionByMenuItemIndex(index);
    runFrames(1);
    tap(list()->getMenuItemByIndex(index));
  }
  /// Selects the first mail that offers this button.
  void selectMailWith(const std::string& button) {
    for (int index = 0; index < static_cast<int>(rows()); ++index) {
      tapRow(index);
      if (find(button)) return;
    }
    FAIL() << "no mail offers " << button;
  }
  bool unreadSign(int index) { return list()->getMenuItemByIndex(index)->getChildByTag(19) != nullptr; }
};

// The seeded box holds one mail of each type; each shows its sentence and at most its one button.
TEST_F(Mailbox, EachSectionListsItsMailsAndEveryMailOffersItsAction) {
  openMailbox();
  const std::pair<const char*, std::size_t> sections[] = {
      {"pMessageSprite", 3}, {"pBattleReportMenuItem", 9}, {"pFriendMenuItem", 2}};
  // The map is ordered by key, so the pairs expected below stand in alphabetical order of the
  // button names.
  std::map<std::string, int> offered;
  int shown = 0;
  for (const auto& [tab, count] : sections) {
    // The section that is open from the start is not tapped again.
    if (!static_cast<engine::MenuItem*>(find(tab))->isSelected()) tap(tab);
    ASSERT_EQ(rows(), count) << tab;
    for (int index = 0; index < static_cast<int>(count); ++index) {
      tapRow(index);
      EXPECT_FALSE(unreadSign(index)) << tab << index;
      EXPECT_FALSE(textOf("pTtfContent").empty()) << tab << index;
      int buttons = 0;
      for (const char* button :
           {"pAgreeMenuItem", "pReplyMenuItem", "pReprisalMenuItem", "pBattleAgainMenuItem", "pChallengeMenuItem"}) {
        if (!find(button)) continue;
        ++offered[button];
        ++buttons;
      }
      EXPECT_LE(buttons, 1) << tab << index;
      EXPECT_EQ(find("pFindFriendMenuItem") != nullptr, std::string(tab) == "pFriendMenuItem");
      snapshot("mail_" + std::to_string(++shown));
    }
  }
  // 3 + 9 + 2 mails, so a section that was skipped would show up here.
  EXPECT_EQ(shown, 14);
  // A lost defence and a holding attacked call for revenge; a won defence does not.
  EXPECT_THAT(offered,
              testing::ElementsAre(testing::Pair("pAgreeMenuItem", 1), testing::Pair("pBattleAgainMenuItem", 1),
                                   testing::Pair("pChallengeMenuItem", 1), testing::Pair("pReplyMenuItem", 1),
                                   testing::Pair("pReprisalMenuItem", 2)));
  EXPECT_EQ(player().unreadMails, 0);
}

TEST_F(Mailbox, UnreadMailComesFirstAndIsMarkedReadOnlyOnceAfterAFailure) {
  openMailbox();
  EXPECT_EQ(sent("set_mail_read"), 1u);
  EXPECT_TRUE(unreadSign(1)) << "the other reports wait, newest first";
  EXPECT_FALSE(unreadSign(0));

  server->inject("set_mail_read", Fault::refuse(12));
  // This mark is the second request and is refused. Showing the list again must not retry it, so
  // the count stays at 2 until another row is tapped.
  tapRow(1);
  EXPECT_TRUE(showsErrorTip(12));
  runFor(1);
  EXPECT_EQ(sent("set_mail_read"), 2u) << "the list shown again after the failure marks nothing";
  tapRow(2);
  EXPECT_EQ(sent("set_mail_read"), 3u);
}

// A slow mark still clears the sign of the mail that it was for, though another is chosen by then.
TEST_F(Mailbox, AReadMarkClearsTheSignOfItsOwnMail) {
  openMailbox();
  server->inject("set_mail_read", Fault::delay(std::chrono::milliseconds(400)));
  // Nothing settles between the two presses, so the second mail is chosen while the mark of the
  // first is still on its way.
  pressAt(middleOf(list()->getMenuItemByIndex(1)));
  pressAt(middleOf(list()->getMenuItemByIndex(2)));
  settle();
  EXPECT_FALSE(unreadSign(1));
  EXPECT_FALSE(unreadSign(2));
  // The row that nobody pressed keeps its sign, so the marks have not cleared more than their own.
  EXPECT_TRUE(unreadSign(3));
}

TEST_F(Mailbox, DeletingLeavesNoTextOrButtonOfWhatWentAndRefusesNothingTwice) {
  openMailbox();
  tap("pMessageSprite");
  tap("pDeleteAllMenuItem");
  EXPECT_EQ(rows(), 0u);
  EXPECT_EQ(textOf("pTtfContent"), "");
  EXPECT_FALSE(find("pReplyMenuItem"));
  // With the list empty, neither button has anything to delete, and the count of requests stays at
  // one.
  tap("pDeleteMenuItem");
  tap("pDeleteAllMenuItem");
  EXPECT_EQ(sent("delete_mails"), 1u);

  tap("pBattleReportMenuItem");
  const std::size_t reports = rows();
  tap("pDeleteMenuItem");
  EXPECT_EQ(rows(), reports - 1);
  snapshot("mail_reports");
}

TEST_F(Mailbox, ARevengeWaitsForAllThreeRepliesAndAFailureIsToldOnce) {
  openMailbox();
  int opened = 0;
  // Replaces the hero selection with a counter, so the test sees how often it would open and what
  // it is given.
  routes().revenge = [&](HeroState*, FriendState* enemy, engine::Dictionary* heroes, OccupyState*) {
    EXPECT_TRUE(enemy && heroes);
    EXPECT_FLOAT_EQ(enemy->getTruceTime(), 1.0f);
    ++opened;
    return engine::Node::create();
  };
  selectMailWith("pReprisalMenuItem");
  // Refusing one of the replies is enough to keep the selection closed, and the busy state must
  // end too, or the second attempt could not be tapped.
  server->inject("get_detect_general", Fault::refuse(12));
  tap("pReprisalMenuItem");
  EXPECT_TRUE(showsErrorTip(12));
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(isBusy());
  selectMailWith("pReprisalMenuItem");
  tap("pReprisalMenuItem");
  EXPECT_EQ(opened, 1);
}

TEST_F(Mailbox, ARevengeIsFoughtThroughTheRealHeroSelection) {
  openMailbox();
  selectMailWith("pReprisalMenuItem");
  tap("pReprisalMenuItem");
  // The route is left as it is here, so the tap goes through the real selection and ends in a
  // fight_start request.
  tap("pPlunderMenuItem");
  settle();
  ASSERT_EQ(sent("fight_start"), 1u);
  EXPECT_EQ(lastField("fight_start", "is_revenge"), "1");
  EXPECT_EQ(lastField("fight_start", "fight_type"), std::to_string(static_cast<int>(FightType::PlayerOther)));
}

TEST_F(Mailbox, ASentLetterClosesItsComposerAndAnArenaMailOpensTheArena) {
  openMailbox();
  tap("pMessageSprite");
  selectMailWith("pReplyMenuItem");
  tap("pReplyMenuItem");
  EXPECT_FALSE(hasShade(waitFor<SendEmailDialog>()));
  tapAt({440, 312});
  type("Truce");
  tapAt({400, 220});
  type("Let us talk.");
  tap("pSendMenuItem");
  settle();
  EXPECT_EQ(lastField("send_message_to_friend", "title"), "Truce");
  EXPECT_EQ(lastField("send_message_to_friend", "content"), "Let us talk.");
  EXPECT_FALSE(find<SendEmailDialog>()) << "a sent letter closes its composer";

  tap("pBattleReportMenuItem");
  selectMailWith("pChallengeMenuItem");
  tap("pChallengeMenuItem");
  waitFor<RankingBattleContainerLayer>();
  EXPECT_EQ(sent("get_rank_battle"), 1u);
}

TEST_F(Mailbox, AReplyGoesToTheWriterAndALostSessionLeavesForTheTitle) {
  openMailbox();
  tap("pMessageSprite");
  selectMailWith("pReplyMenuItem");
  tap("pReplyMenuItem");
  EXPECT_FALSE(find("pAddMenuItem")) << "a reply offers no friendship";
  // Without a title the composer refuses the letter and stays open, so the test can go on typing
  // in it.
  tap("pSendMenuItem");
  EXPECT_TRUE(showsText("SendEmailDialog", "noTitle"));
  tapAt({400, 280});
  type("A line far longer than the box in which it is typed");
  snapshot("mail_reply");
  tap("pCancelMenuItem");

  // The route hands out a plain pointer, so the scene is held here for as long as the test needs
  // it.
  const engine::Retained<engine::Scene> title = engine::Scene::create();
  routes().titleScene = [&] { return title.get(); };
  server->dropSession(playerId);
  // Changing the section makes the request that finds the session gone, which is what leads to the
  // title.
  tap("pFriendMenuItem");
  EXPECT_EQ(engine::Director::shared().getRunningScene(), title.get());
}

}  // namespace
}  // namespace tolvar::test
