// The two polling managers, against a server that keeps two message streams.

#include "data/message_state.h"
#include "engine/base/clock.h"
#include "engine/base/notification_center.h"
#include "engine/base/scheduler.h"
#include "net/announcement_manager.h"
#include "net/chat_manager.h"
#include "net/gate.h"
#include "net/gateway_hooks.h"
#include "tests/net/gateway_fixture.h"

namespace tolvar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down one notification, with messages as their contents.
struct Observer : engine::Object {
  Observer(const char* event, std::string caption, std::vector<std::string>& record) : label(caption), heard(record) {
    engine::NotificationCenter::shared().addObserver(this, &Observer::hear, event);
  }
  ~Observer() override { engine::NotificationCenter::shared().removeAllObservers(this); }

  void hear(engine::Object* payload) {
    // Kept alive past the notification, because scroll() hands it back to the manager.
    last = payload;
    std::string line = label;
    // An array is written as its contents run together, so "cAb" is three messages. A payload that
    // is neither an array nor a message, such as an error code, is dumped.
    if (auto* messages = dynamic_cast<engine::Array*>(payload)) {
      for (auto* message : messages->all<BaseMessageState>()) line += message->getContent();
    } else {
      auto* message = dynamic_cast<BaseMessageState*>(payload);
      line += message ? message->getContent() : dump(payload);
    }
    heard.push_back(line);
  }

  std::string label;
  std::vector<std::string>& heard;
  engine::Retained<engine::Object> last;
};

// Plays the server and the clock for both managers. Tests add to the streams, move now_ or set
// code_, then run the frames by hand; heard_ collects what the observers wrote.
class Managers : public GatewayTest {
 protected:
  Managers() {
    engine::setClockSource([this] { return now_ * 1'000'000; });
    answerWith([this](const Post& post) { return Answer{serve(post)}; });
  }
  ~Managers() override {
    settle();
    engine::setClockSource({});
  }

  // Sends the stream from the index on, with its length as the new index: for three entries and
  // index 1, the last two and 3. An index past the end gives an empty list. Requests without an
  // index, such as sending a message, get remain 3. code_ goes into each reply, so a failing one
  // can still carry a list.
  std::string serve(const Post& post) const {
    const std::string code = R"({"errorcode":)" + std::to_string(code_);
    if (!post.fields.contains("index")) return code + R"(,"remain":3})";
    const bool chat = post.action == "get_group_msgs";
    const auto& stream = chat ? chat_ : announcements_;
    std::string list;
    for (std::size_t i = std::stoul(post.fields.at("index")); i < stream.size(); ++i)
      list += (list.empty() ? "" : ",") + stream[i];
    return code + R"(,"index":)" + std::to_string(stream.size()) + (chat ? R"(,"msgs":[)" : R"(,"announcements":[)") +
           list + "]}";
  }

  void say(const std::string& text, int sent = 0) {
    chat_.push_back(R"({"context":")" + text + R"(","send_date":)" + std::to_string(sent) + "}");
  }
  // The extra text comes last so that it can repeat a key: the expired announcement has period_to
  // twice, and the later 1 counts.
  void announce(const std::string& text, int weight, const std::string& more = "") {
    announcements_.push_back(R"({"loop":1,"period_to":2000000000,"content":")" + text + R"(","weight":)" +
                             std::to_string(weight) + more + "}");
  }

  // One test calls this while it has a Hold of its own, so holds must nest.
  static void frame(float seconds = 0) {
    const Gate::Hold hold;
    engine::Scheduler::shared().tick(seconds);
  }
  /// Enough frames for a whole poll; returns what was heard since the last call.
  std::vector<std::string> finishPoll() {
    // Each round lets replies come in and then has a frame deliver them, which may start the next
    // request: the horns are asked for after the list. These frames pass no time, so no poll falls
    // due by itself.
    for (int step = 0; step < 4; ++step) {
      settle();
      frame();
    }
    return std::exchange(heard_, {});
  }

  // In seconds. It lies after the expired announcement's end at 1, and before the start of
  // "future" at 1'900'000'000 and the usual end at 2'000'000'000.
  std::int64_t now_ = 1'800'000'000;
  int code_ = result::kGameOk;
  std::vector<std::string> announcements_, chat_, heard_;
};

class Chat : public Managers {
 protected:
  Chat() { manager_.enableAutoUpdateChatLayerMessage(true); }

  ChatManager& manager_ = *state().getChatManager();
  Observer observers_[6] = {{"update_chat_layer_message_success_event", "list ", heard_},
                            {"update_chat_layer_message_error_event", "list failed ", heard_},
                            {"update_horn_remain_success_event", "horns ", heard_},
                            {"update_horn_remain_error_event", "horns failed ", heard_},
                            {"send_chat_message_success_event", "sent ", heard_},
                            {"send_chat_message_error_event", "not sent ", heard_}};
};

