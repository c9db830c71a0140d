#include <gmock/gmock.h>

#include <future>

#include "engine/base/files.h"
#include "platform/social/multi_platform.h"
#include "platform/social/platforms_callback.h"
#include "platform/social/platforms_jni.h"
#include "tests/paths.h"
#include "tests/platform/local_server.h"
#include "tests/support/java_vm.h"

namespace tolvar::test {
namespace {

constexpr const char* kNative = "com/quellmarrow/sns/platforms/utils/KVONative";

/// Writes what it hears into one text.
struct Listener : IIPlatformsCallback {
  void kvoLogin(int platform) override { heard += "login " + std::to_string(platform) + ";"; }
  void kvoLoginError(int) override { heard += "login error;"; }
  void kvoGetMe(int, const Person& me) override { heard += "me " + me.name + "," + me.uid + "," + me.face + ";"; }
  void kvoGetMeError(int, bool) override { heard += "me error;"; }
  void kvoGetFriendsError(int, bool timedOut) override { hearFriends(timedOut ? "timed out" : "error"); }
  void kvoGetTotalFriends(int, const std::list<Person>& people) override {
    std::string uids;
    for (const Person& person : people) uids += person.uid + " ";
    hearFriends(uids);
  }
  void kvoPublishError(int, bool timedOut) override { heard += timedOut ? "publish timed out;" : "publish error;"; }
  void savePictureFailed(int) override { heard += "no picture;"; }
  void hearFriends(const std::string& text) { friends.set_value(text); }

  std::string heard;
  std::promise<std::string> friends;
};

class Social : public testing::Test {
 protected:
  void SetUp() override { JavaVm::start(home_.path(), {{"account_port", std::to_string(server_.port())}}); }
  void TearDown() override {
    JavaVm::awaitHostTasks();
    MultiPlatform::purgeSharedPlatform();
    CPlatformsCallback::releasePlatformsCallback();
    EXPECT_EQ(JavaVm::jniWarnings(), "");
  }
  static CPlatformsCallback& bridge() { return *CPlatformsCallback::sharedPlatformsCallback(); }

  /// What a listener hears when three friends arrive and are resolved at this address.
  static std::string resolve(int friendType, const std::string& address) {
    Listener listener;
    auto friends = listener.friends.get_future();
    bridge().setListener(&listener);
    bridge().setFriendTypeAndFilterFriendUrl(friendType, address.c_str());
    bridge().cleanFriends();
    for (const char* json : {R"({"uid":"a"})", R"({"uid":"b&x=1"})", R"({"uid":3})"}) {
      JavaVm::call(kNative, "kvoGetFriends", "(ILjava/lang/String;I)V", {1, json, 3});
    }
    friends.wait();
    bridge().setListener(nullptr);
    return friends.get();
  }

