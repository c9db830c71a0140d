/*
 * Drives the chat against a sandbox server: a test signs in with a chosen number of horns, opens
 * the chat over the city, taps and types as a player would, then checks both the screen and the
 * requests that reached the server. The request log is cleared just before the chat opens, so
 * later counts begin with the chat's own first requests. Where a test needs an exact list of
 * announcements or messages, it injects the server's answer before opening.
 */
#include "engine/graphics/sprite_frame.h"
#include "engine/widgets/menu_item.h"
#include "screens/social/chat/chat_layer.h"
#include "screens/social/chat/partial_touch_menu.h"
#include "screens/social/mail/send_email_dialog.h"
#include "tests/support/journey.h"
#include "ui/widgets/text_field_ttf_with_cursor.h"

namespace tolvar::test {
namespace {

using sandbox::Fault;

constexpr int kHorn = 410001;
constexpr int kBadRequest = 10;

class Chat : public Journey {
 protected:
  // beforeOpening runs once the city has settled and before the chat is tapped, so an answer
  // injected there is kept for the chat's opening requests instead of being used up while the city
  // loads.
  void openChat(int horns, const std::function<void()>& beforeOpening = {}) {
    signIn(sandbox::Stage::Veteran, [horns](sandbox::Player& player) {
      // Horns already owned go first, so the player has exactly the number asked for; with 0 no
      // horn stack is left at all.
      std::erase_if(player.stacks, [](const sandbox::Stack& stack) { return stack.type == kHorn; });
      if (horns > 0) player.stacks.push_back({.id = 77, .type = kHorn, .count = horns});
    });
    enterCity();
    settle();
    if (beforeOpening) beforeOpening();
    server->clearRequests();
    tap("mitChat");
    waitFor<ChatLayer>();
    settle();
  }
  std::vector<std::string> actions() {
    std::vector<std::string> names;
    for (const auto& request : server->requests()) names.push_back(request.action);
    return names;
  }
  void say(const std::string& text) {
    tapAt({300, 52});
    type(text);
    tap("itmSend");
    settle();
  }
  std::string entry() { return find<ChatLayer>()->getChildByTag<TextFieldTTFWithCursor>(4)->getString(); }
};

TEST_F(Chat, AHornCarriesTheFirstMessageAndCashTheOnesAfterTheNotice) {
  openChat(1);
  EXPECT_THAT(actions(), testing::ElementsAre("get_announcement", "get_group_msgs", "get_horn_remain"));
  EXPECT_TRUE(shows("Welcome to Tolvar! Build, recruit and march."));

  say("a");
  EXPECT_EQ(lastField("send_group_msg", "need_notice"), "1");
  EXPECT_EQ(entry(), "");
  EXPECT_TRUE(shows("a"));
  EXPECT_EQ(static_cast<engine::Sprite*>(find("sprSpeaker"))->getFrame(),
            engine::SpriteFrameCache::shared().require("u_01_07.png"));
  // The only horn is spent by now, so this 1 is the price in cash, not a count of horns; the
  // icon's frame is checked as well because the label alone would not tell the two apart.
  EXPECT_EQ(textOf("lbHornCount"), "× 1");
  snapshot("chat");

  // The notice stops this message before it is sent, so its text stays in the entry and the next
  // tap on itmSend sends it without typing again.
  say("b");
  EXPECT_TRUE(showsText("chatLayer", "horn_remain_zero"));
  EXPECT_EQ(entry(), "b");
  snapshot("chat_no_horns");
  tapText("Confirm");

  server->clearRequests();
  const int cash = player().cash;
  tap("itmSend");
  settle();
  EXPECT_EQ(lastField("send_group_msg", "need_notice"), "0");
  EXPECT_EQ(player().cash, cash - 1);
  EXPECT_EQ(sent("get_player_info"), 1u) << "the city shows what the message cost";

  tap("mitChat");
  EXPECT_FALSE(find<ChatLayer>());
  runFrames(3);
  EXPECT_TRUE(shows("[Herald]:Welcome to Tolvar! Build, recruit and march.")) << "the marquee comes back";
  server->clearRequests();
  // Longer than the 31 after which an open chat is seen to poll in the next test but one, so a
  // poll that outlived the chat would be counted.
  runFor(40);
  EXPECT_EQ(sent("get_horn_remain"), 0u);
}

// The chat has no back key: over it the city asks whether to leave, and the chat stays open.
TEST_F(Chat, TheBackKeyOverTheOpenChatAsksToLeave) {
  openChat(1);
  expectBackAsksToLeave("the chat", [this] { return find<ChatLayer>() != nullptr; });
}

TEST_F(Chat, ABlankLineIsRefusedAndANameInTheListIsWrittenTo) {
  openChat(0);
  EXPECT_TRUE(shows("× 1")) << "without horns the cash icon tells the price";
  tap("itmSend");
  EXPECT_TRUE(showsText("chatLayer", "blank_message"));
  EXPECT_EQ(sent("send_group_msg"), 0u);
  runFor(3);
  say("   ");
  EXPECT_EQ(lastField("send_group_msg", "context"), "   ") << "a line of blanks is not empty, and the server judges it";
  EXPECT_TRUE(showsErrorTip(kBadRequest));
  EXPECT_EQ(entry(), "   ");
  erase(3);

  // A computer player speaks once the chat has been quiet for a while.
  server->advanceClock(600);
  runFor(31);
  settle();
  engine::Node* links = find<PartialTouchMenu>();
  ASSERT_TRUE(links && !links->getChildren().empty());
  engine::Node* link = links->getChildren().front();
  tap(link);
  EXPECT_TRUE(find<SendEmailDialog>());
  EXPECT_TRUE(find("pAddMenuItem")) << "the chat's composer offers friendship";
  server->clearRequests();
  // The same wait with the chat in front would bring a poll; the one request after the composer
  // closes shows that polling resumes.
  runFor(40);
  EXPECT_EQ(sent("get_announcement"), 0u) << "the chat rests while a letter is written";
  tap("pCancelMenuItem");
  runFor(31);
  EXPECT_EQ(sent("get_announcement"), 1u);
}

// An announcement of another type names no player, so its name is no link; a short list leaves the bar at the bottom.
TEST_F(Chat, AnAnnouncementOfAnotherTypeIsNoLink) {
  openChat(1, [&] {
    server->inject("get_announcement",
                   Fault::answer(R"({"errorcode":2,"index":1,"announcements":[{"id":99,"type":2,"send_date":5,)"
                                 R"("weight":1,"period_to":2000000000,"loop":1,"content":"Market day!"}]})"));
  });
  EXPECT_TRUE(shows("Market day!"));
  for (engine::Node* link : find<PartialTouchMenu>()->getChildren()) {
    EXPECT_NE(static_cast<engine::TextItem*>(link)->getLabel()->getString(), "[Herald]: ");
  }
  EXPECT_EQ(find("sprScrollBar")->getPositionY(), ChatLayer::kScrollBarBottom.y);
}

// Links that the list has scrolled away are dead, and pulling the newest line up asks at once.
TEST_F(Chat, OnlyVisibleLinksAnswerAndAPullPollsAtOnce) {
  std::string messages;
  for (int index = 0; index < 20; ++index) {
    messages += (index ? "," : "") + std::string(R"({"msg_id":)") + std::to_string(100 + index) +
                R"(,"player_id":5,"nickname":"Corvin","msg_type":2,"send_date":)" + std::to_string(10 + index) +
                R"(,"context":"line )" + std::to_string(index) + R"("})";
  }
  openChat(1, [&] {
    server->inject("get_group_msgs", Fault::answer(R"({"errorcode":2,"index":20,"msgs":[)" + messages + "]}"));
  });
  engine::Node* oldest = find<PartialTouchMenu>()->getChildren().back();
  ASSERT_FALSE(ChatLayer::kListRect.contains(middleOf(oldest))) << "the oldest line lies above the view";
  // The tap lands where the link would be drawn, outside the list's rectangle, and must open no
  // composer.
  tapAt(middleOf(oldest));
  EXPECT_FALSE(find<SendEmailDialog>());
  tap(find<PartialTouchMenu>()->getChildren().front());
  EXPECT_TRUE(find<SendEmailDialog>());
  tap("pCancelMenuItem");

  server->clearRequests();
  drag({400, 120}, {400, 200});
  settle();
  EXPECT_EQ(sent("get_announcement"), 1u);
}

}  // namespace
}  // namespace tolvar::test
