/*
 * Checks the ini parser on exact bytes, its typed getters on well-formed and broken values, the
 * rewriting of single values on disk, and the cache that shares parsed files. The parser tests
 * feed text to initWithCString and compare a flattened dump of the sections. The cache tests write
 * files into a temporary content root and drive background loads by ticking the scheduler
 * themselves.
 */
#include "platform/ini_file.h"

#include <gmock/gmock.h>

#include <random>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/scheduler.h"
#include "platform/ini_file_cache.h"
#include "tests/paths.h"

namespace kvo {
namespace {

using engine::Point;
using testing::ElementsAre;

// The UTF-8 byte order mark. Data without it is refused, so accepted texts here begin with it.
const std::string kMark = "\xEF\xBB\xBF";

const std::string kTyped =
    kMark +
    "; comment\r\n[t]\r\nints=3, 4,,5x\r\nreal= 2.5e1f\r\ntexts=\"a\",\"b c\",\"open\r\n"
    "points=x{1,2}y,{3,4}\r\nrects={{1,2},{3,4}}}\r\nimage=\"a.png,{5,6}\"\r\nbare=a.png,{5,6}\r\n";

// Drops the result of initWithCString, so use it only with text that is known to be accepted.
KVOIniFile parsed(const std::string& bytes) {
  KVOIniFile file;
  file.initWithCString(bytes.data(), bytes.size());
  return file;
}

// Flattens a file in the order its own lists give, for example "[a]<x|1>[empty]", so one
// comparison covers order, keys and values.
std::string contentsOf(const KVOIniFile& file) {
  std::string text;
  for (const std::string& section : file.getSectionList()) {
    text += "[" + section + "]";
    for (const std::string& key : file.getKeyList(section))
      text += "<" + key + "|" + file.getString(section, key) + ">";
  }
  return text;
}

// Only \r\n ends a line. A key runs up to the next equals sign even across lines, so "no
// equals\r\nx=1" has the key "no equals\r\nx", while a tail without an equals sign is dropped. A
// repeated section replaces the earlier one, a repeated key keeps its last value, and sections
// come sorted as text, [10] before [9]. A character cut off by the end of the data is accepted.
TEST(IniFile, ReadsTheStrictFormatByteForByte) {
  const std::pair<std::string, std::string> kCases[] = {
      {"", ""},
      {"[a]\r\n  x = 5;\"=\r\n", "[a]<x | 5;\"=>"},
      {"[b]\r\nk=1\r\nk=2\r\n;k=3\r\n\r\n[10]\r\n[9]\r\nlast=z", "[10][9]<last|z>[b]<k|2>"},
      {"[a]\r\nx=1\r\n[a]\r\ny=2\r\n", "[a]<y|2>"},
      {"[a]\r\nx=1\r\n[empty]\r\n", "[a]<x|1>[empty]"},
      {"[a]\r\nno equals\r\nx=1\r\ntail", "[a]<no equals\r\nx|1>"},
      {"[a]\nx=1\ny=2\n", "[a]<\nx|1\ny=2\n>"},
      {"[a]\r\nx=\xE4\xB8", "[a]<x|\xE4\xB8>"},
  };
  for (const auto& [text, expected] : kCases) {
    KVOIniFile file;
    const std::string bytes = kMark + text;
    EXPECT_TRUE(file.initWithCString(bytes.data(), bytes.size())) << text;
    EXPECT_EQ(contentsOf(file), expected);
  }
}

TEST(IniFile, RefusedDataLeavesNoSections) {
  for (const std::string& bytes : {std::string(), std::string("[a]\r\nx=1"), kMark + " [a]", kMark + "\n[a]",
                                   kMark + "[a]\r\nx=\x80", kMark + "[a]\r\nx=\xE4zzz", kMark + "[a]\r\nx=\xF8"}) {
    // Starts from a loaded file, so a refusal must also clear what an earlier load left behind.
    KVOIniFile file = parsed(kTyped);
    EXPECT_FALSE(file.initWithCString(bytes.data(), bytes.size())) << bytes;
    EXPECT_EQ(contentsOf(file), "");
  }
}

TEST(IniFile, ConvertsValuesAndLists) {
  const KVOIniFile file = parsed(kTyped);
  // "3, 4,,5x" is split at its commas: the empty item reads as 0 and the x after the 5 is ignored.
  // A missing key gives a single 0, not an empty list.
  EXPECT_THAT(file.getIntList("t", "ints"), ElementsAre(3, 4, 0, 5));
  EXPECT_THAT(file.getIntList("t", "missing"), ElementsAre(0));
  EXPECT_EQ(file.getIntByIndex("t", "ints", 3), 5);
  EXPECT_EQ(file.getIntByIndex("t", "ints", 4), 0);
  EXPECT_EQ(file.getFloat("t", "real"), 25);
  // The third text has no closing quote and is left out.
  EXPECT_THAT(file.getStringList("t", "texts"), ElementsAre("a", "b c"));
  EXPECT_THAT(file.getPointList("t", "points"), ElementsAre(Point(1, 2), Point(3, 4)));
  // The surplus closing brace yields a second, empty rectangle.
  EXPECT_THAT(file.getRectList("t", "rects"), ElementsAre(engine::Rect(1, 2, 3, 4), engine::Rect()));

  std::string name;
  Point point;
  // Without quotes the value is refused and the name is left as it was.
  EXPECT_FALSE(file.getImageInfo("t", "bare", name, point));
  EXPECT_EQ(name, "");
  EXPECT_TRUE(file.getImageInfo("t", "image", name, point));
  EXPECT_EQ(name, "a.png");
  EXPECT_EQ(point, Point(5, 6));
}

TEST(IniFile, SurvivesMutatedAndCutOffData) {
  constexpr std::string_view kBytes = "[]=;\r\n\",{} \xE4\x80";
  // The fixed seed repeats the same 2000 inputs on each run, so a failure can be reproduced.
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    // Keeps at least one byte, since the replacements below take a remainder by the text's size.
    std::string text = kTyped.substr(0, 1 + random() % kTyped.size());
    for (int i = 0; i < 3; ++i) text[random() % text.size()] = kBytes[random() % kBytes.size()];
    // No terminator behind the data, so that the sanitizers see a read past its end.
    const std::vector<char> bytes(text.begin(), text.end());
    KVOIniFile file;
    ASSERT_TRUE(file.initWithCString(bytes.data(), bytes.size()) || file.getSectionList().empty());
    for (const std::string& key : file.getKeyList("t")) {
      std::string name;
      Point point;
      file.getImageInfo("t", key, name, point);
      file.getRectList("t", key);
      file.getStringList("t", key);
      ASSERT_FALSE(file.getDoubleList("t", key).empty());
    }
  }
}

TEST(IniFile, SetStringKeepsTheFileReadable) {
  const tolvar::test::TempDir folder;
  const std::string path = folder.path() / "a.ini";
  engine::files::writeAtomically(path, kMark + "[a]\r\nx=a long value\r\ny=2\r\n\r\n[b]\r\nz=3\r\n");
  EXPECT_TRUE(KVOIniFile::setString(path, "a", "x", "1"));
  EXPECT_TRUE(KVOIniFile::setString(path, "a", "z", "new"));
  EXPECT_FALSE(KVOIniFile::setString(path, "b", "absent", "4"));
  EXPECT_FALSE(KVOIniFile::setString(path, "absent", "z", "4"));
  // The long value shrinks in place, and the new key z lands after y, before the blank line that
  // ends its section. The calls that answered false, for a new key in the last section and for an
  // unknown section, changed nothing.
  EXPECT_EQ(engine::files::readPath(path), kMark + "[a]\r\nx=1\r\ny=2\r\nz=new\r\n\r\n[b]\r\nz=3\r\n");
}

class IniFileCache : public testing::Test {
 protected:
  struct Receiver : engine::Object {
    void loaded(KVOIniFile* file) { files.push_back(file); }
    std::vector<KVOIniFile*> files;
  };