  TempDir home_;
  LocalServer server_{{R"({"name":"N","uid":"7"})"}};
};

TEST_F(Social, ALoginGoesThroughJavaAndComesBackWithTheProfile) {
  Listener listener;
  const auto logIn = [&] {
    EXPECT_TRUE(CPlatfromsJNI::loginPlatforms(1, &listener));
    JavaVm::awaitHostTasks();
    return std::exchange(listener.heard, "");
  };
  EXPECT_EQ(logIn(), "login 1;me N,7,;");
  EXPECT_THAT(server_.requests().at(0).body, testing::HasSubstr("platform=1"));
  server_.answerWith({R"({"err":10})"});
  EXPECT_EQ(logIn(), "login error;");
  JavaVm::call("tolvar/host/Host", "setSandboxed", "(Z)V", {false});
  EXPECT_EQ(logIn(), "login error;");
  EXPECT_EQ(server_.requests().size(), 2u);
}

TEST_F(Social, TheListenerIsTheLastOneWhoseRequestReachedJavaAndThatStillLives) {
  Listener listener;
  Listener refused;
  EXPECT_TRUE(CPlatfromsJNI::getMyInfo(0, &listener) && CPlatfromsJNI::getMyFace(0, "p", &listener) &&
              CPlatfromsJNI::getFriendsFace(0, "p", &listener) && CPlatfromsJNI::savePicture("u", "p", &listener) &&
              CPlatfromsJNI::publish(0, "", "", "", "", "", &listener));
  EXPECT_FALSE(CPlatfromsJNI::savePicture(nullptr, "p", &refused));
  std::thread([&] { EXPECT_FALSE(CPlatfromsJNI::loginPlatforms(0, &refused)); }).join();
  JavaVm::awaitHostTasks();
  for (const int flag : {1, 2}) JavaVm::call(kNative, "kvoPublishError", "(II)V", {0, flag});
  EXPECT_EQ(listener.heard, "me N,7,;no picture;no picture;no picture;publish error;publish timed out;publish error;");
  EXPECT_EQ(refused.heard, "");

  auto gone = std::make_unique<Listener>();
  bridge().setListener(gone.get());
  gone.reset();
  JavaVm::call(kNative, "kvoLogin", "(I)V", {0});
}

TEST_F(Social, AProfileOfTheWrongShapeIsALoginError) {
  const std::string tooDeep(5000, '[');
  for (const char* json : {"", "words", "[1]", "7", R"({"name":{}})", R"({"uid":[7]})", tooDeep.c_str()}) {
    Listener listener;
    bridge().setListener(&listener);
    JavaVm::call(kNative, "kvoGetMe", "(ILjava/lang/String;)V", {1, json});
    EXPECT_EQ(listener.heard, "login error;") << json;
  }
}

TEST_F(Social, FriendsAreSortedByTheResolutionService) {
  bridge().kvoGetMe(1, R"({"uid":"me"})");
  const struct {
    const char* reply;
    int friendType;
    const char* expected;
  } kCases[] = {{"[1,0,1]", kAllFriends, "a b&x=1 3 "},
                {"[1,0,1,1]", kGameFriends, "a 3 "},
                {"[1,0]", kInvitableFriends, "b&x=1 "},
                {R"([1,"x",{}])", kGameFriends, ""},
                {R"({"a":1})", kGameFriends, ""}};
  for (const auto& [reply, friendType, expected] : kCases) {
    server_.answerWith({reply});
    EXPECT_EQ(resolve(friendType, server_.address("/resolve")), expected) << reply;
  }
  EXPECT_EQ(server_.requests().at(0).body, "domain_type=weibo&domain_user_id=me&other_ids=a,b%26x%3d1,3");

  EXPECT_EQ(resolve(kGameFriends, "127.0.0.1:" + std::to_string(closedPort())), "error");
  server_.answerWith({.hang = true});
  EXPECT_EQ(resolve(kGameFriends, server_.address("/resolve")), "timed out");
  bridge().setNeedResolveFriends(false);
  EXPECT_EQ(resolve(kGameFriends, ""), "a b&x=1 3 ");
}

TEST_F(Social, TheModelStaysLoggedInAndPagesFriendsFromInsideItsCallbacks) {
  MultiPlatform& model = *MultiPlatform::sharedPlatform();
  std::string heard;
  const PlatformCbStruct record{[&](PlatformUser* user) { heard += user->uid + " "; }, [&] { heard += "failed "; }};
  const auto nextFrame = [&] {
    JavaVm::awaitHostTasks();
    model.update(0);
    return std::exchange(heard, "");
  };
  EXPECT_FALSE(model.getFriends(1, 0, 10, kAllFriends, false, record, {}));
  model.loginPlatform(1, record);
  EXPECT_EQ(nextFrame(), "7 ");
  EXPECT_TRUE(model.isLogin(1));
  EXPECT_TRUE(model.publishMsg(1, {}, record));
  EXPECT_EQ(nextFrame(), "failed ");

  // The desktop's stand-in knows no friends, so they are reported here.
  EXPECT_TRUE(model.getFriends(1, 0, 10, kAllFriends, false, record, {}));
  EXPECT_EQ(nextFrame(), "failed ");
  for (int i = 0; i < 25; ++i) bridge().kvoGetFriends(1, "{\"uid\":" + std::to_string(i) + "}", 25);
  EXPECT_EQ(model.getFriendPageCount(1), 3);
  model.getFriends(1, 0, 1, kAllFriends, false, {[&] { model.getFriends(1, 2, 10, kAllFriends, false, record, {}); }},
                   {});
  EXPECT_EQ(nextFrame(), "");
  EXPECT_EQ(nextFrame(), "20 21 22 23 24 ");

  model.getFriends(1, 0, 0, kAllFriends, false, record, {});
  model.kvoGetTotalFriends(1, {{}});
  EXPECT_EQ(model.getFriendPageCount(1), 0);
  server_.answerWith({"", 500});
  model.loginPlatform(1, record);
  EXPECT_EQ(nextFrame(), "failed ");
  EXPECT_FALSE(model.isLogin(1));

  EXPECT_EQ(MultiPlatform::getFaceFilePath("../a\\%", 0), engine::files::writablePath() + "faceback/..%2fa%5c%25.png");
}

}  // namespace
}  // namespace tolvar::test
