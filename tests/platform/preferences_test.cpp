#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

#include "engine/base/files.h"
#include "platform/stored_password.h"
#include "platform/user_preferences.h"
#include "tests/paths.h"
#include "tests/support/java_vm.h"

namespace tolvar::test {
namespace {

namespace fs = std::filesystem;
using kvo::UserPreferences;
using testing::HasSubstr;
using testing::Not;

class Preferences : public testing::Test {
 protected:
  void SetUp() override { restartHost(); }
  void TearDown() override { EXPECT_EQ(JavaVm::jniWarnings(), ""); }
  void restartHost() { JavaVm::start(home_.path()); }

  TempDir home_;
  fs::path file_ = home_.path() / "preferences.properties";
};

TEST_F(Preferences, ANativeThreadWritesEveryTypeEndsDetachedAndALaterRunReadsThem) {
  const std::string text = std::string("a=b\n \xE4\xB8\xAD \xF0\x9F\x8F\xB0") + '\0' + "z";
  std::thread([&] {
    EXPECT_TRUE(UserPreferences::putString("text", text));
    EXPECT_TRUE(UserPreferences::putInt32("int", -7));
    EXPECT_TRUE(UserPreferences::putInt64("long", 1LL << 40));
    EXPECT_TRUE(UserPreferences::putFloat("float", 0.1f));
    EXPECT_TRUE(UserPreferences::putBoolean("flag", false));
    EXPECT_EQ(UserPreferences::getString("text"), text);
    EXPECT_EQ(kvo::JniHelper::attachedEnv(), nullptr);
  }).join();

  restartHost();
  float number = 0;
  bool flag = true;
  EXPECT_EQ(UserPreferences::getString("text"), text);
  EXPECT_EQ(UserPreferences::getInt32("int"), -7);
  EXPECT_EQ(UserPreferences::getInt64("long"), 1LL << 40);
  EXPECT_TRUE(UserPreferences::getFloat("float", 2, number) && UserPreferences::getBoolean("flag", true, flag));
  EXPECT_EQ(number, 0.1f);
  EXPECT_FALSE(flag);
  EXPECT_NE(kvo::JniHelper::attachedEnv(), nullptr);
}

TEST_F(Preferences, AbsentRemovedAndMistypedKeysGiveTheDefault) {
  UserPreferences::putInt32("removed", 1);
  UserPreferences::putString("text", "words");
  EXPECT_TRUE(UserPreferences::remove("removed"));
  for (const char* key : {"absent", "removed", "text"}) EXPECT_EQ(UserPreferences::getInt32(key, 5), 5) << key;

  int value = 0;
  EXPECT_FALSE(UserPreferences::getInt32(nullptr, 9, value));
  EXPECT_EQ(value, 9);
  EXPECT_TRUE(UserPreferences::clear());
  EXPECT_EQ(UserPreferences::getString("text", "gone"), "gone");
}

TEST_F(Preferences, ADamagedFileIsKeptAndTheGameStillStarts) {
  engine::files::writeAtomically(file_, "name=ann\nbroken=\\u12\n");
  restartHost();
  EXPECT_EQ(UserPreferences::getString("name"), "ann");
  EXPECT_TRUE(fs::exists(file_.string() + ".damaged"));
}

// Past the host's bound a file is damaged, since read whole it would take the host's memory: it is kept aside, the host
// starts with none, and the next change is saved and read by a later start.
TEST_F(Preferences, AFilePastTheBoundIsKeptAsideAndTheNextChangeSurvives) {
  constexpr std::uintmax_t kLargestFile = 1 << 20;  // the host's bound
  engine::files::writeAtomically(file_, "name=ann\n");
  fs::resize_file(file_, kLargestFile + 1);
  restartHost();
  EXPECT_EQ(UserPreferences::getString("name"), "");
  EXPECT_EQ(fs::file_size(file_.string() + ".damaged"), kLargestFile + 1);
  EXPECT_TRUE(UserPreferences::putString("name", "bo"));
  restartHost();
  EXPECT_EQ(UserPreferences::getString("name"), "bo");
}

// A file within the bound that could not be written back within it (zero bytes, each stored as a six-byte escape) is
// damaged too: else every change would be refused for good. It is kept aside, the host starts with none, and the next
// change is saved and read by a later start.
TEST_F(Preferences, AFileThatCannotBeWrittenBackWithinTheBoundIsKeptAsideAndTheNextChangeSurvives) {
  constexpr std::size_t kZeros = 200'000;
  engine::files::writeAtomically(file_, std::string(kZeros, '\0'));
  restartHost();
  std::error_code error;
  EXPECT_EQ(fs::file_size(file_.string() + ".damaged", error), kZeros) << error.message();
  EXPECT_TRUE(UserPreferences::putString("name", "bo"));
  restartHost();
  EXPECT_EQ(UserPreferences::getString("name"), "bo");
}

// A change that would take the stored file past the host's bound is refused, whatever the stored form's escapes add
// to the text: the value is not kept, the file keeps what it had, the warning leaves out the value, which may be a
// secret, and a later start still has every other preference.
TEST_F(Preferences, AChangeThatWouldTakeTheFilePastTheBoundIsRefusedAndTheRestSurvive) {
  constexpr std::size_t kLargestFile = 1 << 20;  // the host's bound
  constexpr char kWide[] = "\xE4\xB8\xAD";       // three bytes of UTF-8, stored as a six-byte escape
  ASSERT_TRUE(UserPreferences::putString("account", "ann"));
  ASSERT_TRUE(UserPreferences::putString("announcementUrl", "http://news"));
  const std::string before = *engine::files::readPath(file_);
  std::string huge = "secret-";
  while (huge.size() < kLargestFile * 2 / 3) huge += kWide;

  testing::internal::CaptureStderr();
  UserPreferences::putString("announcementUrl", huge);
  const std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_THAT(warning, AllOf(HasSubstr("announcementUrl"), Not(HasSubstr("secret"))));
  // Compared whole, which keeps a failure from printing a megabyte.
  EXPECT_TRUE(UserPreferences::getString("announcementUrl") == "http://news");
  EXPECT_TRUE(engine::files::readPath(file_) == before);

  EXPECT_TRUE(UserPreferences::putString("account", "bo"));
  restartHost();
  EXPECT_EQ(UserPreferences::getString("account"), "bo");
  EXPECT_EQ(UserPreferences::getString("announcementUrl"), "http://news");
  EXPECT_FALSE(fs::exists(file_.string() + ".damaged"));
}

// A FIFO or a link where the preferences are kept is neither waited on nor followed: the host starts with none, and
// the first change puts a plain file in its place.
TEST_F(Preferences, AFifoOrALinkInTheirPlaceIsReplacedUnread) {
  constexpr auto kPromptly = std::chrono::seconds(5);
  const TempDir elsewhere;
  const fs::path outside = elsewhere.path() / "preferences.properties";
  engine::files::writeAtomically(outside, "kept=outside\n");
  for (const bool fifo : {true, false}) {
    fs::remove(file_);
    if (fifo) {
      ASSERT_EQ(mkfifo(file_.c_str(), S_IRUSR | S_IWUSR), 0);
    } else {
      fs::create_symlink(outside, file_);
    }
    // Should the start wait on the FIFO, a writer comes and goes, which ends the wait.
    std::atomic<bool> started = false;
    std::thread rescue([&] {
      const auto until = std::chrono::steady_clock::now() + kPromptly;
      while (!started && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(kPromptly / 100);
      if (started) return;
      const int end = open(file_.c_str(), O_RDWR | O_NONBLOCK);
      std::this_thread::sleep_for(kPromptly / 50);
      if (end >= 0) close(end);
    });
    const auto start = std::chrono::steady_clock::now();
    restartHost();
    started = true;
    rescue.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPromptly) << (fifo ? "a FIFO" : "a link");
    EXPECT_EQ(UserPreferences::getString("kept"), "") << (fifo ? "a FIFO" : "a link");
    EXPECT_TRUE(UserPreferences::putString("new", "1"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
  }
  EXPECT_EQ(engine::files::readPath(outside), "kept=outside\n");
}

TEST_F(Preferences, ThePasswordRestsEncryptedUnderAKeyOfThisInstallation) {
  const fs::path key = home_.path() / "password.key";
  EXPECT_EQ(kvo::loadPassword(), "");
  ASSERT_TRUE(kvo::storePassword("secret"));
  EXPECT_THAT(*engine::files::readPath(file_), AllOf(Not(HasSubstr("secret")), Not(HasSubstr("736563726574"))));
  for (const fs::path& path : {file_, key}) {
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write) << path;
  }
  restartHost();
  EXPECT_EQ(kvo::loadPassword(), "secret");

  // A key file longer than a key is damaged: kept aside unread, and the next password rests under a new key.
  constexpr std::size_t kKeyBytes = 32;
  engine::files::writeAtomically(key, std::string(kKeyBytes + 1, 'k'));
  EXPECT_EQ(kvo::loadPassword(), "");
  EXPECT_EQ(fs::file_size(key.string() + ".damaged"), kKeyBytes + 1);
  ASSERT_TRUE(kvo::storePassword("secret"));
  restartHost();
  EXPECT_EQ(kvo::loadPassword(), "secret");

  fs::remove(key);
  EXPECT_EQ(kvo::loadPassword(), "");
  UserPreferences::putString("password", std::string(101, 'z'));
  EXPECT_EQ(kvo::loadPassword(), "");
}

}  // namespace
}  // namespace tolvar::test
