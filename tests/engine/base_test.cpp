/*
 * Checks the engine's base layer: the ordered dictionary, scheduler, notification center, geometry
 * parsing and file lookup. Probe stands in for an engine object, running a settable action when
 * updated or notified and recording the times a timer hands it. The scheduler and center are
 * reached through shared(), while the file tests work in temporary directories of their own.
 * Several tests change a collection while it is being walked, which is where order and lifetime
 * matter most.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/boxed.h"
#include "engine/base/dictionary.h"
#include "engine/base/files.h"
#include "engine/base/geometry.h"
#include "engine/base/notification_center.h"
#include "engine/base/scheduler.h"
#include "tests/paths.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Probe : Object {
  void update(float) override { act(); }
  void fire(float elapsed) { firings.push_back(elapsed); }
  void hear() { act(); }

  Callback<> act;
  std::vector<float> firings;
};

TEST(Dictionary, KeepsInsertionOrderThroughRemovalsAndResets) {
  Dictionary dictionary;
  for (const int key : {30, 10, 40, 20}) dictionary.set(key, makeRetained<Integer>(key));
  dictionary.remove(10);
  // The dictionary holds the sole reference to this value, so it must survive the removal of its
  // old entry. Setting a present key moves it to the end: 30, 40, 20 becomes 40, 20, 30.
  dictionary.set(30, dictionary.get(30));
  EXPECT_THAT(dictionary.keys(), ElementsAre(40, 20, 30));
  EXPECT_EQ(dictionary.get<Integer>(30)->getValue(), 30);
  // A typed get of a value of another type gives null, not a miscast pointer.
  EXPECT_EQ(dictionary.get<Text>(30), nullptr);
}

TEST(Scheduler, RunsUpdatesInOrderAndLateComersInTheNextPass) {
  auto& scheduler = Scheduler::shared();
  std::string trace;
  auto a = makeRetained<Probe>(), b = makeRetained<Probe>(), c = makeRetained<Probe>(), d = makeRetained<Probe>();
  // Being scheduled during a pass, d waits for the next one. Dropping b here takes it out before
  // its turn, so no b appears in the trace.
  a->act = [&] {
    trace += 'a';
    scheduler.scheduleUpdate(d);
    b.reset();
  };
  b->act = [&] { trace += 'b'; };
  c->act = [&] {
    trace += 'c';
    // The probe gives up its own reference in the middle of its update; the scheduler has to
    // finish this pass and go on without it.
    c.reset();
  };
  d->act = [&] { trace += 'd'; };
  // The second mention of a adds no second run, and neither does scheduling d again in the second
  // pass.
  for (Probe* probe : {a.get(), b.get(), c.get(), a.get()}) scheduler.scheduleUpdate(probe);

  scheduler.tick(1);
  trace += '|';
  scheduler.tick(1);
  EXPECT_EQ(trace, "ac|ad");
}

TEST(Scheduler, GivesTimersTheRealTimeSinceTheirLastFiring) {
  auto& scheduler = Scheduler::shared();
  Probe probe;
  scheduler.schedule(&probe, &Probe::fire, 1);
  scheduler.schedule(&probe, &Probe::fire, 1);
  // The timer is due after 1 second. The sum reaches 0.75, then 1.25 and fires; then 0.5, then 3.5
  // and fires once, not three times. Scheduling twice does not double the firings.
  for (const float dt : {0.75f, 0.5f, 0.5f, 3.0f}) scheduler.tick(dt);
  scheduler.pauseTarget(&probe);
  // A paused target gets nothing, so the 5 seconds leave no third entry.
  scheduler.tick(5);
  EXPECT_THAT(probe.firings, ElementsAre(1.25f, 3.5f));
}

TEST(NotificationCenter, PassesOverAnObserverRemovedDuringThePost) {
  auto& center = NotificationCenter::shared();
  Probe first, second;
  // Both observers are registered when the post starts, so the center must look again before
  // calling the second.
  first.act = [&] { center.removeAllObservers(&second); };
  second.act = [] { ADD_FAILURE(); };
  center.addObserver(&first, &Probe::hear, "news");
  center.addObserver(&second, &Probe::hear, "news");
  center.post("news");
  center.removeObserver(&first, "news");
}

TEST(Geometry, ParsesTextsAndGivesZerosForMalformedOnes) {
  EXPECT_EQ(rectFromString("{{1, 2.5},{-3,4}}"), Rect(1, 2.5, -3, 4));
  for (const char* text : {"", "{1}", "{1,2", "1,2", "{1,2,3}", "{{1,2}}"}) EXPECT_EQ(pointFromString(text), Point());
}

TEST(Files, PrefersDownloadsThenTheResourceDirectory) {
  const tolvar::test::TempDir root;
  files::setContentRoot(root.path());
  files::setResourceDirectory("large");
  files::setDownloadRoot(root.path() / "downloads");
  EXPECT_FALSE(files::exists("ini/a.ini"));
  // The places go from weakest to strongest, so each new file hides the one before. Each holds its
  // own path as text, which tells which place answered. A download is found without its "ini/"
  // directory.
  for (const char* place : {"ini/a.ini", "large/ini/a.ini", "downloads/a.ini"}) {
    ASSERT_TRUE(files::writeAtomically(root.path() / place, place));
    EXPECT_EQ(files::read("ini/a.ini"), place);
  }
}

TEST(Files, ReadsAWholeFileByteForByteAndNothingThatIsNoFile) {
  const tolvar::test::TempDir root;
  // Past any stream buffer, with a zero byte inside and none at the end.
  std::string bytes(300 * 1024 + 7, 'x');
  bytes[1000] = '\0';
  bytes.back() = 'z';
  const std::string path = root.path() / "big.bin";
  ASSERT_TRUE(files::writeAtomically(path, bytes));
  EXPECT_EQ(files::readPath(path), bytes);
  ASSERT_TRUE(files::writeAtomically(root.path() / "empty.bin", ""));
  // An empty file reads as an empty text, while a directory or a missing file reads as no value;
  // callers can tell them apart.
  EXPECT_EQ(files::readPath(root.path() / "empty.bin"), "");
  EXPECT_EQ(files::readPath(root.path()), std::nullopt);
  EXPECT_EQ(files::readPath(root.path() / "missing.bin"), std::nullopt);
}

// A file of the player's folder is read whole up to its bound; one past it is renamed aside unread, replacing what
// was kept before, and reads as missing.
TEST(Files, APlayerFilePastItsBoundIsKeptAsideUnread) {
  const tolvar::test::TempDir root;
  const std::string path = root.path() / "record.txt";
  const std::string aside = path + files::kDamagedSuffix;
  ASSERT_TRUE(files::writeAtomically(path, "12345"));
  // The bound is inclusive: 5 bytes pass a bound of 5, and the same 5 are past a bound of 4 below.
  EXPECT_EQ(files::readPlayerFile(path, 5), "12345");
  EXPECT_FALSE(std::filesystem::exists(aside));
  ASSERT_TRUE(files::writeAtomically(aside, "kept before"));
  EXPECT_EQ(files::readPlayerFile(path, 4), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(files::readPath(aside), "12345");
  // The file has been moved away by now, so this read finds none.
  EXPECT_EQ(files::readPlayerFile(path, 4), std::nullopt);
  EXPECT_EQ(files::readPlayerFile(root.path(), 4), std::nullopt);
}

}  // namespace
}  // namespace engine
