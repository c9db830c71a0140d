/*
 * Exercises the calls between C++ and Java in both directions inside a real Java VM: payments, web
 * views, dialogs, video and device facts. The fixture starts the VM on a temporary home and points
 * its payment and statistics ports at one local server, whose recorded requests the tests inspect.
 * Work that Java does on its own threads is awaited with awaitHostTasks before its results are
 * read. After each test the VM must have logged no JNI warnings.
 */
#include <gmock/gmock.h>

#include <thread>

#include "data/uuid_mapping_table.h"
#include "engine/scene/director.h"
#include "engine/system/message_box.h"
#include "net/game_state.h"
#include "platform/java/alipay_helper.h"
#include "platform/java/jni_utilities.h"
#include "platform/java/kvo_ui_helper.h"
#include "platform/java/play_video.h"
#include "platform/kvo_curl.h"
#include "platform/settings.h"
#include "platform/user_preferences.h"
#include "screens/common/mailboxes/view_states.h"
#include "tests/paths.h"
#include "tests/platform/local_server.h"
#include "tests/support/java_vm.h"

namespace tolvar::test {
namespace {

using kvo::JavaClass;
using kvo::JavaMethod;
using testing::HasSubstr;

constexpr const char* kPayment = "com/quellmarrow/alipay/AlipayHelperImpl";

class JavaBridges : public testing::Test {
 protected:
  void SetUp() override {
    const std::string port = std::to_string(server_.port());
    JavaVm::start(home_.path(), {{"payment_port", port}, {"statistics_port", port}});
    // The handler captures this fixture, so TearDown has to replace it before the fixture goes.
    engine::setMessageBoxHandler([this](const std::string&, const std::string& text) { boxes_.push_back(text); });
  }
  void TearDown() override {
    engine::setMessageBoxHandler({});
    EXPECT_EQ(JavaVm::jniWarnings(), "");
  }
  // Calls a static-style fact by name; the signature stands for no arguments and a String result,
  // so it does not fit getVersion, which returns an int.
  static std::string paymentFact(const char* name) { return JavaVm::call(kPayment, name, "()Ljava/lang/String;").text; }

