// The files of the player's folder that the game reads whole, each one byte past its bound: the start keeps them aside
// and goes on, and what the game saves afterwards is saved anew.
#include <filesystem>

#include "engine/base/files.h"
#include "engine/system/user_defaults.h"
#include "platform/audio_manager.h"
#include "platform/updater_meta.h"
#include "platform/user_preferences.h"
#include "screens/entry/title_layer.h"
#include "tests/entry/entry_journey.h"

namespace tolvar::test {
namespace {

namespace fs = std::filesystem;
using sandbox::Fault;

// The bounds of the host's preferences and of the check's marks, which no header of the game gives.
constexpr std::uintmax_t kLargestPreferences = std::uintmax_t{1} << 20;
constexpr std::uintmax_t kLargestMarks = std::uintmax_t{8} << 20;

// One file, ini/a.ini at version 2.
constexpr char kOneFile[] =
    R"({"ver":12,"url":"http://127.0.0.1/f","list":"S1ZPRkxTVAEAAAAJaW5pL2EuaW5pAgAAAAAAAAA="})";
constexpr char kTable[] = "\xEF\xBB\xBF[a]\r\nb=1\r\n";

class OversizedPlayerFiles : public EntryJourney {
 protected:
  const std::pair<fs::path, std::uintmax_t> files_[4] = {
      {home.path() / "preferences.properties", kLargestPreferences},
      {home.path() / "user_defaults.txt", engine::UserDefaults::kLargestFile},
      {home.path() / "downloads" / "res.txt", updater::UpdaterMeta::kLargestRecord},
      {home.path() / "downloads" / ".checking", kLargestMarks},
  };

  // Before the host starts, which reads the preferences.
  void SetUp() override {
    fs::create_directories(home.path() / "downloads");
    for (const auto& [path, bound] : files_) {
      ASSERT_TRUE(engine::files::writeAtomically(path, "1,1\n"));
      fs::resize_file(path, bound + 1);
    }
    EntryJourney::SetUp();
  }
};

TEST_F(OversizedPlayerFiles, AreKeptAsideAndTheGameStartsAndSavesAnew) {
  server->inject("update", Fault::answer(kOneFile));
  server->inject("f/ini/a.ini", Fault::answer(kTable));
  launch();
  waitForTitleButtons();
  // The size of a file, or 0 for none.
  const auto sizeOf = [](const fs::path& path) {
    std::error_code none;
    const std::uintmax_t size = fs::file_size(path, none);
    return none ? 0 : size;
  };
  for (const auto& [path, bound] : files_) {
    EXPECT_EQ(sizeOf(path.string() + engine::files::kDamagedSuffix), bound + 1) << path;
    EXPECT_LE(sizeOf(path), bound) << path;
  }
  EXPECT_EQ(engine::files::readPath(home.path() / "downloads" / "res.txt"), "12,1\nini/a.ini,2\n");

  EXPECT_TRUE(kvo::UserPreferences::putString("kept", "yes"));
  kvo::AudioManager::sharedAudioManager()->setIsOpenedBGM(false);
  EXPECT_THAT(engine::files::readPath(home.path() / "preferences.properties").value_or(""),
              testing::HasSubstr("kept=yes"));
  EXPECT_FALSE(engine::UserDefaults(home.path() / "user_defaults.txt").getBool(kvo::AudioManager::IS_OPENED_BGM, true));
}

}  // namespace
}  // namespace tolvar::test