TEST_F(Chat, PollsEveryThirtySecondsAndListsEverythingNewestFirst) {
  announce("A", 0, R"(,"send_date":5)");
  say("b", 5);
  say("c", 9);
  frame(29);
  EXPECT_THAT(finishPoll(), IsEmpty());
  frame(1);
  // c was sent at 9, A and b at 5; on a tie the announcement goes ahead of the chat.
  EXPECT_THAT(finishPoll(), ElementsAre("list cAb", "horns 3"));

  say("d", 7);
  // The failing reply carries d all the same, but d must not be taken from it, and no horns are
  // asked for.
  code_ = 252;
  frame(30);
  EXPECT_THAT(finishPoll(), ElementsAre("list failed 252"));
  code_ = result::kGameOk;
  // A request made while updates are off stays silent until they are on again, and then needs no
  // wait of thirty seconds.
  manager_.enableAutoUpdateChatLayerMessage(false);
  manager_.requestUpdateChatLayerMessage();
  EXPECT_THAT(finishPoll(), IsEmpty());
  manager_.enableAutoUpdateChatLayerMessage(true);
  EXPECT_THAT(finishPoll(), ElementsAre("list cdAb", "horns 3"));
}

TEST_F(Chat, OverlappingPollsListEachMessageOnce) {
  announce("A", 0);
  say("b");
  manager_.requestUpdateChatLayerMessage();
  settle();
  {
    // The second poll asks from the old cursor, and is answered after the first has moved it.
    const Gate::Hold hold;
    manager_.requestUpdateChatLayerMessage();
    frame();
  }
  const auto heard = finishPoll();
  EXPECT_EQ(std::ranges::count(heard, "list Ab"), 2) << testing::PrintToString(heard);
}

TEST_F(Chat, ClearingDropsRepliesOfTheOldAccount) {
  announce("A", 0);
  {
    const Gate::Hold hold;
    manager_.requestUpdateChatLayerMessage();
    // The reply still under way is dropped. The next poll has to start from index 0 again, as N is
    // the first entry of the new stream.
    manager_.clearBuffer();
  }
  EXPECT_THAT(finishPoll(), IsEmpty());
  announcements_.clear();
  announce("N", 0);
  manager_.requestUpdateChatLayerMessage();
  EXPECT_THAT(finishPoll(), ElementsAre("list N", "horns 3"));
}

TEST_F(Chat, OnceTheHornsAreGoneMessagesArePaidAndTheCityReloadsThePlayer) {
  std::vector<int> cityCodes;
  GatewayHooks::shared().postToCity = [&](int code) { cityCodes.push_back(code); };
  manager_.sendChatMessage("");
  EXPECT_THAT(finishPoll(), ElementsAre(testing::StartsWith("not sent '")));
  EXPECT_THAT(takePosts(), IsEmpty());

  code_ = result::kNoHorns;
  // A single blank is sent, unlike the empty text above. need_notice is 1 until the server answers
  // kNoHorns, 67; after that messages go out with 0, and a success posts 19 to the city.
  manager_.sendChatMessage(" ");
  EXPECT_THAT(finishPoll(), ElementsAre("not sent 67"));
  EXPECT_EQ(takePosts().at(0).second.fields["need_notice"], "1");
  EXPECT_THAT(cityCodes, IsEmpty());

  code_ = result::kGameOk;
  manager_.sendChatMessage("hi");
  EXPECT_THAT(finishPoll(), ElementsAre("sent ''"));
  EXPECT_EQ(takePosts().at(0).second.fields["need_notice"], "0");
  EXPECT_THAT(cityCodes, ElementsAre(19));
}

TEST_F(Chat, TheNextPlayerHearsNothingOfTheOneBeforeYetStillPaysOnceTheHornsRanOut) {
  announce("A", 0);
  say("b");
  code_ = result::kNoHorns;
  manager_.sendChatMessage("hi");
  EXPECT_THAT(finishPoll(), ElementsAre("not sent 67"));
  code_ = result::kGameOk;
  manager_.requestUpdateChatLayerMessage();
  EXPECT_THAT(finishPoll(), ElementsAre("list Ab", "horns 3"));
  takePosts();

  // A log-in that does not come through the account switch.
  logIn();
  // serve() has to be put back after the log-in. The new stream has n at index 0, so a cursor left
  // at 1 by b would miss it.
  answerWith([this](const Post& post) { return Answer{serve(post)}; });
  announcements_ = {};
  chat_ = {};
  say("n");
  manager_.requestUpdateChatLayerMessage();
  EXPECT_THAT(finishPoll(), ElementsAre("list n", "horns 3"));
  manager_.sendChatMessage("hello");
  finishPoll();
  EXPECT_EQ(takePosts().back().second.fields["need_notice"], "0");
}

