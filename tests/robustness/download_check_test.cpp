// What the start's check of the downloads sets aside, and the player's folder holding FIFOs and links where the game
// keeps its files.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "app/update/download_check.h"
#include "app/update/passed_downloads.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/system/sound.h"
#include "platform/updater_meta.h"
#include "tests/paths.h"
#include "tests/robustness/repeated_sound.h"

namespace tolvar::test {
namespace {

namespace fs = std::filesystem;

std::string shipped(const std::string& name) {
  auto bytes = engine::files::readPath(contentDir() / name);
  EXPECT_TRUE(bytes) << name;
  return bytes.value_or("");
}

std::string withAttributes(int count) {
  std::string text = "<e";
  for (int index = 0; index < count; ++index) text += " a" + std::to_string(index) + "=''";
  return text + "/>";
}

// A start's check of the folder, with the record of the list that it holds.
std::optional<std::size_t> startIn(const fs::path& folder) {
  updater::UpdaterMeta record;
  record.setFileName((folder / "res.txt").string());
  EXPECT_TRUE(record.load());
  return setAsideUnreadableDownloads(folder, record);
}

// The check is as strict as the game and no stricter: every shipped file of the content's folders passes it (the
// files at the top are the pack's own, which the game never looks for among downloads).
TEST(DownloadCheck, PassesEveryShippedFile) {
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(contentDir())) {
    const fs::path relative = fs::relative(entry.path(), contentDir());
    if (!entry.is_regular_file() || relative.parent_path().empty()) continue;
    const auto fault = contentFault(relative.string(), shipped(relative.string()), Pictures::Largest);
    EXPECT_FALSE(fault) << relative << " " << *fault;
    ++checked;
  }
  EXPECT_GT(checked, 300);
}

// The bytes of the sound up to its last page: whole pages that decode, without the mark of
// the stream's end.
std::string withoutLastPage(const std::string& sound) { return sound.substr(0, sound.rfind("OggS")); }

// What the game could not read is set aside at the start, with the record forgetting it, rather than warned of at
// every start; what it reads stays.
TEST(DownloadCheck, SetsAsideWhatTheGameCannotRead) {
  const TempDir folder;
  const std::string bom = "\xEF\xBB\xBF";
  const std::string title = shipped("png/title.jpg");
  const struct {
    const char* name;
    std::string bytes;
    bool setAside;
  } cases[] = {
      {"ItemInfo.ini", "", true},
      {"NickName.ini", bom, true},
      {"Button.ogg", "OggS and no more", true},
      {"StartButton.ogg", shipped("music/StartButton.ogg").substr(0, 100), true},
      {"background_music.ogg", withoutLastPage(shipped("music/background_music.ogg")), true},
      {"title.jpg", title.substr(0, title.size() / 2), true},
      {"crowded.xml", withAttributes(100'000), true},
      {"SkillInfo.ini", shipped("ini/SkillInfo.ini"), false},
      {"HeroAttack.ogg", shipped("music/HeroAttack.ogg"), false},
      {"logo.jpg", shipped("logo/0.jpg"), false},
  };
  std::string listed = "1,1\n";
  for (const auto& [name, bytes, setAside] : cases) {
    engine::files::writeAtomically(folder.path() / name, bytes);
    listed += std::string("x/") + name + ",1\n";
  }
  engine::files::writeAtomically(folder.path() / "res.txt", listed);
  updater::UpdaterMeta record((folder.path() / "res.txt").string());
  record.setSaveFileName((folder.path() / "res.txt").string());
  ASSERT_TRUE(record.load());
  setAsideUnreadableDownloads(folder.path(), record);
  for (const auto& [name, bytes, setAside] : cases) {
    EXPECT_EQ(engine::files::readPath(folder.path() / "set-aside" / name).has_value(), setAside) << name;
    EXPECT_EQ(fs::exists(folder.path() / name), !setAside) << name;
    EXPECT_EQ(record.getEntries().contains(std::string("x/") + name), !setAside) << name;
  }
}

// A sound is checked within a bound of its own: what the mixer can play, and a number of samples that the file does
// not choose. A few kilobytes whose one packet repeats state what they like of rates and channels; past that bound
// they are set aside, and the check's work stays that of a few minutes of sound. Music is streamed and may be long,
// but an effect is decoded whole before it plays: one that lasts longer than an effect may is set aside, or a small
// file would cost hundreds of megabytes and seconds at every load.
TEST(DownloadCheck, SetsAsideASoundThatCostsMoreThanTheGamePlays) {
  constexpr char kMusic[] = "music/fight_music.ogg";
  constexpr char kEffect[] = "music/Repeated.ogg";
  const auto packetsFor = [](long seconds) { return static_cast<int>(seconds * 44'100 / 1'024) + 1; };
  const std::string longEffect = "is an effect longer than " + std::to_string(engine::Sound::kLongestEffectSeconds) +
                                 " s, which the game decodes whole";
  const struct {
    const char* what;
    const char* name;
    RepeatedSound sound;
    std::string fault;
  } cases[] = {
      {"255 channels claiming 4 GHz",
       kEffect,
       {.channels = 255, .statedRate = 4'000'000'000, .packets = 3'000},
       "is a sound of 255 channels, more than the game plays"},
      {"9 channels", kEffect, {.channels = 9, .packets = 100}, "is a sound of 9 channels, more than the game plays"},
      {"a rate of 1 Hz",
       kEffect,
       {.channels = 1, .statedRate = 1, .packets = 100},
       "is a sound at 1 Hz, which the game does not play"},
      {"music longer than the check decodes",
       kMusic,
       {.channels = 2, .packets = static_cast<int>(kCheckedSoundSamples / 2 / RepeatedSound::kFramesPerPacket + 2)},
       "is a sound longer than the start checks"},
      {"eight channels at 48 kHz", kEffect, {.channels = 8, .statedRate = 48'000, .packets = 100}, ""},
      {"twenty minutes of stereo music", kMusic, {.channels = 2, .packets = packetsFor(20L * 60)}, ""},
      {"a stereo effect as long as an effect may be",
       kEffect,
       {.channels = 2, .packets = packetsFor(engine::Sound::kLongestEffectSeconds) - 2},
       ""},
      {"a stereo effect a little longer",
       kEffect,
       {.channels = 2, .packets = packetsFor(engine::Sound::kLongestEffectSeconds) + 2},
       longEffect},
      {"twenty minutes of stereo as an effect", kEffect, {.channels = 2, .packets = packetsFor(20L * 60)}, longEffect},
  };
  for (const auto& [what, name, sound, fault] : cases) {
    const std::string bytes = repeatedSound(sound);
    EXPECT_EQ(contentFault(name, bytes, Pictures::Largest).value_or(""), fault)
        << what << ", " << bytes.size() << " bytes";
  }
}

// A start checks each download once, and sets aside one that changed after it passed, unread, whether its reader
// could tell or not: a sound without its last page, a table cut to a tenth. The game then reads the shipped ones.
// Neither the files' times, which a copy of the folder changes, nor a start that finds nothing changed, reads any
// again.
TEST(DownloadCheck, SetsAsideAFileThatChangedAfterItPassed) {
  const TempDir folder;
  const std::string table = shipped("ini/languageText.ini");
  const std::string sound = shipped("music/background_music.ogg");
  const std::string kept = shipped("ini/SkillInfo.ini");
  engine::files::writeAtomically(folder.path() / "languageText.ini", table);
  engine::files::writeAtomically(folder.path() / "background_music.ogg", sound);
  engine::files::writeAtomically(folder.path() / "SkillInfo.ini", kept);
  const std::string items = shipped("ini/ItemInfo.ini");
  engine::files::writeAtomically(folder.path() / "ItemInfo.ini", items);
  const std::string listed =
      "1,1\nini/ItemInfo.ini,1\nini/SkillInfo.ini,1\nini/languageText.ini,1\nmusic/background_music.ogg,1\n";
  engine::files::writeAtomically(folder.path() / "res.txt", listed);
  const auto start = [&] { return startIn(folder.path()); };
  EXPECT_EQ(start(), 4U);
  EXPECT_FALSE(fs::exists(folder.path() / "set-aside"));
  EXPECT_EQ(fs::status(folder.path() / ".checked").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  for (const auto& file : fs::directory_iterator(folder.path())) {
    fs::last_write_time(file.path(), fs::last_write_time(file.path()) + std::chrono::hours(1));
  }
  EXPECT_EQ(start(), 0U);

  const std::string cutTable = table.substr(0, table.size() / 10);
  const std::string cutSound = withoutLastPage(sound);
  ASSERT_FALSE(contentFault("ini/languageText.ini", cutTable, Pictures::Largest));
  engine::files::writeAtomically(folder.path() / "languageText.ini", cutTable);
  engine::files::writeAtomically(folder.path() / "background_music.ogg", cutSound);
  // One letter changed in place, with the file's time put back.
  const auto written = fs::last_write_time(folder.path() / "ItemInfo.ini");
  {
    std::fstream file(folder.path() / "ItemInfo.ini", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(items.size() / 2));
    file.put(items[items.size() / 2] == 'x' ? 'y' : 'x');
  }
  fs::last_write_time(folder.path() / "ItemInfo.ini", written);
  EXPECT_EQ(start(), 0U);
  EXPECT_TRUE(fs::exists(folder.path() / "set-aside" / "ItemInfo.ini"));
  EXPECT_EQ(engine::files::readPath(folder.path() / "set-aside" / "languageText.ini"), cutTable);
  EXPECT_EQ(engine::files::readPath(folder.path() / "set-aside" / "background_music.ogg"), cutSound);
  EXPECT_EQ(engine::files::readPath(folder.path() / "SkillInfo.ini"), kept);
  EXPECT_EQ(engine::files::readPath(folder.path() / "res.txt"), "1,1\nini/SkillInfo.ini,1\n");

  const std::string contentRoot = engine::files::contentRoot();
  engine::files::setContentRoot(contentDir());
  engine::files::setDownloadRoot(folder.path());
  EXPECT_EQ(engine::files::read("ini/languageText.ini"), table);
  EXPECT_EQ(engine::files::read("music/background_music.ogg"), sound);
  EXPECT_EQ(engine::files::read("ini/SkillInfo.ini"), kept);
  engine::files::setDownloadRoot("");
  engine::files::setContentRoot(contentRoot);
}

// The bytes that this process has read so far, from any file.
std::uintmax_t bytesRead() {
  std::ifstream io("/proc/self/io");
  std::string field;
  std::uintmax_t count = 0;
  while (io >> field >> count && field != "rchar:") {
  }
  return count;
}

constexpr auto kSettle = std::chrono::milliseconds(50);

// A short settle time for the test's length.
struct ShortSettle {
  ShortSettle() : before(setSettleTime(kSettle)) {}
  ~ShortSettle() { setSettleTime(before); }
  ShortSettle(const ShortSettle&) = delete;
  ShortSettle& operator=(const ShortSettle&) = delete;
  std::chrono::milliseconds before;
};

// A start that finds each file as it passed, by the stamp that its folder gives without reading it, reads none of
// their bytes; a change of a file in place, of the same size and with its time put back, still changes its stamp
// and is seen.
TEST(DownloadCheck, AStartThatFindsNothingChangedReadsNoFile) {
  const ShortSettle settle;
  const TempDir folder;
  const std::string table = shipped("ini/SkillInfo.ini");
  engine::files::writeAtomically(folder.path() / "SkillInfo.ini", table);
  // A kind without a reader of its own, taken as it is: only its digest reads it.
  constexpr std::size_t kLarge = std::size_t{8} << 20;
  engine::files::writeAtomically(folder.path() / "large.dat", std::string(kLarge, 'x'));
  engine::files::writeAtomically(folder.path() / "res.txt", "1,1\nini/SkillInfo.ini,1\nlarge.dat,1\n");
  const auto start = [&] { return startIn(folder.path()); };
  std::this_thread::sleep_for(2 * kSettle);
  EXPECT_EQ(start(), 2U);
  const std::uintmax_t before = bytesRead();
  EXPECT_EQ(start(), 0U);
  EXPECT_LT(bytesRead() - before, kLarge / 8);

  const auto written = fs::last_write_time(folder.path() / "SkillInfo.ini");
  {
    std::fstream file(folder.path() / "SkillInfo.ini", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(table.size() / 2));
    file.put(table[table.size() / 2] == 'x' ? 'y' : 'x');
  }
  fs::last_write_time(folder.path() / "SkillInfo.ini", written);
  // Settled, so that its stamp alone tells the change.
  std::this_thread::sleep_for(2 * kSettle);
  EXPECT_EQ(start(), 0U);
  EXPECT_TRUE(fs::exists(folder.path() / "set-aside" / "SkillInfo.ini"));
  EXPECT_TRUE(fs::exists(folder.path() / "large.dat"));
}

// What a download wrote and recorded is not checked again, but a sheet is measured once more against the picture that
// the game takes for it, and a sheet that passed is measured again when a picture comes or goes. Bytes that replace it
// behind the game's back are set aside.
TEST(DownloadCheck, TakesWhatADownloadRecordedAndMeasuresItsSheetsAgain) {
  const TempDir folder;
  engine::files::writeAtomically(folder.path() / "SkillInfo.ini", shipped("ini/SkillInfo.ini"));
  engine::files::writeAtomically(folder.path() / "button_05.plist", shipped("plist/button_05.plist"));
  engine::files::writeAtomically(folder.path() / "res.txt", "1,1\nini/SkillInfo.ini,1\nplist/button_05.plist,1\n");
  for (const char* name : {"SkillInfo.ini", "button_05.plist"}) EXPECT_TRUE(recordDownload(folder.path() / name));
  updater::UpdaterMeta record;
  record.setFileName((folder.path() / "res.txt").string());
  ASSERT_TRUE(record.load());
  EXPECT_EQ(setAsideUnreadableDownloads(folder.path(), record), 1U);
  EXPECT_EQ(setAsideUnreadableDownloads(folder.path(), record), 0U);
  engine::files::writeAtomically(folder.path() / "logo.jpg", shipped("logo/0.jpg"));
  EXPECT_EQ(setAsideUnreadableDownloads(folder.path(), record), 2U);
  fs::remove(folder.path() / "logo.jpg");
  EXPECT_EQ(setAsideUnreadableDownloads(folder.path(), record), 1U);

  engine::files::writeAtomically(folder.path() / "SkillInfo.ini", shipped("ini/ItemInfo.ini"));
  EXPECT_EQ(setAsideUnreadableDownloads(folder.path(), record), 0U);
  EXPECT_TRUE(fs::exists(folder.path() / "set-aside" / "SkillInfo.ini"));
  EXPECT_EQ(engine::files::readPath(folder.path() / "res.txt"), "1,1\nplist/button_05.plist,1\n");
}

// Only bytes that failed their check are refused when they come again. A good file set aside because its bytes
// changed behind the game's back (a start that ended between a download and its record, for one) is fetched again
// and taken, or the update would refuse it at every start.
TEST(DownloadCheck, RefusesAgainOnlyTheBytesThatFailedTheirCheck) {
  const std::string title = shipped("png/title.jpg");
  const struct {
    const char* name;
    std::string passed;
    std::string setAside;
    bool refused;
  } cases[] = {
      {"SkillInfo.ini", shipped("ini/SkillInfo.ini"), shipped("ini/ItemInfo.ini"), false},
      {"title.jpg", "", title.substr(0, title.size() / 2), true},
  };
  for (const auto& [name, passed, setAside, refused] : cases) {
    const TempDir folder;
    const std::string listed = std::string("x/") + name;
    engine::files::writeAtomically(folder.path() / "res.txt", "1,1\n" + listed + ",1\n");
    const auto start = [&] { return startIn(folder.path()); };
    if (!passed.empty()) {
      engine::files::writeAtomically(folder.path() / name, passed);
      start();
    }
    engine::files::writeAtomically(folder.path() / name, setAside);
    start();
    ASSERT_EQ(engine::files::readPath(folder.path() / "set-aside" / name), setAside) << name;
    const fs::path part = folder.path() / (std::string(name) + ".part");
    engine::files::writeAtomically(part, setAside);
    const auto fault = downloadFault(part.string(), {listed, 2, 0});
    EXPECT_EQ(fault == "is the file set aside before", refused) << name << ": " << fault.value_or("taken");
    EXPECT_EQ(fault.has_value(), refused) << name << ": " << fault.value_or("taken");
  }
  // A download whose record cannot be saved says so.
  const TempDir folder;
  fs::create_directory(folder.path() / ".checked");
  engine::files::writeAtomically(folder.path() / "SkillInfo.ini", shipped("ini/SkillInfo.ini"));
  EXPECT_FALSE(recordDownload(folder.path() / "SkillInfo.ini"));
}

// The list's second value of a file is carried along and means nothing to the client: whatever it holds, a download
// is judged by its bytes alone.
TEST(DownloadCheck, ComparesNothingWithTheListsSecondValue) {
  const TempDir folder;
  const std::string table = shipped("ini/SkillInfo.ini");
  const struct {
    const char* bytes;
    bool refused;
  } downloads[] = {{table.c_str(), false}, {"not a table", true}};
  for (const auto& [bytes, refused] : downloads) {
    const fs::path part = folder.path() / "SkillInfo.ini.part";
    engine::files::writeAtomically(part, bytes);
    const auto size = static_cast<std::uint32_t>(std::string_view(bytes).size());
    for (const std::uint32_t second : {0U, size, size + 1, 7U, 0xFFFF'FFFFU}) {
      const auto fault = downloadFault(part.string(), {"ini/SkillInfo.ini", 1, second});
      EXPECT_EQ(fault.has_value(), refused) << second << ": " << fault.value_or("taken");
    }
  }
}

// A listed name, folders dropped, that would take the place of what the check keeps or passes over in the downloads
// folder is refused; any other is a file like the rest.
TEST(DownloadCheck, RefusesAListedNameOfItsOwn) {
  const struct {
    std::string name;
    bool refused;
  } names[] = {
      {"x/.checked", true},
      {".lock", true},
      {"a/b/.checking", true},
      {"res.txt", true},
      {"x/set-aside", true},
      {"ini/a.ini.part", true},
      {"a.ini.damaged", true},
      {"x/res.txt.a1B2c3", true},
      {"x/", true},
      {"x/..", true},
      {".", true},
      {std::string("a\0b", 3), true},
      {"x/res.txt.old", false},
      {"x/.refused", false},
      {"set-aside/a.ini", false},
      {"ini/SkillInfo.ini", false},
      {"res.txt.a1B2c", false},
  };
  for (const auto& [name, refused] : names) EXPECT_EQ(listedNameFault(name).has_value(), refused) << name;
}

// The process's address space bounded a gigabyte above what it holds, for the test's length.
class BoundedMemory {
 public:
  BoundedMemory() {
    getrlimit(RLIMIT_AS, &before_);
    std::ifstream status("/proc/self/statm");
    std::uintmax_t pages = 0;
    status >> pages;
    const rlimit bounded{pages * static_cast<std::uintmax_t>(sysconf(_SC_PAGESIZE)) + (std::uintmax_t{1} << 30),
                         before_.rlim_max};
    setrlimit(RLIMIT_AS, &bounded);
  }
  ~BoundedMemory() { setrlimit(RLIMIT_AS, &before_); }
  BoundedMemory(const BoundedMemory&) = delete;
  BoundedMemory& operator=(const BoundedMemory&) = delete;

 private:
  rlimit before_{};
};

// A file far larger than any download (6 GB that take no room on the disk) is set aside unread, by its size alone, at
// the start and at a download's end alike: reading it whole would take as much memory as it holds.
TEST(DownloadCheck, SetsAsideUnreadAFileFarLargerThanAnyDownload) {
  const TempDir folder;
  constexpr std::uintmax_t kHuge = std::uintmax_t{6} << 30;
  for (const char* name : {"huge.txt", "huge.png.part"}) {
    engine::files::writeAtomically(folder.path() / name, "");
    fs::resize_file(folder.path() / name, kHuge);
  }
  engine::files::writeAtomically(folder.path() / "res.txt", "1,1\ntxt/huge.txt,1\n");
  updater::UpdaterMeta record;
  record.setFileName((folder.path() / "res.txt").string());
  ASSERT_TRUE(record.load());
  std::optional<std::string> fault;
  {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // The sanitizers reserve far more than that.
    const BoundedMemory bounded;
#endif
    EXPECT_NO_THROW(setAsideUnreadableDownloads(folder.path(), record));
    EXPECT_NO_THROW(fault = downloadFault((folder.path() / "huge.png.part").string(), {.name = "png/huge.png"}));
  }
  std::error_code error;
  EXPECT_EQ(fs::file_size(folder.path() / "set-aside" / "huge.txt", error), kHuge) << error.message();
  EXPECT_FALSE(record.getEntries().contains("txt/huge.txt"));
  EXPECT_THAT(fault.value_or("taken"), testing::StartsWith("is larger than"));
}

// What a write in one step leaves when the process ends in it, beside the record of the list and the record of what
// passed, is the check's own and no download: it is neither checked, recorded as passed nor set aside, but removed,
// or every killed write would keep a copy of a record for good. A copy of the list's record that is being written
// now, by the update of another start, stays for its write to end.
TEST(DownloadCheck, RemovesWhatAKilledWriteOfItsRecordsLeft) {
  const TempDir folder;
  engine::files::writeAtomically(folder.path() / "SkillInfo.ini", shipped("ini/SkillInfo.ini"));
  engine::files::writeAtomically(folder.path() / "res.txt", "1,1\nini/SkillInfo.ini,1\n");
  const char* const leftovers[] = {"res.txt.a1B2c3", ".checked.Zz09Xy"};
  for (const char* name : leftovers) {
    engine::files::writeAtomically(folder.path() / name, "1,1\nini/Ski");
    fs::last_write_time(folder.path() / name, fs::last_write_time(folder.path() / name) - std::chrono::hours(1));
  }
  const fs::path writing = folder.path() / "res.txt.Q7w8E9";
  engine::files::writeAtomically(writing, "1,1\nini/Ski");
  updater::UpdaterMeta record;
  record.setFileName((folder.path() / "res.txt").string());
  ASSERT_TRUE(record.load());
  EXPECT_EQ(setAsideUnreadableDownloads(folder.path(), record), 1U);
  const std::string passed = engine::files::readPath(folder.path() / ".checked").value_or("");
  for (const char* name : leftovers) {
    EXPECT_EQ(passed.find(name), std::string::npos) << name;
    EXPECT_FALSE(fs::exists(folder.path() / name)) << name;
  }
  EXPECT_TRUE(fs::exists(writing));
  EXPECT_EQ(passed.find(writing.filename().string()), std::string::npos);
  EXPECT_FALSE(fs::exists(folder.path() / "set-aside"));
}

// A record of what passed that cannot be read is taken as empty: every file is checked again, and the record is
// written afresh.
TEST(DownloadCheck, ARecordThatCannotBeReadIsTakenAsEmpty) {
  const std::string heading = "tolvar passed downloads 2\n";
  const std::string line = "5 " + std::string(64, 'a') + " s - SkillInfo.ini\n";
  const struct {
    const char* what;
    std::string text;
    std::uintmax_t size = 0;
  } cases[] = {
      {"cut short", heading + line.substr(0, 30)},
      {"garbled", heading + std::string(1'000, '\xFF') + "\n"},
      {"of another form", "tolvar passed downloads 1\n5 " + std::string(64, 'a') + " s SkillInfo.ini\n"},
      {"with a long number", heading + std::string(40, '9') + line.substr(1)},
      {"with a name of a folder", heading + "5 " + std::string(64, 'a') + " s - ../x.ini\n"},
      {"without a stamp", heading + "5 " + std::string(64, 'a') + " s  SkillInfo.ini\n"},
      {"of a gigabyte", heading, std::uintmax_t{1} << 30},
  };
  for (const auto& [what, text, size] : cases) {
    const TempDir folder;
    engine::files::writeAtomically(folder.path() / "SkillInfo.ini", shipped("ini/SkillInfo.ini"));
    engine::files::writeAtomically(folder.path() / ".checked", text);
    if (size != 0) fs::resize_file(folder.path() / ".checked", size);
    updater::UpdaterMeta record;
    EXPECT_EQ(setAsideUnreadableDownloads(folder.path(), record), 1U) << what;
    EXPECT_EQ(setAsideUnreadableDownloads(folder.path(), record), 0U) << what;
    EXPECT_TRUE(fs::exists(folder.path() / "SkillInfo.ini")) << what;
    EXPECT_LT(fs::file_size(folder.path() / ".checked"), 200U) << what;
  }
}

class PlayerFolder : public testing::Test {
 protected:
  void SetUp() override { engine::files::setWritablePath(home.path()); }

  fs::path downloads() const {
    fs::create_directories(home.path() / "downloads");
    return home.path() / "downloads";
  }

  TempDir home, elsewhere;
};

constexpr auto kPromptly = std::chrono::seconds(5);

// Runs the work, which must return promptly although FIFOs lie in its way. Should it wait on one, the FIFOs are
// opened at both ends, which lets it go on.
void expectPrompt(const std::string& what, const std::function<void()>& work, const std::vector<fs::path>& fifos) {
  for (const fs::path& fifo : fifos) ASSERT_EQ(mkfifo(fifo.c_str(), S_IRUSR | S_IWUSR), 0) << fifo;
  std::packaged_task<void()> task(work);
  auto done = task.get_future();
  std::thread worker(std::move(task));
  const bool prompt = done.wait_for(kPromptly) == std::future_status::ready;
  EXPECT_TRUE(prompt) << what << " waits on a FIFO";
  std::vector<int> ends;
  if (!prompt) {
    for (const fs::path& fifo : fifos) ends.push_back(open(fifo.c_str(), O_RDWR | O_NONBLOCK));
  }
  worker.join();
  for (const int end : ends) close(end);
}

// Two starts at once check the folder one after the other: the second never takes the file that the first is checking
// for one whose check the process did not survive.
TEST(DownloadCheck, TwoChecksOfOneFolderTakeTurns) {
  const TempDir folder;
  // Some four minutes of stereo, which take the check a while.
  const std::string sound = repeatedSound({.channels = 2, .packets = 11'000});
  engine::files::writeAtomically(folder.path() / "fight_music.ogg", sound);
  engine::files::writeAtomically(folder.path() / "res.txt", "1,1\nmusic/fight_music.ogg,1\n");
  const auto start = [&] { return startIn(folder.path()); };
  auto first = std::async(std::launch::async, start);
  const auto giveUp = std::chrono::steady_clock::now() + kPromptly;
  while (engine::files::readPath(folder.path() / ".checking").value_or("").empty() &&
         std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::yield();
  }
  auto second = std::async(std::launch::async, start);
  EXPECT_EQ(first.get().value_or(0) + second.get().value_or(0), 1U);
  EXPECT_TRUE(engine::files::readPath(folder.path() / "fight_music.ogg") == sound) << "the sound is not in its place";
  EXPECT_FALSE(fs::exists(folder.path() / "set-aside"));
  EXPECT_EQ(engine::files::readPath(folder.path() / "res.txt"), "1,1\nmusic/fight_music.ogg,1\n");
}

// The folder's lock held elsewhere for good holds no check up past the time that it is waited for: the start's check
// reads and changes nothing, a download that it cannot check is refused and not recorded, and whether the downloads
// may be used all the same is told from what passed, with no lock. Should a check wait for good, the lock is let go
// once the test has seen it wait, to tell the fault.
TEST(DownloadCheck, ALockHeldElsewhereHoldsNothingUpForLong) {
  const ShortSettle settle;
  const auto wait = setLockWait(std::chrono::milliseconds(200));
  const TempDir folder;
  engine::files::writeAtomically(folder.path() / "SkillInfo.ini", shipped("ini/SkillInfo.ini"));
  engine::files::writeAtomically(folder.path() / "res.txt", "1,1\nini/SkillInfo.ini,1\nini/ItemInfo.ini,1\n");
  std::this_thread::sleep_for(2 * kSettle);
  EXPECT_EQ(startIn(folder.path()), 1U);
  EXPECT_TRUE(everyDownloadPassed(folder.path()));

  engine::files::writeAtomically(folder.path() / "ItemInfo.ini", "");
  const fs::path part = folder.path() / "a.ini.part";
  engine::files::writeAtomically(part, shipped("ini/SkillInfo.ini"));
  int lock = open((folder.path() / ".lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  std::optional<std::size_t> checked;
  std::optional<std::string> fault;
  bool recorded = true;
  auto work = std::async(std::launch::async, [&] {
    checked = startIn(folder.path());
    fault = downloadFault(part.string(), {.name = "ini/a.ini"});
    recorded = recordDownload(folder.path() / "SkillInfo.ini");
  });
  const bool prompt = work.wait_for(kPromptly) == std::future_status::ready;
  if (!prompt) close(std::exchange(lock, -1));
  work.get();
  EXPECT_TRUE(prompt) << "a check waits for the lock for good";
  EXPECT_FALSE(checked);
  EXPECT_TRUE(fs::exists(folder.path() / "ItemInfo.ini"));
  EXPECT_FALSE(fs::exists(folder.path() / "set-aside"));
  EXPECT_THAT(fault.value_or("taken"), testing::StartsWith("cannot be checked: another check holds"));
  EXPECT_FALSE(recorded);
  EXPECT_FALSE(everyDownloadPassed(folder.path()));
  fs::remove(folder.path() / "ItemInfo.ini");
  EXPECT_TRUE(everyDownloadPassed(folder.path()));
  if (lock >= 0) close(lock);
  setLockWait(wait);
}

TEST_F(PlayerFolder, AFifoWhereAFileIsExpectedHoldsNothingUp) {
  updater::UpdaterMeta record;
  expectPrompt("the start's check", [&] { setAsideUnreadableDownloads(downloads(), record); },
               {downloads() / ".checking"});
  expectPrompt("the record's reading", [&] { EXPECT_FALSE(updater::UpdaterMeta(downloads() / "res.txt").load()); },
               {downloads() / "res.txt"});
  expectPrompt("a preference's reading", [&] { EXPECT_FALSE(engine::files::readPath(home.path() / "prefs.txt")); },
               {home.path() / "prefs.txt"});
  expectPrompt("the log of exchanges", [&] { EXPECT_FALSE(engine::files::appendTo(home.path() / "log", "x")); },
               {home.path() / "log"});
  engine::files::writeAtomically(downloads() / "a.ini.part", "");
  expectPrompt("a download's check",
               [&] { EXPECT_TRUE(downloadFault(downloads() / "a.ini.part", {.name = "ini/a.ini"})); },
               {downloads() / ".checking"});
}

// Links that the player's folder holds where the game keeps its files lead nowhere outside it: nothing is read,
// written, moved or changed there.
TEST_F(PlayerFolder, ALinkOutOfItIsNeverFollowed) {
  const fs::path outside = elsewhere.path() / "folder";
  fs::create_directories(outside);
  fs::permissions(outside, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  const fs::path secret = elsewhere.path() / "secret";
  engine::files::writeAtomically(secret, "outside");

  fs::create_directory_symlink(outside, downloads() / "set-aside");
  engine::files::writeAtomically(downloads() / "ItemInfo.ini", "");
  fs::create_symlink(secret, downloads() / "Button.ogg");
  updater::UpdaterMeta record;
  setAsideUnreadableDownloads(downloads(), record);
  EXPECT_EQ(fs::status(outside).permissions(), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(fs::is_empty(outside));
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(downloads() / "set-aside")));
  EXPECT_TRUE(fs::exists(downloads() / "set-aside" / "ItemInfo.ini"));

  fs::create_symlink(secret, home.path() / "res.txt");
  fs::create_symlink(home.path() / "downloads" / "set-aside" / "ItemInfo.ini", home.path() / "within");
  EXPECT_FALSE(engine::files::readPath(home.path() / "res.txt"));
  EXPECT_EQ(engine::files::readPath(home.path() / "within"), "") << "a link within the folder is followed";
  fs::create_symlink(secret, downloads() / "a.part");
  const int file = engine::files::createAnew(downloads() / "a.part");
  EXPECT_GE(file, 0);
  close(file);
  EXPECT_FALSE(engine::files::appendTo(home.path() / "res.txt", "x"));
  fs::create_directory_symlink(outside, home.path() / "linked");
  EXPECT_FALSE(engine::files::writeAtomically(home.path() / "linked" / "prefs.txt", "x"));
  EXPECT_EQ(engine::files::readPath(secret), "outside");
  EXPECT_TRUE(fs::is_empty(outside));
}

// A downloads folder that is itself a link out of the player's folder is neither checked nor searched: nothing there
// is listed, moved, made or changed, the game's own file is used in place of the one there, and this is said once.
TEST_F(PlayerFolder, ADownloadsFolderLinkedOutOfItIsNeverUsed) {
  constexpr auto kOpen = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read;
  const fs::path outside = elsewhere.path() / "folder";
  fs::create_directories(outside);
  fs::permissions(outside, kOpen);
  engine::files::writeAtomically(outside / "ItemInfo.ini", "");
  fs::permissions(outside / "ItemInfo.ini", kOpen);
  engine::files::writeAtomically(outside / ".checking", std::string("ItemInfo.ini") + '\0');
  fs::create_directory_symlink(outside, home.path() / "downloads");

  const TempDir baked;
  engine::files::writeAtomically(baked.path() / "ini" / "ItemInfo.ini", "baked");
  const std::string contentRoot = engine::files::contentRoot();
  const std::string resources = engine::files::resourceDirectory();
  engine::files::setContentRoot(baked.path());
  engine::files::setResourceDirectory("");
  engine::files::setDownloadRoot(home.path() / "downloads");
  int warnings = 0;
  engine::setLogSink([&](engine::LogPriority, std::string_view, std::string_view message) {
    warnings += message.find("leads out of the player's folder") != std::string_view::npos;
  });

  const auto found = engine::files::find("ini/ItemInfo.ini");
  const auto read = engine::files::read("ini/ItemInfo.ini");
  updater::UpdaterMeta record;
  setAsideUnreadableDownloads(home.path() / "downloads", record);
  engine::setLogSink(nullptr);
  engine::files::setDownloadRoot("");
  engine::files::setContentRoot(contentRoot);
  engine::files::setResourceDirectory(resources);

  EXPECT_EQ(found, (baked.path() / "ini" / "ItemInfo.ini").string());
  EXPECT_EQ(read, "baked");
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(engine::files::readPath(outside / "ItemInfo.ini"), "");
  EXPECT_TRUE(fs::exists(outside / ".checking"));
  EXPECT_FALSE(fs::exists(outside / "set-aside"));
  EXPECT_EQ(fs::status(outside).permissions(), kOpen);
  EXPECT_EQ(fs::status(outside / "ItemInfo.ini").permissions(), kOpen);
}

}  // namespace
}  // namespace tolvar::test
