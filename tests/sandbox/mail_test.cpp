#include "tests/sandbox/fixture.h"

namespace sandbox::test {
namespace {

using Mail = SandboxTest;

constexpr int kLetters = 1;
constexpr int kReports = 2;
constexpr int kFriendship = 3;

// A new character's box holds one mail of each type, in its section.
TEST_F(Mail, ANewCharacterFindsOneMailOfEachType) {
  account("register", {{"name", "ann"}, {"pass", kPassword}});
  enter(tokenFor("ann", kPassword));
  ok("nickname_photo", {{"nickname", "Ann"}, {"photo", "1"}});
  std::vector<int> types;
  for (const int section : {kLetters, kReports, kFriendship}) {
    const Json::Value reply = ok("get_mail", {{"section", text(section)}});
    for (const Json::Value& mail : reply["mail"]) {
      types.push_back(mail["type"].asInt());
      // The welcome tells a new player the invitation code.
      if (mail["type"] == 1) {
        EXPECT_NE(mail["content"].asString().find("type TOLVAR."), std::string::npos);
      }
    }
  }
  std::ranges::sort(types);
  EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(ok("clock_check")["new_mails"], 14);
  const Json::Value first = ok("get_mail", {{"section", text(kLetters)}})["mail"][0];
  EXPECT_EQ(ok("set_mail_read", {{"mail_id", text(first["id"])}})["new_mails"], 1);
  expectRefused(Code::NotFound, "set_mail_read", {{"mail_id", "1"}});
}

// The writer is whoever holds the session, whatever name the letter claims; a full box forgets its oldest.
TEST_F(Mail, ALetterComesFromItsWriterAndABoxStaysWithinOneReply) {
  signIn();
  const Uuid reader = server->createPlayer("bob", kPassword, Stage::Veteran);
  const std::string longest(300, 'x');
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
  EXPECT_LT(toText(other.ok("get_mail", {{"section", text(kLetters)}})).size(), 40960u);
}

// An offer to a person waits in their box; accepting it links both and thanks the one who asked.
TEST_F(Mail, AnOfferOfFriendshipIsAcceptedByMail) {
  signIn();
  edit([](Player& player) { player.friends.clear(); });
  const Uuid bob = server->createPlayer("bob", kPassword, Stage::Veteran);
  server->editPlayer(bob, [](Player& player) { player.friends.clear(); });
  ok("send_friend_request", {{"other_id", text(bob)}});
  ok("send_friend_request", {{"other_id", text(bob)}});
  ASSERT_EQ(server->player(bob).mails.size(), 1u);
  EXPECT_TRUE(me().friends.empty());

  Client other = *this;
  other.enter(other.tokenFor("bob", kPassword));
  const Json::Value offer = other.ok("get_mail", {{"section", text(kFriendship)}})["mail"][0];
  EXPECT_EQ(offer["type"], 2);
  other.ok("accept_friend", {{"mail_id", text(offer["id"])}});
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
  expectRefused(Code::UnknownInvitation, "invit_code_consume", {{"code", "tolvar"}});
  ok("invit_code_consume", {{"code", "TOLVAR"}});
  EXPECT_EQ(me().cash, cash + 20);
  expectRefused(Code::AlreadyTaken, "invit_code_consume", {{"code", "TOLVAR"}});
}

}  // namespace
}  // namespace sandbox::test
