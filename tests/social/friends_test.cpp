/*
 * Plays out friendships, letters and invitation codes between two accounts on one sandbox server.
 * A test acts as one player, may sign in again as the other to see what arrived, and compares the
 * screen with the requests sent and with the player records on the server. Both accounts begin
 * without friends, so a test that needs a friendship either makes it through the screens or writes
 * it into the records before entering the city. The friend list also shares a view state with the
 * visited city, through which a deletion made elsewhere is told.
 */
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "sandbox/rules/mail.h"
#include "screens/common/routes.h"
#include "screens/social/achievements/achievement_layer.h"
#include "screens/social/friends/friend_layer.h"
#include "screens/social/friends/invitation_layer.h"
#include "screens/social/friends/search_player_dialog.h"
#include "screens/social/mail/email_layer.h"
#include "screens/social/mail/find_friend_dialog.h"
#include "screens/social/mail/send_email_dialog.h"
#include "screens/social/player_info_dialog.h"
#include "tests/support/journey.h"
#include "tests/support/shade.h"
#include "ui/widgets/scroll_menu.h"
#include "ui/widgets/text_field_ttf_with_cursor.h"

namespace tolvar::test {
namespace {

using sandbox::Fault;

constexpr const char* kOther = "Berwin";

/// Two people of one sandbox, who find, befriend and write to each other.
class Friends : public Journey {
 protected:
  // The first account is signed in and the second only exists on the server until a test switches
  // to it. Both friend lists are cleared, since a friendship left over from the Veteran stage
  // would change what the list, the picker and the cards show.
  void SetUp() override {
    Journey::SetUp();
    signIn(sandbox::Stage::Veteran, [](sandbox::Player& player) { player.friends.clear(); });
    other = server->createPlayer(kOther, kPassword, sandbox::Stage::Veteran);
    server->editPlayer(other, [](sandbox::Player& player) { player.friends.clear(); });
  }
  void becomeOther() { switchTo(kOther); }
  void becomeFirst() { switchTo(kName); }
  // Only the account changes; the server and its records stay, which is how an offer or a letter
  // from one player is found by the other.
  void switchTo(const std::string& account) {
    signInAgain(account);
    enterCity();
  }
  // Adds to what the entry already holds, since nothing is erased first; an empty text merely puts
  // the cursor there.
  void typeInto(engine::Node* field, const std::string& text) {
    tap(field);
    type(text);
  }
  // Needs the friend list open and no search window over it. It takes the first result, the child
  // with tag 0, so the name should be one that puts the wanted player on top.
  void findPlayer(const std::string& name) {
    tap("pAddFriendMenuItem");
    typeInto(find("pTxtName"), name);
    tap("menuItemSearch");
    tap(find("pPlayerInfoMenu")->getChildByTag(0));
    waitFor<PlayerInfoDialog>();
  }
  // Several windows can hold an entry of the same name, as the card and the search window beneath
  // it do with menuItemCancel. Looking inside the one found screen keeps the tap from reaching the
  // wrong window.
  void closeTopmost(const char* entry) { tap(find<Screen>()->findByName(entry)); }
  bool isEnabled(const std::string& button) { return static_cast<engine::MenuItem*>(find(button))->isEnabled(); }

