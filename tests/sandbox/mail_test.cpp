/*
 * Sends letters, friendship offers and invitation codes through the sandbox's actions and checks
 * the mailboxes, friends and cash that result. Tests act as the fixture's own client; a second
 * person is a copy of that client, which keeps the ports and key and gets its own session from
 * enter(). Replies show what a player would see, and the player records read from the server show
 * what was stored.
 */
#include "tests/sandbox/fixture.h"

namespace sandbox::test {
namespace {

using Mail = SandboxTest;

// Values of the "section" field, which are not mail types: an offer of friendship has type 2 and
// lies in section 3.
constexpr int kLetters = 1;
constexpr int kReports = 2;
constexpr int kFriendship = 3;

// A new character finds the welcome letter alone, with the invitation code; the demo account has a mail of each type.
TEST_F(Mail, ANewCharacterIsWelcomedAndTheDemoShowsEveryType) {
  account("register", {{"name", "ann"}, {"pass", kPassword}});
  enter(tokenFor("ann", kPassword));
  ok("nickname_photo", {{"nickname", "Ann"}, {"photo", "1"}});
  const auto typesOfBox = [](Client& client) {
    std::vector<int> types;
    for (const int section : {kLetters, kReports, kFriendship}) {
      const Json::Value reply = client.ok("get_mail", {{"section", text(section)}});
      for (const Json::Value& mail : reply["mail"]) types.push_back(mail["type"].asInt());
    }
    std::ranges::sort(types);
    return types;
  };
  EXPECT_EQ(typesOfBox(*this), std::vector<int>{1});
  const Json::Value welcome = ok("get_mail", {{"section", text(kLetters)}})["mail"][0];
  EXPECT_NE(welcome["content"].asString().find("type TOLVAR."), std::string::npos);
  // get_mail does not mark a letter as read, so the welcome still counts as new until
  // set_mail_read.
  EXPECT_EQ(ok("clock_check")["new_mails"], 1);
  EXPECT_EQ(ok("set_mail_read", {{"mail_id", text(welcome["id"])}})["new_mails"], 0);
  expectRefused(Code::NotFound, "set_mail_read", {{"mail_id", "1"}});

  Client demo = *this;
  demo.enter(demo.tokenFor("demo1", server->resetDemoPassword()));
  EXPECT_EQ(typesOfBox(demo), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

// The writer is whoever holds the session, whatever name the letter claims; a full box forgets its oldest.
TEST_F(Mail, ALetterComesFromItsWriterAndABoxStaysWithinOneReply) {
  signIn();
  const Uuid reader = server->createPlayer("bob", kPassword, Stage::Veteran);
  const std::string longest(300, 'x');
  // Seventy letters go past the limit of 60 checked below, each with the longest content accepted,
  // 300 characters.
  for (int letter = 0; letter < 70; ++letter) {
    ok("send_message_to_friend",
       {{"nickname", "Somebody Else"}, {"friend_id", text(reader)}, {"title", "hi"}, {"content", longest}});
  }
  const Player bob = server->player(reader);
  ASSERT_FALSE(bob.mails.empty());
  EXPECT_EQ(bob.mails.back().name, me().nickname);
  EXPECT_EQ(bob.mails.back().from, id);
  EXPECT_LE(bob.mails.size(), 60u);
  expectRefused(Code::BadRequest, "send_message_to_friend",
                {{"friend_id", text(reader)}, {"title", "hi"}, {"content", std::string(301, 'x')}});
  expectRefused(Code::BadRequest, "send_message_to_friend",
                {{"friend_id", text(reader)}, {"title", ""}, {"content", "there"}});

  Client other = *this;
  other.enter(other.tokenFor("bob", kPassword));
  // Sixty letters of 300 characters make 18000 characters of content alone, and the whole section
  // still has to stay below 40960 bytes.
  EXPECT_LT(toText(other.ok("get_mail", {{"section", text(kLetters)}})).size(), 40960u);
}

// An offer to a person waits in their box; accepting it links both and thanks the one who asked.
TEST_F(Mail, AnOfferOfFriendshipIsAcceptedByMail) {
  signIn();
  // Starts both without friends, so the lists compared at the end hold just the new link.
  edit([](Player& player) { player.friends.clear(); });
  const Uuid bob = server->createPlayer("bob", kPassword, Stage::Veteran);
  server->editPlayer(bob, [](Player& player) { player.friends.clear(); });
  ok("send_friend_request", {{"other_id", text(bob)}});
  // A repeated offer succeeds, but adds no second mail.
  ok("send_friend_request", {{"other_id", text(bob)}});
  ASSERT_EQ(server->player(bob).mails.size(), 1u);
  EXPECT_TRUE(me().friends.empty());

  Client other = *this;
  other.enter(other.tokenFor("bob", kPassword));
  const Json::Value offer = other.ok("get_mail", {{"section", text(kFriendship)}})["mail"][0];
  EXPECT_EQ(offer["type"], 2);
  other.ok("accept_friend", {{"mail_id", text(offer["id"])}});
  // Accepting removes the offer from the box, so a second try finds nothing.
  EXPECT_EQ(other.code("accept_friend", {{"mail_id", text(offer["id"])}}), Code::NotFound);
  EXPECT_EQ(me().friends, std::vector<Uuid>{bob});
  EXPECT_EQ(server->player(bob).friends, std::vector<Uuid>{id});
  EXPECT_TRUE(server->player(bob).mails.empty());
  ASSERT_EQ(me().mails.size(), 1u);
  EXPECT_EQ(me().mails[0].type, 3);
}

TEST_F(Mail, AnInvitationCodeIsRedeemedOnce) {
  signIn();
  const int cash = me().cash;
  expectRefused(Code::NoInvitationCode, "invit_code_consume", {{"code", ""}});
  expectRefused(Code::UnknownInvitation, "invit_code_consume", {{"code", "tolvarr"}});
  ok("invit_code_consume", {{"code", "tolvar"}});
  EXPECT_EQ(me().cash, cash + 20);
  // Case does not matter, so this is the code already redeemed and not an unknown one.
  expectRefused(Code::AlreadyTaken, "invit_code_consume", {{"code", "TOLVAR"}});
}

}  // namespace
}  // namespace sandbox::test
