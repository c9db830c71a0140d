/*
 * Follows an update from its encoded list to the saved record. Base64 text becomes list bytes,
 * Updater compares them with the local entries and yields actions, and UpdaterMeta applies an
 * action to its entries and rewrites its file. The list tests work in memory, while the record
 * tests each use a temporary folder.
 */
#include "platform/update_list.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "engine/base/files.h"
#include "platform/base64.h"
#include "platform/updater_meta.h"
#include "tests/paths.h"

namespace updater {
namespace {

using engine::files::readPath;

// "ini/a.ini" at version 2 and "b.png" at version 1.
constexpr const char* kList = "S1ZPRkxTVAEAAAAJaW5pL2EuaW5pAgAAAAAAAAAFYi5wbmcBAAAAAAAAAA==";

/// The actions as "action name value1;", or "refused".
std::string actionsOf(const std::string& bytes, const Entries& local = {}) {
  std::istringstream stream(bytes);
  Updater updater;
  if (!updater.run(stream, local)) return "refused";
  std::string text;
  for (const ActionEntry& entry : updater.getActions()) {
    text +=
        std::to_string(static_cast<int>(entry.action)) + " " + entry.name + " " + std::to_string(entry.value1) + ";";
  }
  return text;
}

TEST(UpdateList, Base64KeepsPaddingAsZeroBytes) {
  EXPECT_EQ(base64Encode("\xFF\xFE\xFDz"), "//79eg==");
  // Four real bytes and one zero for each "=" make six; the incomplete group "QU" after the
  // padding adds nothing. Below, characters outside the alphabet count as "A", which is zero.
  EXPECT_EQ(base64Decode_E("//79eg==QU"), std::string("\xFF\xFE\xFDz\0\0", 6));
  EXPECT_EQ(base64Decode_E("Q\n!C"), base64Decode_E("QAAC"));
}

TEST(UpdateList, ListsNewAndChangedFilesThenForgottenOnes) {
  const std::string list = base64Decode_E(kList);
  EXPECT_EQ(actionsOf(list), "0 b.png 1;0 ini/a.ini 2;");
  const Entries local = {{"a.old", {"a.old", 7}}, {"b.png", {"b.png", 1, 99}}, {"ini/a.ini", {"ini/a.ini", 1}}};
  // The local b.png has the listed version and differs only in its second value, so no action
  // names it.
  EXPECT_EQ(actionsOf(list, local), "2 ini/a.ini 2;1 a.old 7;");
  EXPECT_EQ(actionsOf(list.substr(0, 9), local), "1 a.old 7;1 b.png 1;1 ini/a.ini 1;");
  // An entry is a length byte, the name and a version, low byte first. Here 11 bytes of header, 1
  // of length, 9 of name and 1 of version make 22, enough to read 2. At 15 the name ends after
  // "ini" and the version reads as 0.
  EXPECT_EQ(actionsOf(list.substr(0, 22)), "0 ini/a.ini 2;");
  EXPECT_EQ(actionsOf(list.substr(0, 15)), "0 ini 0;");
  const std::string longest(255, 'n');
  EXPECT_EQ(actionsOf(list.substr(0, 11) + "\xFF" + longest + "\xFF\xFF\xFF\xFF"), "0 " + longest + " 4294967295;");
  for (const std::string& bad : {std::string(), list.substr(0, 8), "X" + list.substr(1)}) {
    EXPECT_EQ(actionsOf(bad, local), "refused");
  }
}

TEST(UpdateList, OnlyTheHeaderDecidesWhetherMutatedBytesAreRefused) {
  const std::string list = base64Decode_E(kList);
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    // At least one byte is kept, since the remainder by bytes.size() below needs a size above
    // zero.
    std::string bytes = list.substr(0, 1 + random() % list.size());
    for (int i = 0; i < 2; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
    ASSERT_EQ(actionsOf(bytes) != "refused", bytes.size() >= 9 && bytes.starts_with("KVOFLST"));
  }
}

TEST(UpdateRecord, IsRewrittenAfterEachActionAndReportsAFailedSave) {
  const tolvar::test::TempDir folder;
  const std::string path = folder.path() / "res.txt";
  UpdaterMeta record;
  record.setFileName(path);
  EXPECT_FALSE(record.load());
  EXPECT_EQ(record.getVersion(), "0");

  // A version is the digits that begin the text after the comma: none, a sign or a space first, reads as 0.
  engine::files::writeAtomically(path, "12,x\na/b.png,17x\nno comma\ngone,3\nminus,-5\nspaced, 7");
  ASSERT_TRUE(record.load());
  EXPECT_TRUE(record.action({{"gone"}, Action::Forget}));
  EXPECT_TRUE(record.action({{"new", 4'000'000'000}, Action::DownloadNew}));
  EXPECT_EQ(readPath(path), "12,x\na/b.png,17\nminus,0\nnew,4000000000\nspaced,0\n");

  // The path runs through a regular file, so the save must fail. The entry is still gone from
  // memory afterwards: a failed save does not undo the action.
  record.setSaveFileName(path + "/below a file");
  EXPECT_FALSE(record.action({{"new"}, Action::Forget}));
  EXPECT_FALSE(record.getEntries().contains("new"));

  // The overlong line ends the reading: the entry before it stays, and the one after it is never
  // reached.
  engine::files::writeAtomically(path, "1,1\nkept,1\n" + std::string(1024, ',') + "\nlost,1\n");
  UpdaterMeta overlong(path);
  EXPECT_FALSE(overlong.load());
  EXPECT_THAT(overlong.getEntries(), testing::ElementsAre(testing::Key("kept")));
}

// A record past its bound is kept aside unread, as a missing one, and the next action saves a new one.
TEST(UpdateRecord, PastItsBoundIsKeptAsideAndSavedAnew) {
  const tolvar::test::TempDir folder;
  const std::string path = folder.path() / "res.txt";
  engine::files::writeAtomically(path, "12,1\nold,1\n");
  // Growing the file leaves its valid first lines in place, so finding no entries below shows that
  // not even those were taken.
  std::filesystem::resize_file(path, UpdaterMeta::kLargestRecord + 1);
  UpdaterMeta record(path);
  record.setSaveFileName(path);
  EXPECT_FALSE(record.load());
  EXPECT_THAT(record.getEntries(), testing::IsEmpty());
  EXPECT_EQ(std::filesystem::file_size(path + engine::files::kDamagedSuffix), UpdaterMeta::kLargestRecord + 1);
  EXPECT_TRUE(record.action({{"new", 4}, Action::DownloadNew}));
  UpdaterMeta again(path);
  ASSERT_TRUE(again.load());
  EXPECT_THAT(again.getEntries(), testing::ElementsAre(testing::Key("new")));
}

}  // namespace
}  // namespace updater