  sandbox::Uuid other = 0;
};

TEST_F(Friends, AnOfferBecomesAMailThatIsAcceptedAndTheFriendsWriteAndPart) {
  enterCity();
  openFunction("mitFriend");
  EXPECT_TRUE(hasShade(waitFor<FriendLayer>()));
  EXPECT_TRUE(showsText("friendLayer", "tip1"));
  findPlayer(kOther);
  EXPECT_EQ(textOf("pTtfName"), kOther);
  tap("menuItemAddFriend");
  EXPECT_TRUE(showsText("playerInfoDialog", "sendFriendRequestSuccess"));
  EXPECT_EQ(lastField("send_friend_request", "other_id"), std::to_string(other));

  becomeOther();
  openFunction("mitInformation");
  EXPECT_FALSE(hasShade(waitFor<EmailLayer>())) << "the mailbox leaves the city undarkened";
  tap("pFriendMenuItem");
  EXPECT_EQ(lastField("get_mail", "section"), "3");
  EXPECT_TRUE(
      shows("Lord Aldren wishes to be your friend. Accept, and you can visit each other and see each "
            "other's heroes."));
  EXPECT_EQ(sent("set_mail_read"), 1u) << "the request is read as soon as it is shown";
  snapshot("mail_friendship");
  tap("pAgreeMenuItem");
  EXPECT_TRUE(shows("You and Aldren are now friends."));
  EXPECT_EQ(textOf("pTtfContent"), "");
  EXPECT_FALSE(find("pAgreeMenuItem"));
  // Asked of the server's record and not of the screen: accepting has made the first player the
  // only friend of the second.
  EXPECT_THAT(server->player(other).friends, testing::ElementsAre(playerId));

  tap("pFindFriendMenuItem");
  EXPECT_FALSE(hasShade(waitFor<FindFriendDialog>()));
  EXPECT_FALSE(find<EmailLayer>()) << "the mailbox hides under the picker";
  EXPECT_EQ(textOf("pTtfName"), kName);
  // The picker's title and content are reached by position: "hi" goes into the title here, and
  // "there" into the content, which the receiver reads further on.
  tapAt({590, 325});
  type("hi");
  tapAt({540, 200});
  type("there");
  snapshot("mail_friend_picker");
  expectArrowsOfAnUnscrolledList(find<FindFriendDialog>(), "sprArrowUp", "sprArrowDown", "one friend to write to");
  tap("pSendMenuItem");
  EXPECT_TRUE(showsText("findFriendDialog", "sendEmailSuccess"));
  EXPECT_TRUE(find<FindFriendDialog>()) << "the picker stays for the next letter";
  closeTopmost("pCancelMenuItem");
  EXPECT_TRUE(find<EmailLayer>());

  becomeFirst();
  openFunction("mitInformation");
  tap("pMessageSprite");
  EXPECT_EQ(textOf("pTtfSender"), kOther);
  EXPECT_EQ(textOf("pTtfContent"), "there");
  snapshot("mail_letter");
  tap("pCancelMenuItem");

  openFunction("mitFriend");
  waitFor<FriendLayer>();
  snapshot("friends");
  expectArrowsOfAnUnscrolledList(find<FriendLayer>(), "sprArrowUp", "sprArrowDown", "one friend");
  EXPECT_EQ(textOf("pTtfFriendName"), kOther);
  // The visited city ends the friendship and tells the list below it.
  tap("pVisitMenuItem");
  waitFor("menuItemDeleteFriend");
  settle();
  tap("menuItemDeleteFriend");
  tapText("Confirm");
  settle();
  // The deletion is left in the shared state while the city is visited. The list takes it up when
  // it is shown again, tells of it and empties the state, so that it is not told twice.
  EXPECT_EQ(FriendLayerViewState::shareViewState()->getState(), FriendLayerViewState::kFriendDeleted);
  tap("menuItemback");
  waitFor<FriendLayer>();
  settle();
  EXPECT_TRUE(FriendLayerViewState::shareViewState()->empty());
  EXPECT_TRUE(showsText("playerInfoDialog", "deleteFriendSuccess")) << "the list tells of it too";
  EXPECT_TRUE(showsText("friendLayer", "tip1"));
  // With the last friend gone there is no row to act on, so the four buttons that need a friend
  // must all be disabled.
  for (const char* button : {"pMessageMenuItem", "pDelFriendMenuItem", "pVisitMenuItem", "pFriendHeroMenuItem"}) {
    EXPECT_FALSE(isEnabled(button)) << button;
  }
  snapshot("friends_empty");
}

// The picker's entries take six, fifty and ten characters; a filter that matches nobody leaves no one to write to.
TEST_F(Friends, ThePickersEntriesHaveTheirLimitsAndAFilterOfNobodyLeavesNoReceiver) {
  // A friendship is stored once in each player's record, so both sides are written.
  editPlayer([&](sandbox::Player& player) { player.friends = {other}; });
  server->editPlayer(other, [&](sandbox::Player& player) { player.friends = {playerId}; });
  enterCity();
  openFunction("mitInformation");
  waitFor<EmailLayer>();
  tap("pFriendMenuItem");
  tap("pFindFriendMenuItem");
  auto* picker = waitFor<FindFriendDialog>();
  const auto entry = [&](int tag) { return picker->getChildByTag<TextFieldTTFWithCursor>(tag)->getString(); };
  constexpr int kTitleTag = 7, kNameFilterTag = 8, kContentTag = 9;
  // A tap on the middle of an entry's first line, where its text is drawn, opens its own keyboard.
  const auto tapEntry = [&](int tag) {
    const engine::Node* field = picker->getChildByTag(tag);
    const engine::Node* text = field->getChildByTag(1);
    const engine::Rect box = text->getBoundingBox();
    // The text's box is measured in the coordinates of its field, so the point is converted to
    // world space before the tap. Ten below the top edge lies in the first line even when the box
    // is several lines high.
    tapAt(field->convertToWorldSpace({box.origin.x + box.size.width / 2, box.maxY() - 10}));
  };
  tapEntry(kTitleTag);
  // Each text is longer than its entry allows: ten letters are cut to six, sixty to fifty, and the
  // thirteen of "nobody-at-all" to the ten of "nobody-at-".
  type("abcdefghij");
  tapEntry(kContentTag);
  type(std::string(60, 'w'));
  tapEntry(kNameFilterTag);
  type("nobody-at-all");
  EXPECT_EQ(entry(kTitleTag), "abcdef");
  EXPECT_EQ(entry(kContentTag), std::string(50, 'w'));
  EXPECT_EQ(entry(kNameFilterTag), "nobody-at-");
  struct Place {
    int tag;
    float x, y;
  };
  for (const Place& place :
       {Place{kNameFilterTag, 151, 73}, Place{kTitleTag, 532, 283}, Place{kContentTag, 453, 288}}) {
    const engine::Node* field = picker->getChildByTag(place.tag);
    EXPECT_EQ(std::pair(field->getPositionX(), field->getPositionY()), std::pair(place.x, place.y)) << place.tag;
  }
  const engine::Node* content = picker->getChildByTag(kContentTag);
  // Anchored at its top left corner, so the position checked above is that corner and the text
  // grows downwards from it.
  EXPECT_EQ(std::pair(content->getAnchorPoint().x, content->getAnchorPoint().y), std::pair(0.0f, 1.0f));

  engine::Node* list = picker->getChildByTag(2);
  // Typing a filter changes nothing yet: the receiver is still the one friend until
  // pSearchMenuItem applies it.
  EXPECT_EQ(textOf("pTtfName"), kOther);
  EXPECT_FALSE(list->getChildren().empty());
  tap("pSearchMenuItem");
  EXPECT_TRUE(list->getChildren().empty());
  EXPECT_EQ(textOf("pTtfName"), "");
  tap("pSendMenuItem");
  EXPECT_TRUE(showsText("findFriendDialog", "noPlayer"));
  // Without a receiver the letter is refused before any request is made.
  EXPECT_EQ(sent("send_message_to_friend"), 0u);
}

// A visited city can end a friendship while no list is open: the next list tells of it.
TEST_F(Friends, AFriendshipEndedWhileNoListWasOpenIsToldByTheNextList) {
  editPlayer([&](sandbox::Player& player) { player.friends = {other}; });
  enterCity();
  // Sets by hand what a visited city leaves behind, so the list is tested without the visit. The
  // friend is still in the record, which shows that the message comes from the state alone.
  FriendLayerViewState::shareViewState()->setState(FriendLayerViewState::kFriendDeleted);
  openFunction("mitFriend");
  settle();
  EXPECT_TRUE(showsText("playerInfoDialog", "deleteFriendSuccess"));
  EXPECT_TRUE(FriendLayerViewState::shareViewState()->empty());
}

// The card lies over the list; the list follows what it does, and says nothing of its own.
TEST_F(Friends, AFriendDroppedOnACardLeavesTheListAtOnce) {
  editPlayer([&](sandbox::Player& player) { player.friends = {other}; });
  server->editPlayer(other, [&](sandbox::Player& player) { player.friends = {playerId}; });
  enterCity();
  openFunction("mitFriend");
  EXPECT_EQ(textOf("pTtfFriendName"), kOther);
  findPlayer(kOther);
  tap("menuItemDeleteFriend");
  tapText("Confirm");
  EXPECT_TRUE(showsText("playerInfoDialog", "deleteFriendSuccess"));
  // The first call closes the card and the second the search window under it, which brings the
  // friend list back to the front.
  closeTopmost("menuItemCancel");
  closeTopmost("menuItemCancel");
  // Here the card has already told of the deletion, so the list beneath must not repeat it, unlike
  // after a visit.
  EXPECT_FALSE(showsText("playerInfoDialog", "deleteFriendSuccess"));
  EXPECT_TRUE(showsText("friendLayer", "tip1"));
  EXPECT_FALSE(isEnabled("pMessageMenuItem"));
  EXPECT_TRUE(player().friends.empty());
}

TEST_F(Friends, AnInvitationCodeIsRedeemedOnceAndAWrongOneIsRefused) {
  enterCity();
  tap("mitInvitation");
  const engine::Node* shade = nullptr;
  for (const engine::Node* child : waitFor<InvitationLayer>()->getChildren()) {
    // The shade is looked for among the layer's direct children, by type.
    if (dynamic_cast<const ShadeLayer*>(child)) shade = child;
  }
  ASSERT_TRUE(shade);
  const engine::Rect shaded = shade->getBoundingBox();
  // Starting at -200 and measuring 1600 by 960, the shade leaves 1200 by 560 once 200 is taken off
  // each side.
  EXPECT_EQ(std::tuple(shaded.origin.x, shaded.origin.y, shaded.size.width, shaded.size.height),
            std::tuple(-200.0f, -200.0f, 1600.0f, 960.0f))
      << "the shade reaches 200 past every edge";
  tap("receiveMenuItem");
  EXPECT_TRUE(shows("Type the invitation code first: your welcome letter holds it."));
  typeInto(find("pTftInvitation"), "NOPE");
  tap("receiveMenuItem");
  EXPECT_TRUE(shows("That invitation code is not valid."));
  // A refused code stays in the entry, so the player can correct it.
  EXPECT_EQ(find<InvitationLayer>()->findByName<TextFieldTTFWithCursor>("pTftInvitation")->getString(), "NOPE");
  snapshot("invitation");

  const int cash = player().cash;
  // The empty text only focuses the entry; the four erases then remove "NOPE", which would
  // otherwise stand in front of the new code.
  typeInto(find("pTftInvitation"), "");
  erase(4);
  // Lower case is accepted here, and the capitals typed later count as the same code, already
  // redeemed.
  type("tolvar");
  tap("receiveMenuItem");
  EXPECT_FALSE(find<InvitationLayer>());
  EXPECT_TRUE(showsText("bigMap", "tip4"));
  EXPECT_EQ(player().cash, cash + 20);
  runFrames(2);
  EXPECT_EQ(textOf("pTtfMoney"), std::to_string(cash + 20)) << "the gift shows before the next login";

  tap("mitInvitation");
  typeInto(find("pTftInvitation"), "TOLVAR");
  tap("receiveMenuItem");
  EXPECT_TRUE(shows("You have already had that."));
  // Still 20 above the starting cash: the second attempt pays nothing.
  EXPECT_EQ(player().cash, cash + 20);
  tap("cancelMenuItem");
  EXPECT_FALSE(find<InvitationLayer>());
}

TEST_F(Friends, AnEmptySearchSuggestsPlayersAndACardWritesToOne) {
  enterCity();
  openFunction("mitFriend");
  tap("pAddFriendMenuItem");
  EXPECT_EQ(lastField("search_by_name", "search_name"), "");
  EXPECT_GT(find("pPlayerInfoMenu")->getChildrenCount(), 0u);
  snapshot("player_search");
  // A failure and an empty result must differ: after the error the suggestions stay, while a
  // search that matches nobody clears them.
  server->inject("search_by_name", Fault::httpError());
  tap("menuItemSearch");
  EXPECT_TRUE(showsErrorTip(result::kFailed));
  EXPECT_GT(find("pPlayerInfoMenu")->getChildrenCount(), 0u) << "a failed search keeps the list";
  typeInto(find("pTxtName"), "Ωzzz");
  tap("menuItemSearch");
  EXPECT_EQ(lastField("search_by_name", "search_name"), "Ωzzz");
  EXPECT_EQ(find("pPlayerInfoMenu")->getChildrenCount(), 0u);

  // The card's letter goes to the player on the card, and the composer closes once it is sent.
  tap("menuItemCancel");
  findPlayer(kOther);
  tap("menuItemMessage");
  EXPECT_FALSE(find("pAddMenuItem")) << "a card offers friendship itself";
  // Title first, then content, each focused by its position in the composer.
  tapAt({440, 312});
  type("Hello");
  tapAt({400, 220});
  type("Shall we be allies?");
  tap("pSendMenuItem");
  EXPECT_FALSE(find<SendEmailDialog>());
  EXPECT_EQ(server->player(other).mails.back().content, "Shall we be allies?");
  EXPECT_EQ(server->player(other).mails.back().name, kName);
  closeTopmost("menuItemCancel");
}

// Over the newest of the social windows, and those beneath it, the back key is the city's: it asks whether to leave,
// and every window stays.
TEST_F(Friends, TheBackKeyAsksToLeaveOverTheSocialWindows) {
  enterCity();
  openFunction("mitFriend");
  findPlayer(kOther);
  // The condition names the card, the search window and the friend list together, so losing one of
  // the three fails the test.
  expectBackAsksToLeave(
      "the card", [this] { return find<PlayerInfoDialog>() && find<SearchPlayerDialog>() && find<FriendLayer>(); });

  // The windows of the part before are still open after the back key, so the city is entered anew
  // for each part.
  enterCity();
  openFunction("mitInformation");
  waitFor<EmailLayer>();
  tap("pFriendMenuItem");
  tap("pFindFriendMenuItem");
  waitFor<FindFriendDialog>();
  expectBackAsksToLeave("the friend picker", [this] { return find<FindFriendDialog>() != nullptr; });

  enterCity();
  tap("mitInvitation");
  waitFor<InvitationLayer>();
  expectBackAsksToLeave("the invitation", [this] { return find<InvitationLayer>() != nullptr; });
  enterCity();
  openFunction("mitAchievement");
  waitFor<AchievementLayer>();
  expectBackAsksToLeave("the reminder of rewards",
                        [this] { return find("misOkMenuItem") && find<AchievementLayer>(); });
}

}  // namespace
}  // namespace tolvar::test
