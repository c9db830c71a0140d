// Every kind of content file, damaged in each of four ways, under the title, the city and a fight.
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <thread>

#include "app/update/download_check.h"
#include "data/game_info.h"
#include "engine/base/files.h"
#include "engine/graphics/image.h"
#include "engine/scene/director.h"
#include "fight_view/scenes/fight_scene.h"
#include "screens/entry/title_layer.h"
#include "tests/support/journey.h"
#include "tests/support/test_phase.h"

namespace tolvar::test {
namespace {

enum class Damage { CutShort, Emptied, Mutated, NestedDeep };
enum class Place { Title, City, Fight };

// One file of each kind that each place reads: a table, a layout, a sprite sheet and its picture, a map, a fighter
// and a font. The shipped file is found under its name; the damaged one lies among the downloads.
const std::map<Place, std::vector<std::string>> kFiles = {
    {Place::Title,
     {"ini/languageText.ini", "xml/ui_config/TitleLayerUIConfig.xml", "plist/button_05.plist", "png/title.jpg",
      "font/NewButtonFont.fnt"}},
    {Place::City,
     {"ini/BuildingInfo.ini", "xml/ui_config/MainGameLayerUIConfig.xml", "plist/building01.plist",
      "plist/building01.png", "tmx/TMXcity.tmx", "plist/button_04.plist"}},
    {Place::Fight,
     {"ini/SkillInfo.ini", "plist/hero_00.plist", "plist/effects_00.png", "tmx/map_001.tmx", "tmx/map_002.tmx",
      "tmx/map_003.tmx", "tmx/map_004.tmx", "tmx/map_005.tmx", "xml/skeleton/archer_blue_0.xml"}},
};

std::string damaged(const std::string& name, const std::string& whole, Damage damage, std::mt19937& dice) {
  switch (damage) {
    case Damage::CutShort:
      return whole.substr(0, whole.size() / 2);
    case Damage::Emptied:
      return "";
    case Damage::Mutated: {
      std::string bytes = whole;
      for (int flip = 0; flip < 40 && !bytes.empty(); ++flip) bytes[dice() % bytes.size()] = static_cast<char>(dice());
      return bytes;
    }
    case Damage::NestedDeep:
      break;
  }
  if (!name.ends_with(".xml") && !name.ends_with(".plist") && !name.ends_with(".tmx")) return whole + whole;
  // The parser ends an unknown "<?" at its first '>' and reads on through every level.
  std::string deep = "<?x>";
  for (int level = 0; level < 150'000; ++level) deep += "<a>";
  return deep + "?>";
}

class DamagedContent : public Journey, public testing::WithParamInterface<std::tuple<Place, Damage>> {};

// A warning that names a damaged file, and the game goes on: no crash, and frames keep coming.
TEST_P(DamagedContent, GivesAWarningAndNeitherCrashesNorHangs) {
  const auto [place, damage] = GetParam();
  std::vector<std::string> warnings;
  std::mt19937 dice(static_cast<unsigned>(damage) * 7 + static_cast<unsigned>(place));
  for (const std::string& name : kFiles.at(place)) {
    const std::string base = std::filesystem::path(name).filename();
    const auto whole = engine::files::readPath(contentDir() / name);
    ASSERT_TRUE(whole) << name;
    engine::files::writeAtomically(home.path() / "downloads" / base, damaged(name, *whole, damage, dice));
    warnings.push_back(base);
    // Its warnings name it, by its name or, as a sheet's picture does, by the name that it shares with its sheet.
    log.allow(std::filesystem::path(name).stem().string() + ".");
  }
  // What a damaged table, layout or sheet no longer holds is looked for in vain.
  log.allow("content: the text ");
  log.allow("content: no loaded sheet has the frame ");
  switch (place) {
    case Place::Title:
      launch();
      waitFor<TitleLayer>();
      break;
    case Place::City:
      signIn(sandbox::Stage::Veteran);
      enterCity();
      break;
    case Place::Fight:
      // It loads all that it shows by itself, and reads the tables again.
      engine::Director::shared().purgeCaches();
      GameInfo::purgeSharedInfo();
      if (auto* fight = FightScene::create()) show(fight);
      break;
  }
  runFor(3);
  const auto named = [&](const std::string& base) { return log.saw(base); };
  EXPECT_TRUE(std::ranges::any_of(warnings, named));
  EXPECT_FALSE(engine::Director::shared().hasEnded());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedContent,
                         testing::Combine(testing::Values(Place::Title, Place::City, Place::Fight),
                                          testing::Values(Damage::CutShort, Damage::Emptied, Damage::Mutated,
                                                          Damage::NestedDeep)));

class DamagedSheet : public Journey, public testing::WithParamInterface<const char*> {};

// A downloaded sheet whose frames lie outside its picture is set aside in one warning at the start, rather than
// warned of frame by frame at every start.
TEST_P(DamagedSheet, WithFramesOutsideItsPictureIsSetAsideAtTheStart) {
  const std::string name = "button_05.plist";
  const auto shipped = engine::files::readPath(contentDir() / "plist" / name);
  ASSERT_TRUE(shipped);
  std::string sheet = *shipped;
  for (std::size_t at = sheet.find("<string>{{"); at != std::string::npos; at = sheet.find("<string>{{", at + 1)) {
    sheet.replace(at + 8, sheet.find('<', at + 8) - at - 8, GetParam());
  }
  engine::files::writeAtomically(home.path() / "downloads" / name, sheet);
  engine::files::writeAtomically(home.path() / "downloads" / "res.txt", "1,1\nplist/" + name + ",1\n");
  log.allow("the downloaded \"" + name + "\" has the frame");
  launch();
  waitFor<TitleLayer>();
  EXPECT_TRUE(log.saw("the downloaded \"" + name + "\" has the frame"));
  EXPECT_FALSE(log.saw("is malformed"));
  EXPECT_EQ(engine::files::readPath(home.path() / "downloads" / "set-aside" / name), sheet);
  EXPECT_FALSE(std::filesystem::exists(home.path() / "downloads" / name));
}

// Frames out of any picture, and frames below the foot of the shipped picture, which is 556 pixels high.
INSTANTIATE_TEST_SUITE_P(Frames, DamagedSheet, testing::Values("{{-5,3},{100000,2}}", "{{0,600},{64,64}}"));

// Downloaded pictures that state a taller size than the shipped ones and cannot be read are set aside; their sheets,
// whose frames lie below the shipped pictures' feet, are measured against the shipped pictures and set aside too,
// whatever the order in which the folder lists them.
TEST_F(DamagedSheet, IsMeasuredAgainstThePictureThatStaysWhenItsDownloadedPictureIsSetAside) {
  std::string record = "1,1\n";
  std::map<std::string, std::string> written;
  for (const std::string stem : {"button_04", "button_05", "button_06", "avatar_01", "texture_02"}) {
    std::string sheet = fileText(contentDir() / "plist" / (stem + ".plist"));
    // The shipped picture's signature and header, with its height, and nothing behind them.
    std::string picture = fileText(contentDir() / "plist" / (stem + ".png")).substr(0, 33);
    ASSERT_TRUE(!sheet.empty() && picture.size() == 33U) << stem;
    const int height = (static_cast<unsigned char>(picture[22]) << 8) | static_cast<unsigned char>(picture[23]);
    for (std::size_t at = sheet.find("<string>{{"); at != std::string::npos; at = sheet.find("<string>{{", at + 1)) {
      sheet.replace(at + 8, sheet.find('<', at + 8) - at - 8, "{{0," + std::to_string(height + 10) + "},{1,1}}");
    }
    picture[22] = static_cast<char>(picture[22] + 1);
    written[stem + ".png"] = picture;
    written[stem + ".plist"] = sheet;
    record += "plist/" + stem + ".plist,1\nplist/" + stem + ".png,1\n";
    log.allow("the downloaded \"" + stem + ".");
  }
  for (const auto& [name, bytes] : written) engine::files::writeAtomically(home.path() / "downloads" / name, bytes);
  engine::files::writeAtomically(home.path() / "downloads" / "res.txt", record);
  launch();
  waitFor<TitleLayer>();
  for (const auto& [name, bytes] : written) {
    EXPECT_TRUE(fileText(home.path() / "downloads" / "set-aside" / name) == bytes) << name << " is not set aside";
    if (name.ends_with(".plist")) {
      EXPECT_TRUE(log.saw("the downloaded \"" + name + "\" has the frame")) << name;
    }
  }
}

class KilledCheck : public Journey {
 protected:
  std::filesystem::path downloads(const std::filesystem::path& folder) const { return folder / "downloads"; }

  /// The file whose check the marks of the download folder say began last and has not ended, or "".
  std::string fileInCheck(const std::filesystem::path& folder) const {
    const std::string marks = fileText(downloads(folder) / ".checking");
    if (marks.empty() || marks.back() != '\0' || marks.ends_with(std::string(2, '\0'))) return "";
    const std::string written = marks.substr(0, marks.size() - 1);
    return written.substr(written.rfind('\0') + 1);
  }

  /// Runs the phase until its marks name a file in check, then kills it there: that file, or "" if it never came.
  std::string killedInCheck(const std::filesystem::path& folder, const std::string& phase) const {
    const pid_t checking = startTestPhase(folder, phase);
    std::string stopped;
    int status = 0;
    for (int waits = 0; stopped.empty() && waits < 60'000 && waitpid(checking, &status, WNOHANG) == 0; ++waits) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (fileInCheck(folder).empty()) continue;
      // Stopped, the process cannot end the check between the look at its marks and its death.
      kill(checking, SIGSTOP);
      stopped = fileInCheck(folder);
      if (stopped.empty()) kill(checking, SIGCONT);
    }
    kill(checking, SIGKILL);
    waitpid(checking, &status, 0);
    return stopped;
  }

  /// Starts the game again in the folder, which must reach its title and end well.
  static void restart(const std::filesystem::path& folder) {
    int restarted = 0;
    waitpid(startTestPhase(folder, "restart"), &restarted, 0);
    EXPECT_TRUE(WIFEXITED(restarted) && WEXITSTATUS(restarted) == 0) << fileText(folder / "restart.log");
  }
};

// Pictures that take a while to check, so that the process can be stopped in the check of one, and then killed.
TEST_F(KilledCheck, TheFileInCheckIsSetAsideUnreadAtTheNextStartAndTheTitleFollows) {
  constexpr int kPictures = 8;
  constexpr int kPictureSide = 4096;
  if (const auto phase = testPhase()) {
    log.allow("was being checked when the game last ended");
    launch();
    waitFor<TitleLayer>();
    if (*phase == "restart") {
      EXPECT_TRUE(log.saw("was being checked when the game last ended"));
    }
    return;
  }
  const TempDir folder;
  std::filesystem::create_directories(downloads(folder.path()));
  ASSERT_TRUE(engine::Image::filled({kPictureSide, kPictureSide}, {}).savePng(downloads(folder.path()) / "p0.png"));
  const std::string picture = fileText(downloads(folder.path()) / "p0.png");
  for (int index = 1; index < kPictures; ++index) {
    engine::files::writeAtomically(downloads(folder.path()) / ("p" + std::to_string(index) + ".png"), picture);
  }

  const std::string stopped = killedInCheck(folder.path(), "check");
  ASSERT_FALSE(stopped.empty()) << fileText(folder.path() / "check.log");
  restart(folder.path());
  // It alone, whole as it was, and unread: the others were read again and kept.
  EXPECT_EQ(fileText(downloads(folder.path()) / "set-aside" / stopped), picture);
  for (int index = 0; index < kPictures; ++index) {
    const std::string name = "p" + std::to_string(index) + ".png";
    EXPECT_EQ(std::filesystem::exists(downloads(folder.path()) / name), name != stopped) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(downloads(folder.path()) / ".checking"));
}

// A download whose check at its end the process did not survive: the next start sets it aside unread and reaches the
// title, and the same bytes downloaded again are refused unread, so the update cannot end the process at every start.
TEST_F(KilledCheck, ADownloadWhoseCheckDiedIsSetAsideAndItsBytesAreNotCheckedAgain) {
  constexpr int kPictureSide = 8192;
  const updater::Entry entry{.name = "png/p.png"};
  if (const auto phase = testPhase()) {
    if (*phase == "download") {
      downloadFault((home.path() / "downloads" / "p.png.part").string(), entry);
      return;
    }
    log.allow("was being checked when the game last ended");
    launch();
    waitFor<TitleLayer>();
    EXPECT_TRUE(log.saw("the downloaded \"p.png\" was being checked when the game last ended"));
    return;
  }
  const TempDir folder;
  const std::filesystem::path part = downloads(folder.path()) / "p.png.part";
  std::filesystem::create_directories(downloads(folder.path()));
  ASSERT_TRUE(engine::Image::filled({kPictureSide, kPictureSide}, {}).savePng(part));
  const std::string picture = fileText(part);

  ASSERT_EQ(killedInCheck(folder.path(), "download"), "p.png.part") << fileText(folder.path() / "download.log");
  restart(folder.path());
  EXPECT_EQ(fileText(downloads(folder.path()) / "set-aside" / "p.png"), picture);
  EXPECT_FALSE(std::filesystem::exists(part));

  // Fetched again, the same bytes are refused before any check, and other bytes are checked as ever.
  engine::files::writeAtomically(part, picture);
  EXPECT_EQ(downloadFault(part.string(), entry).value_or("accepted"), "is the file set aside before");
  EXPECT_FALSE(std::filesystem::exists(downloads(folder.path()) / ".checking"));
  ASSERT_TRUE(engine::Image::filled({2, 2}, {}).savePng(part));
  EXPECT_FALSE(downloadFault(part.string(), entry));
}

}  // namespace
}  // namespace tolvar::test