  void SetUp() override { engine::files::setContentRoot(folder_.path()); }
  void write(const std::string& name, const std::string& value) {
    engine::files::writeAtomically(folder_.path() / name, kMark + "[s]\r\nk=" + value);
  }

  tolvar::test::TempDir folder_;
  KVOIniFileCache cache_;
};

TEST_F(IniFileCache, ReadsEachFileOnceEvenAMissingOne) {
  write("a.ini", "1");
  EXPECT_EQ(cache_.getInt("a.ini", "s", "k"), 1);
  EXPECT_EQ(cache_.getString("late.ini", "s", "k"), "");
  write("a.ini", "2");
  write("late.ini", "2");
  // The full path and the name relative to the content root reach the same entry, so the old value
  // 1 is still answered after the rewrite.
  EXPECT_EQ(cache_.getInt(folder_.path() / "a.ini", "s", "k"), 1);
  EXPECT_EQ(cache_.getString("late.ini", "s", "k"), "");
}

TEST_F(IniFileCache, BackgroundLoadsCompleteInOrderOneAFrameAndAlwaysReleaseTheTarget) {
  write("a.ini", "1");
  write("b.ini", "2");
  Receiver receiver;
  for (const char* name : {"a.ini", "b.ini", "missing.ini"}) cache_.addFileAsync(name, {&receiver, &Receiver::loaded});
  // Asks for b.ini directly while its background load may still be pending; the load must later
  // deliver this same object.
  KVOIniFile* cachedMeanwhile = cache_.getIniFileByPath("b.ini");
  // One reference is the receiver's own and each of the three pending loads holds another.
  EXPECT_EQ(receiver.retainCount(), 4);

  while (receiver.retainCount() > 1) {
    const int before = receiver.retainCount();
    engine::Scheduler::shared().tick(0);
    // At most one load may complete in a tick, so the count falls by no more than 1.
    ASSERT_GE(receiver.retainCount(), before - 1);
    std::this_thread::yield();
  }
  // Only two files arrive: the missing one releases the receiver without calling it.
  EXPECT_THAT(receiver.files, ElementsAre(cache_.addFile("a.ini"), cachedMeanwhile));
  EXPECT_EQ(receiver.files[0]->getInt("s", "k"), 1);

  cache_.addFileAsync("a.ini", {&receiver, &Receiver::loaded});
  // A file already in the cache is delivered inside addFileAsync, with no tick in between.
  EXPECT_EQ(receiver.files.size(), 3u);
}

}  // namespace
}  // namespace kvo