class Marquee : public Managers {
 protected:
  /// Lets `count` messages scroll by.
  std::vector<std::string> scroll(int count) {
    while (count-- > 0) manager_.showNextAnnouncementLayerMessage(marquee_.last);
    return std::exchange(heard_, {});
  }

  AnnouncementManager& manager_ = *state().getAnnouncementManager();
  Observer marquee_{"show_one_announcement_layer_message_event", "", heard_};
};

TEST_F(Marquee, ShowsAnnouncementsByWeightWithinTheirQuotaAndThenTheChat) {
  // Negative weights come first, the lowest leading, then the two fives with the newer ahead, then
  // 0, then the chat in a loop. With loop 1 each announcement shows once. The one with -3 would
  // lead, but it follows the expired one in its batch.
  announce("future", 9, R"(,"period_from":1900000000)");
  for (const auto& [text, weight] : {std::pair{"5a", 5}, {"-1", -1}, {"5b", 5}, {"0", 0}, {"-2", -2}})
    announce(text, weight);
  // An expired announcement ends what its batch brings.
  announce("expired", 9, R"(,"period_to":1)");
  announce("after the expired", -3);
  say("x");
  say("y");
  manager_.enableAutoUpdateAnnouncementLayerMessage(true);
  manager_.requestUpdateAnnouncementLayerMessage();
  EXPECT_THAT(finishPoll(), ElementsAre("-2"));
  EXPECT_THAT(scroll(7), ElementsAre("-1", "5b", "5a", "0", "x", "y", "x"));

  // A poll while messages scroll does not break in; z joins the loop after y.
  say("z");
  frame(30);
  EXPECT_THAT(finishPoll(), IsEmpty());
  EXPECT_THAT(scroll(2), ElementsAre("y", "z"));
  // An hour later the quota is open again.
  now_ += 3600;
  EXPECT_THAT(scroll(1), ElementsAre("-2"));
}

TEST_F(Marquee, RestsWithNothingToShowUntilItIsReset) {
  announce("A", 0);
  manager_.requestUpdateAnnouncementLayerMessage();
  EXPECT_THAT(finishPoll(), ElementsAre("A"));
  // The quota is spent and there is no chat to fall back on, so the payload is null. The reset
  // brings A back although the clock has not moved.
  EXPECT_THAT(scroll(1), ElementsAre("null"));
  EXPECT_THAT(finishPoll(), IsEmpty());
  manager_.resetAutoUpdateAnnouncementLayerMessageState();
  EXPECT_THAT(finishPoll(), ElementsAre("A"));
}

TEST_F(Marquee, RefreshesOneAtATimeAndAgainAfterAFailureOrAClear) {
  announce("A", 0);
  code_ = 40;
  // The second request finds the first still open and is not sent. A failure must close it, or the
  // later request would be swallowed.
  manager_.requestUpdateAnnouncementLayerMessage();
  manager_.requestUpdateAnnouncementLayerMessage();
  EXPECT_THAT(finishPoll(), IsEmpty());
  EXPECT_EQ(takePosts().size(), 1u);

  code_ = result::kGameOk;
  manager_.requestUpdateAnnouncementLayerMessage();
  // The reply has come in, but no frame has delivered it when the buffer is cleared, so it is
  // dropped. The clear must also end the open request.
  settle();
  manager_.clearBuffer();
  EXPECT_THAT(finishPoll(), IsEmpty());
  manager_.requestUpdateAnnouncementLayerMessage();
  EXPECT_THAT(finishPoll(), ElementsAre("A"));
}

TEST_F(Marquee, TheNextPlayerSeesNoneOfTheLastPlayersMessages) {
  announce("A", 0);
  say("b");
  manager_.requestUpdateAnnouncementLayerMessage();
  EXPECT_THAT(finishPoll(), ElementsAre("A"));

  logIn();
  answerWith([this](const Post& post) { return Answer{serve(post)}; });
  announcements_ = {};
  chat_ = {};
  say("n");
  manager_.resetAutoUpdateAnnouncementLayerMessageState();
  manager_.requestUpdateAnnouncementLayerMessage();
  EXPECT_THAT(finishPoll(), ElementsAre("n"));
  // A lone chat message follows itself.
  EXPECT_THAT(scroll(2), ElementsAre("n", "n"));
}

}  // namespace
}  // namespace tolvar::test