  TempDir home_;
  LocalServer server_{{R"({"err":0})"}};
  std::vector<std::string> boxes_;
};

// Fails in turn on an unknown class, an unknown method and a Java exception. JNI forbids most
// calls while an exception is pending, so each later call also shows that the one before left
// none.
TEST_F(JavaBridges, NoFailureBreaksTheNextCall) {
  JavaClass unregistered("unregistered");
  JavaClass missing("no/such/Class", JavaClass::Lookup::ByName);
  JavaClass integer("java/lang/Integer", JavaClass::Lookup::ByName);
  JavaMethod parseInt(integer, "test", "parseInt", "(Ljava/lang/String;)I");

  EXPECT_FALSE(JavaMethod(unregistered, "test", "run", "()V").call());
  EXPECT_FALSE(JavaMethod(missing, "test", "run", "()V").call());
  EXPECT_FALSE(JavaMethod(integer, "test", "noSuchMethod", "()V").call());
  EXPECT_FALSE(parseInt.call({"Java throws at this"}));
  // The cast gives the null a string type; parseInt answers a null string with an exception, just
  // as it does text that is no number.
  EXPECT_FALSE(parseInt.call({static_cast<const char*>(nullptr)}));
  // More calls than the VM allows local references without a complaint.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(parseInt.invoke({std::to_string(i)}).value().value.i, i);
}

TEST_F(JavaBridges, APurchaseIsCompletedAndReportedOnAJavaThread) {
  kvo::UserPreferences::putInt32("server_id", 4);
  kvo::UserPreferences::putInt32("hash", -5);
  // With no game callbacks set, the server id comes from the preferences, hence the 4 below.
  kvo::AlipayHelper::setGame({});
  EXPECT_EQ(paymentFact("getSid"), "4");
  EXPECT_EQ(paymentFact("getGid"), "21");
  EXPECT_EQ(paymentFact("getCallbackUrl"), server_.address("/billing_v4/callback_alipay_v4.php"));
  EXPECT_EQ(paymentFact("getAlipayrConfigUrl"), server_.address("/billing_v4/getbuykey.php"));
  EXPECT_EQ(JavaVm::call(kPayment, "getVersion", "()I").value.i, 1);

  std::vector<std::thread::id> paidOn;
  kvo::AlipayHelper::setGame(
      {[] { return 1LL << 40; }, [] { return 2; }, [&] { paidOn.push_back(std::this_thread::get_id()); }});
  const auto buy = [] {
    EXPECT_TRUE(kvo::AlipayHelper::purchase("3", "60 cash", "A purse", "6"));
    // The outcome arrives on a Java thread, so the checks on paidOn and boxes_ must wait for it.
    JavaVm::awaitHostTasks();
  };
  buy();
  EXPECT_THAT(paidOn, testing::ElementsAre(testing::Ne(std::this_thread::get_id())));
  const LocalServer::Request request = server_.requests().at(0);
  EXPECT_EQ(request.path, "/billing_v4/complete.php");
  EXPECT_THAT(request.body, AllOf(HasSubstr("uid=1099511627776"), HasSubstr("sid=2"), HasSubstr("product=3"),
                                  testing::Not(HasSubstr("session"))));
  // The session signs the purchase as it signs the game's requests, and never travels in the clear.
  const std::string order = request.body.substr(request.body.find("order=") + 6, 36);
  const kvo::Fields signedFields{{"order", order}, {"product", "3"}, {"sid", "2"}, {"uid", "1099511627776"}};
  // The last argument is the "hash" preference of -5 set at the top, as text.
  EXPECT_THAT(request.body, HasSubstr("cs=" + kvo::calc_cs(signedFields, "billing_v4/complete.php",
                                                           kvo::Settings::current().signingKey, "-5")));

  // The server now refuses, which shows a box and reports no payment.
  server_.answerWith({R"({"err":10})"});
  buy();
  // Outside the sandbox the purchase stops before it reaches the server: three purchases leave two
  // requests, one payment and two boxes.
  JavaVm::call("tolvar/host/Host", "setSandboxed", "(Z)V", {false});
  buy();
  EXPECT_EQ(paidOn.size(), 1u);
  EXPECT_EQ(server_.requests().size(), 2u);
  EXPECT_THAT(boxes_, ElementsAre(HasSubstr("refused"), HasSubstr("sandbox")));
}

TEST_F(JavaBridges, TheLaunchedGameNamesItsPlayerAndHearsOfAPayment) {
  JavaVm::initRenderer();
  GameState::shareState()->setPlayerId(UuidMappingTable::sharedMappingTable()->toUuid32(1LL << 40));
  GameState::shareState()->setSelectedServerId(2);
  EXPECT_EQ(paymentFact("getUid"), "1099511627776");
  EXPECT_EQ(paymentFact("getSid"), "2");

  kvo::AlipayHelper::purchase("3", "60 cash", "A purse", "6");
  JavaVm::awaitHostTasks();
  // No game callbacks are set in this test, so the payment reaches the dialog's state through
  // those the launched game installed.
  EXPECT_EQ(RechargeDialogViewState::shareViewState()->getRechargeState(), 1);
  JavaVm::call("tolvar/host/Renderer", "shutDown", "()V");
}

TEST_F(JavaBridges, OnlyWebAddressesReachTheBrowser) {
  EXPECT_TRUE(kvo::KVOUIHelper::initWebView(180, 125, 440, 215));
  EXPECT_TRUE(kvo::KVOUIHelper::showWebView("https://news.example/?a=1&b=2"));
  EXPECT_TRUE(kvo::KVOUIHelper::releaseWebView());
  for (const char* address : {"file:///etc/passwd", "--help", "javascript:go('http://a')", "http://a b", ""}) {
    // viewUrl answers true even for an address that is not opened, so the refusal shows only in
    // the last opened address below, which is still the news page. The script case contains a web
    // address, but not at its start.
    EXPECT_TRUE(kvo::JniUtilities::viewUrl(address));
  }
  EXPECT_EQ(JavaVm::lastOpenedAddress(), "https://news.example/?a=1&b=2");
}

TEST_F(JavaBridges, TheLastDialogsDelegateHearsEveryAnswer) {
  struct Delegate : kvo::KVODialogDelegate {
    void onDialogOk() override { heard += "ok "; }
    void onDialogCancel() override { heard += "cancel "; }
    std::string heard;
  } first, second;
  EXPECT_TRUE(kvo::KVOUIHelper::initDialog("", 0, 0, 1, 1, "", "", "", "", "", ""));
  EXPECT_TRUE(kvo::KVOUIHelper::showNormalDialog("Title", "Text", &first));
  // Replaces the first delegate before any answer has come, which is why the first one hears
  // nothing.
  EXPECT_TRUE(kvo::KVOUIHelper::showWebViewDialog("http://a", &second));
  // Without a display nobody can say yes.
  JavaVm::call("tolvar/host/Dialogs", "showWaiting", "()V");
  JavaVm::awaitHostTasks();
  JavaVm::call("com/quellmarrow/ui/KVODialogHelperImpl", "onOk", "()V");
  // After this the second onOk reaches nobody. The delegates live on the stack, so the listener
  // must let go of them before the test returns.
  kvo::KVODialogListener::release();
  JavaVm::call("com/quellmarrow/ui/KVODialogHelperImpl", "onOk", "()V");
  EXPECT_EQ(first.heard, "");
  // One cancel for each of the two waiting dialogs, then the ok sent before the release.
  EXPECT_EQ(second.heard, "cancel cancel ok ");
}

TEST_F(JavaBridges, TheHostAnswersTheRemainingRequests) {
  using kvo::PlayVideo;
  int finishedVideo = 0;
  PlayVideo::setFinishHandler([&](int which) { finishedVideo = which; });
  EXPECT_TRUE(PlayVideo::playVideoByIndex(2) && PlayVideo::loginUC());
  EXPECT_TRUE(kvo::JniUtilities::sendRegister(kvo::Settings::current().statisticsAddress().c_str(), 21, 100, "3"));
  JavaVm::awaitHostTasks();
  EXPECT_EQ(finishedVideo, 2);
  EXPECT_EQ(server_.requests().at(0).path, "/register.php");
  EXPECT_THAT(server_.requests().at(0).body, AllOf(HasSubstr("game_id=21"), HasSubstr("version=100")));

  EXPECT_EQ(PlayVideo::getPackageName(), "tolvar.host");
  EXPECT_EQ(PlayVideo::getAPNType(), "wifi");
  const std::string address = PlayVideo::getMacAddress();
  EXPECT_THAT(address, testing::MatchesRegex("02(:[0-9a-f]{2}){5}"));
  // Starting again on the same home must give the same address, so it may not be drawn anew at
  // each start.
  JavaVm::start(home_.path());
  EXPECT_EQ(PlayVideo::getMacAddress(), address);

  jobject activity = nullptr;
  ASSERT_TRUE(kvo::JniUtilities::getActivity(activity));
  // A local reference belongs to the thread and the native frame that received it, so the activity
  // must not be kept beyond them.
  EXPECT_EQ(kvo::JniHelper::attachedEnv()->GetObjectRefType(activity), JNILocalRefType);
  EXPECT_TRUE(kvo::JniUtilities::viewMarketByApp("tolvar.host"));
  const auto viewFact = [](const char* name) {
    return JavaVm::call("com/quellmarrow/ui/KVOWebViewHelperImpl", name, "()F").value.f;
  };
  // The visible size times the scale must give back the frame size exactly, in each direction.
  EXPECT_EQ(viewFact("getVisibleWidth") * viewFact("getOpenGLScaleX"), engine::Director::shared().getFrameSize().width);
  EXPECT_EQ(viewFact("getVisibleHeight") * viewFact("getOpenGLScaleY"),
            engine::Director::shared().getFrameSize().height);
}

}  // namespace
}  // namespace tolvar::test
