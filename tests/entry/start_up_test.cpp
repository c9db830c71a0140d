/*
 * Drives the start of the game from launch to the title, the end of the program or a restored
 * city, and checks what is on screen, what was asked of the sandbox server and what lies in the
 * downloads folder. A test first prepares the folder and injects the server's answers, because the
 * start reads both, then launches and waits for a scene or dialog. The record res.txt links one
 * start to the next: its first line holds the list's version, the others a file with its version.
 * Later checks compare the files with what passed before, so several tests run two starts or a
 * check in a row.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "app/end_video_layer.h"
#include "app/game_application.h"
#include "app/logo_layer.h"
#include "app/update/auto_update_layer.h"
#include "app/update/auto_updater.h"
#include "data/language_mgr.h"
#include "engine/base/files.h"
#include "engine/graphics/image.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/system/message_box.h"
#include "platform/base64.h"
#include "platform/user_preferences.h"
#include "screens/common/models/before_game_model.h"
#include "screens/entry/title_layer.h"
#include "tests/entry/entry_journey.h"
#include "tests/support/java_vm.h"
#include "tests/support/recording_listener.h"

namespace tolvar::test {
namespace {

using engine::Director;
using sandbox::Fault;
using testing::ElementsAre;

// A table as the game reads one.
constexpr char kTable[] = "\xEF\xBB\xBF[a]\r\nb=1\r\n";
// The files ini/a.ini and b.png.
constexpr char kTwoFiles[] =
    R"({"ver":12,"url":"http://127.0.0.1/f","note":"http://n","list":"S1ZPRkxTVAEAAAAJaW5pL2EuaW5pAgAAAAAAAAAFYi5wbmcBAAAAAAAAAA=="})";

// Gives the bytes of a PNG one pixel high. A PNG states its width in its header, so pictures of
// different widths differ in bytes and a test can tell an old file from a new one. A failed read
// gives an empty string.
std::string pictureBytes(int width) {
  const TempDir folder;
  engine::Image::filled({width, 1}, {}).savePng(folder.path() / "p.png");
  return engine::files::readPath(folder.path() / "p.png").value_or("");
}

// An update list, each file with its version and stated length.
std::string listOf(const std::vector<std::tuple<std::string, int, std::size_t>>& files) {
  // The zero bytes are added as single characters because a string built from a literal would end
  // at the first of them.
  std::string list = std::string("KVOFLST") + '\1' + '\0' + '\0' + '\0';
  const auto append = [&](std::size_t value) {
    // Four bytes, the lowest first: 300 becomes 2C 01 00 00.
    for (int index = 0; index < 4; ++index) list += static_cast<char>(value >> (8 * index));
  };
  for (const auto& [name, version, length] : files) {
    // The length of the name takes one byte, so a name may have 255 characters at the most;
    // "ini/a.ini" is written as 9 and its characters.
    list += static_cast<char>(name.size()) + name;
    append(version);
    append(length);
  }
  return updater::base64Encode(list);
}

class StartUp : public EntryJourney {
 protected:
  // Downloads lie side by side without the folders of the list: "ini/a.ini" is found here as
  // "a.ini".
  std::filesystem::path downloaded(const std::string& name) { return home.path() / "downloads" / name; }
  // An absent or unreadable file reads as "missing", so that absence can be compared like any
  // content.
  std::string bytesOf(const std::string& name) { return engine::files::readPath(downloaded(name)).value_or("missing"); }
  void waitForTheEnd() {
    waitUntil([] { return Director::shared().hasEnded(); }, "the end");
  }

  // Offers a newer program and returns with the dialog open. The flag goes into the answer as a
  // quoted string, hence the text "true" or "false" rather than a bool.
  void offerClient(const char* required) {
    server->inject("update",
                   Fault::answer(std::string(R"({"app_ver":101,"app_url":"http://store/","app_require_up":")") +
                                 required + "\"}"));
    launch();
    waitFor("ConfirmDialog");
  }
};

TEST_F(StartUp, TheLogoAndAnEmptyUpdateLeadToTheTitle) {
  // The answer below carries no note, so this old address has to be gone after the start. The
  // default "absent" further down tells an emptied entry from one that was removed.
  kvo::UserPreferences::putString("announcementUrl", "stale");
  server->inject("update", Fault::answer("{}"));
  launch();
  EXPECT_EQ(engine::files::resourceDirectory(), "ipad");
  runFor(1.5f);
  snapshot("entry_logo");
  // The logo is still there after 1.5 + 0.6 = 2.1 seconds and gone after 2.3, which pins its
  // length to within 0.2 seconds.
  runFor(0.6f);
  EXPECT_TRUE(find<LogoLayer>());
  runFor(0.2f);
  EXPECT_FALSE(find<LogoLayer>());

  waitForTitleButtons();
  snapshot("entry_title");
  EXPECT_EQ(sent("update"), 1u);
  // Without a res.txt the start reports version 0, and an empty answer does not create the file.
  EXPECT_EQ(lastField("update", "res_ver"), "0");
  EXPECT_EQ(kvo::UserPreferences::getString("announcementUrl", "absent"), "");
  EXPECT_EQ(bytesOf("res.txt"), "missing");
  EXPECT_FALSE(engine::TextureCache::shared().find("logo/5.jpg"));
  EXPECT_FALSE(find("mitSkipAnimation"));

  // The first press of back is declined and leaves the title running; the second is confirmed and
  // ends the game.
  pressBack();
  tap("mitBack");
  pressBack();
  tap("mitOK");
  EXPECT_TRUE(Director::shared().hasEnded());
}

TEST(ResourceDirectory, FollowsTheFramesHeight) {
  // Both sides of each limit: 320 is the last height for "iphone", 321 the first for "ipad", 768
  // its last and 769 the first for "ipadhd".
  for (const auto& [height, folder] : {std::pair{320, "iphone"}, {321, "ipad"}, {768, "ipad"}, {769, "ipadhd"}}) {
    EXPECT_STREQ(GameApplication::resourceDirectoryFor(height), folder);
  }
}

TEST_F(StartUp, ChangedFilesAreDownloadedOnceAndDroppedOnesForgotten) {
  // The answer is injected for two starts: the first downloads both files, the second finds their
  // versions in the record.
  server->inject("update", Fault::answer(kTwoFiles), 2);
  server->inject("f/ini/a.ini", Fault::answer(kTable));
  const std::string second = pictureBytes(2);
  server->inject("f/b.png", Fault::answer(second));
  launch();
  std::vector<std::string> progress;
  waitUntil(
      [&] {
        const std::string text = find("progressLabel") ? textOf("progressLabel") : "";
        // The label is read again and again while waiting, so a text is kept only when it differs
        // from the last one. With two files the steps are 0, 1 and 2 of 2, that is 0, 50 and 100.
        if (!text.empty() && (progress.empty() || progress.back() != text)) progress.push_back(text);
        return find<TitleLayer>() != nullptr;
      },
      "the title");
  EXPECT_THAT(progress, ElementsAre("0", "50", "100"));
  EXPECT_EQ(bytesOf("a.ini"), kTable);
  EXPECT_EQ(bytesOf("b.png"), second);
  // The files are recorded in the order of their paths, not in that of the list, which names
  // ini/a.ini first.
  EXPECT_EQ(bytesOf("res.txt"), "12,1\nb.png,1\nini/a.ini,2\n");
  EXPECT_EQ(kvo::UserPreferences::getString("announcementUrl"), "http://n");

  server->clearRequests();
  show(LoadResourcesScene::createWithScene());
  waitFor<TitleLayer>();
  EXPECT_EQ(lastField("update", "res_ver"), "12");
  // The one request is the update itself; a request for either file would make it two.
  EXPECT_EQ(sent("*"), 1u);

  // The sandbox's own list is empty.
  show(LoadResourcesScene::createWithScene());
  waitFor<TitleLayer>();
  // The version is the sandbox's own, so any number will do; what matters is that no file follows
  // it. The bytes of a dropped file stay on the disk, as the next line shows.
  EXPECT_THAT(bytesOf("res.txt"), testing::MatchesRegex("[0-9]+,1\n"));
  EXPECT_EQ(bytesOf("a.ini"), kTable);

  // What the game downloaded passed its check; other bytes in its place, however well-formed, are damage.
  constexpr char kOtherTable[] = "\xEF\xBB\xBF[a]\r\nb=2\r\n";
  engine::files::writeAtomically(downloaded("a.ini"), kOtherTable);
  log.allow("the downloaded \"a.ini\" has changed since it was checked");
  // The record no longer names a.ini, and yet the check compares it with the bytes that passed.
  // The untouched b.png stays where it is.
  AutoUpdater::checkDownloads();
  EXPECT_EQ(bytesOf("set-aside/a.ini"), kOtherTable);
  EXPECT_EQ(bytesOf("b.png"), second);
}

// A language table that passed at one start and was then cut to a tenth, which its reader cannot tell, is set aside
// at the next, and the title's buttons keep their words from the shipped one.
TEST_F(StartUp, ATableCutAfterItPassedIsSetAsideAndTheTitleKeepsItsWords) {
  const std::string table = engine::files::readPath(contentDir() / "ini" / "languageText.ini").value_or("");
  engine::files::writeAtomically(downloaded("languageText.ini"), table);
  engine::files::writeAtomically(downloaded("res.txt"), "0,1\nini/languageText.ini,1\n");
  // This check has to see the whole table before it is cut: it notes the bytes as passed, and the
  // next start finds the difference from them.
  AutoUpdater::checkDownloads();
  const std::string cut = table.substr(0, table.size() / 10);
  engine::files::writeAtomically(downloaded("languageText.ini"), cut);
  server->inject("update", Fault::answer("{}"));
  log.allow("the downloaded \"languageText.ini\" has changed since it was checked");
  launch();
  waitForTitleButtons();
  EXPECT_EQ(bytesOf("set-aside/languageText.ini"), cut);
  // Both texts lie far past the first tenth of the table.
  const LanguageMgr& texts = *LanguageMgr::sharedLanguageMgr();
  EXPECT_EQ(texts.textWithSectionAndKey("TitleLayer", "SkipAnimation"), "Skip");
  EXPECT_EQ(texts.textWithSectionAndKey("trainningGroundBuilding", "def"), "Defence");
}

// The downloads folder's lock held elsewhere (by a stopped game, or any process) holds the start up a while at the
// most: it goes on to the title without the downloads, of which one has not passed its check, and changes nothing of
// them. Should a start wait for good, the lock is let go after a while, to tell the fault.
TEST_F(StartUp, ALockHeldElsewhereHoldsTheStartUpOnlyAWhile) {
  namespace fs = std::filesystem;
  const std::string table = engine::files::readPath(contentDir() / "ini" / "languageText.ini").value_or("");
  const std::string cut = table.substr(0, table.size() / 10);
  // Unlike in the test before, the cut table is put here without an earlier check, so there are no
  // passed bytes to compare it with.
  engine::files::writeAtomically(downloaded("languageText.ini"), cut);
  engine::files::writeAtomically(downloaded("res.txt"), "0,1\nini/languageText.ini,1\n");
  // A lock taken with flock belongs to the opened file, not to the process, so this descriptor
  // keeps out the game's own opening of the file although both run in one process. The file is
  // created here if it does not exist yet.
  const int lock = open(downloaded(".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  std::mutex mutex;
  std::condition_variable over;
  bool done = false;
  // Holds the lock until the test is done, or for 20 seconds if the start does not give up by
  // itself. Closing the only descriptor releases the lock.
  std::thread letGo([&] {
    std::unique_lock held(mutex);
    over.wait_for(held, std::chrono::seconds(20), [&] { return done; });
    close(lock);
  });
  server->inject("update", Fault::answer("{}"));
  log.allow("another check holds the downloads folder");
  log.allow("this start uses none of the downloads");
  const auto before = std::chrono::steady_clock::now();
  launch();
  // Taken before the wait for the buttons, so that it measures the launch alone. A start that went
  // on only when the thread let go would need about 20 seconds and miss the bound of ten.
  const auto waited = std::chrono::steady_clock::now() - before;
  waitForTitleButtons();
  {
    // The flag is set under the mutex so that the thread cannot miss the change between its test
    // and its sleep. The thread uses locals of this test and must be joined before they go.
    const std::lock_guard held(mutex);
    done = true;
  }
  over.notify_one();
  letGo.join();
  EXPECT_LT(waited, std::chrono::seconds(10));
  const LanguageMgr& texts = *LanguageMgr::sharedLanguageMgr();
  EXPECT_EQ(texts.textWithSectionAndKey("trainningGroundBuilding", "def"), "Defence");
  EXPECT_EQ(bytesOf("languageText.ini"), cut);
  // Without the lock nothing may be moved, so the cut table keeps its place and no folder for
  // damaged files appears.
  EXPECT_FALSE(fs::exists(downloaded("set-aside")));
}

// With the lock held elsewhere for the whole start, a list of several files waits for it once: the downloads that
// follow are refused at once rather than each holding the title's frames for the whole wait.
TEST_F(StartUp, ALockHeldElsewhereIsWaitedForOnceWhateverTheListHolds) {
  engine::files::writeAtomically(downloaded("res.txt"), "0,1\n");
  const int lock = open(downloaded(".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  std::vector<std::tuple<std::string, int, std::size_t>> files;
  for (const char* name : {"ini/a.ini", "ini/b.ini", "ini/c.ini", "ini/d.ini", "ini/e.ini", "ini/f.ini"}) {
    files.emplace_back(name, 1, 0);
    server->inject(std::string("f/") + name, Fault::answer(kTable));
  }
  server->inject("update", Fault::answer(R"({"ver":12,"url":"http://127.0.0.1/f","list":")" + listOf(files) + R"("})"));
  log.allow("another check holds the downloads folder");
  // The clock runs up to the title, since the downloads come after the launch. A wait of three
  // seconds for the start and for each file would make 3 + 6 x 3 = 21 seconds, well past the
  // bound.
  const auto before = std::chrono::steady_clock::now();
  launch();
  waitFor<TitleLayer>();
  const auto waited = std::chrono::steady_clock::now() - before;
  close(lock);
  // The start's own wait, three seconds, and not one more for each of the six files.
  EXPECT_LT(waited, std::chrono::seconds(10));
  // The last file of the list is refused too, so the start went through all of it instead of
  // stopping at the first refusal.
  EXPECT_TRUE(log.saw("the download of \"ini/f.ini\" cannot be checked"));
  EXPECT_EQ(bytesOf("a.ini") + bytesOf("f.ini"), "missingmissing");
  EXPECT_EQ(bytesOf("res.txt"), "0,1\n");
}

TEST_F(StartUp, AFailedDownloadEndsTheGameAndKeepsTheOldFile) {
  std::string message;
  // The handler writes to a local string, so it has to be taken back before the test returns.
  engine::setMessageBoxHandler(
      [&](const std::string& title, const std::string& text) { message = title + ": " + text; });
  const std::string old = pictureBytes(3);
  engine::files::writeAtomically(downloaded("b.png"), old);
  // The list names two files but only a.ini gets an answer, so the download of b.png is the one
  // that fails.
  server->inject("update", Fault::answer(kTwoFiles));
  server->inject("f/ini/a.ini", Fault::answer(kTable));
  launch();
  waitForTheEnd();
  engine::setMessageBoxHandler({});
  EXPECT_EQ(message, "Download Error: Download resource fail!");
  // The file that arrived is recorded, but the version stays at 0, so the next start asks for the
  // list again and still lacks b.png.
  EXPECT_EQ(bytesOf("res.txt"), "0,1\nini/a.ini,2\n");
  EXPECT_EQ(bytesOf("b.png"), old);
  EXPECT_EQ(bytesOf("b.png.part"), "missing");
}

// One bad file from the update service once crashed every later start.
TEST_F(StartUp, ABadDownloadIsDroppedAndABrokenOneSetAsideSoTheGameStillStarts) {
  std::string deep;
  // Tags that are opened and not closed, 60,000 deep, for a reader that goes down one level per
  // tag.
  for (int level = 0; level < 60'000; ++level) deep += "<a>";
  // The broken file is already among the downloads and recorded, so the start meets it before any
  // download; the list then offers the same bytes once more.
  engine::files::writeAtomically(downloaded("res.txt"), "3,1\nxml/deep.xml,1\n");
  engine::files::writeAtomically(downloaded("deep.xml"), deep);
  const std::string wide = pictureBytes(engine::kLargestPictureSide + 1);
  const std::string good = pictureBytes(4);
  server->inject("update", Fault::answer(R"({"ver":12,"url":"http://127.0.0.1/f","list":")" +
                                         listOf({{"ini/a.ini", 2, std::string_view(kTable).size()},
                                                 {"b.png", 1, 0},
                                                 {"c.png", 1, good.size() + 1},
                                                 {"d.png", 1, wide.size()},
                                                 {"xml/deep.xml", 1, 0},
                                                 {"e.png", 1, good.size()}}) +
                                         R"("})"));
  server->inject("f/ini/a.ini", Fault::answer(kTable));
  server->inject("f/b.png", Fault::answer("not a picture"));
  server->inject("f/c.png", Fault::answer(good));
  server->inject("f/d.png", Fault::answer(wide));
  server->inject("f/xml/deep.xml", Fault::answer(deep));
  server->inject("f/e.png", Fault::answer(good));
  for (const char* file : {"deep.xml", "b.png", "d.png"}) log.allow(file);
  launch();
  waitFor<TitleLayer>();

  EXPECT_TRUE(log.saw("downloaded \"deep.xml\" is nested deeper"));
  EXPECT_TRUE(log.saw("\"b.png\" is not a picture"));
  EXPECT_TRUE(log.saw("\"d.png\" is larger than"));
  EXPECT_EQ(bytesOf("deep.xml"), "missing");
  EXPECT_EQ(bytesOf("set-aside/deep.xml"), deep);
  for (const char* dropped : {"b.png", "d.png", "b.png.part"}) EXPECT_EQ(bytesOf(dropped), "missing");
  // The list's second value is no length: a good file that differs from it is taken.
  EXPECT_EQ(bytesOf("c.png"), good);
  EXPECT_EQ(bytesOf("e.png"), good);
  // What failed its check is fetched again by the next start.
  EXPECT_EQ(bytesOf("res.txt"), "3,1\nc.png,1\ne.png,1\nini/a.ini,2\n");
  namespace fs = std::filesystem;
  EXPECT_EQ(fs::status(downloaded("a.ini")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // An empty name gives the path of the downloads folder itself. Folder and files are open to
  // their owner alone.
  EXPECT_EQ(fs::status(downloaded("")).permissions(), fs::perms::owner_all);
}

// A list may name any file, the updater's own among them: those are refused with a warning, and the rest is taken.
// Once "set-aside" ended every start with a message, and ".checked" replaced the check's record.
TEST_F(StartUp, AListedFileOfTheUpdatersOwnNamesIsRefusedAndTheRestTaken) {
  namespace fs = std::filesystem;
  // The folder exists beforehand, as after an earlier damaged download, so a file listed under its
  // name would collide with it.
  fs::create_directories(downloaded("set-aside"));
  engine::files::writeAtomically(downloaded("res.txt"), "3,1\n");
  const char* const own[] = {"x/set-aside", "x/.checked", "x/.lock", "x/.checking", "res.txt", "x/a.ini.part", "x/.."};
  std::vector<std::tuple<std::string, int, std::size_t>> files{{"ini/a.ini", 2, 0}};
  for (const char* name : own) {
    files.emplace_back(name, 1, 0);
    // Each refused name has a good answer waiting, so a missing file cannot be explained by a
    // failed request.
    server->inject(std::string("f/") + name, Fault::answer(kTable));
    log.allow(std::string("the list names \"") + name + "\"");
  }
  server->inject("f/ini/a.ini", Fault::answer(kTable));
  server->inject("update", Fault::answer(R"({"ver":12,"url":"http://127.0.0.1/f","list":")" + listOf(files) + R"("})"));
  std::string message;
  engine::setMessageBoxHandler(
      [&](const std::string& title, const std::string& text) { message = title + ": " + text; });
  launch();
  waitFor<TitleLayer>();
  engine::setMessageBoxHandler({});
  EXPECT_EQ(message, "");
  for (const char* name : own) EXPECT_TRUE(log.saw(std::string("the list names \"") + name + "\"")) << name;
  EXPECT_EQ(bytesOf("a.ini"), kTable);
  EXPECT_TRUE(fs::is_directory(downloaded("set-aside")));
  EXPECT_THAT(bytesOf(".checked"), testing::StartsWith("tolvar passed downloads"));
  // The refused files wait for a later list: the version is not taken.
  EXPECT_EQ(bytesOf("res.txt"), "3,1\nini/a.ini,2\n");
  // The refusal comes before the request: nothing is fetched under these names.
  EXPECT_EQ(sent("f/x/set-aside") + sent("f/x/.checked") + sent("f/res.txt"), 0u);
}

TEST_F(StartUp, ANewerProgramMayBeDeclined) {
  offerClient("false");
  EXPECT_TRUE(showsText("AutoUpdateLayer", "chooseUpdate"));
  snapshot("entry_update_offer");
  tap("pCancelMenuItem");
  waitFor<TitleLayer>();
}

TEST_F(StartUp, ARequiredProgramIsFetchedAfterAWarningOffWifi) {
  // The network type is set before the offer, and the same button then leads to a warning instead
  // of the store. Declining the warning returns to the offer, where the button works once the
  // network is "wifi".
  JavaVm::setNetworkType("mobile");
  offerClient("true");
  tap("pCancelMenuItem2");
  EXPECT_TRUE(showsText("AutoUpdateLayer", "noWIFI"));
  tap("pCancelMenuItem");
  EXPECT_EQ(JavaVm::lastOpenedAddress(), "");

  JavaVm::setNetworkType("wifi");
  tap("pCancelMenuItem2");
  EXPECT_EQ(JavaVm::lastOpenedAddress(), "http://store/");
  EXPECT_TRUE(Director::shared().hasEnded());
}

TEST_F(StartUp, WithoutTheServiceThePlayerIsToldAndTheGameEnds) {
  // The listener is started only to obtain a port and then stopped, so that nothing answers there.
  // The port must be set before the launch, which sends the request.
  RecordingListener closed([](const auto&) { return RecordingListener::Answer{}; });
  closed.stop();
  kvo::Settings::current().updatePort = closed.port();
  launch();
  waitFor("ConfirmDialog");
  EXPECT_TRUE(showsText("AutoUpdateLayer", "noNetwork"));
  tap("pCancelMenuItem2");
  EXPECT_TRUE(Director::shared().hasEnded());
}

// Counts the records whose texture has lost its content; records without a texture are left out.
int lostTextures() {
  return static_cast<int>(std::ranges::count_if(engine::TextureRecord::all(), [](const engine::TextureRecord* record) {
    return record->texture && record->texture->isLost();
  }));
}

TEST_F(StartUp, TheCitySurvivesThePauseAndTwoLostContexts) {
  logInAsVeteran();
  tap("misOKMenuItem");
  waitForCity();
  const engine::Scene* city = Director::shared().getRunningScene();
  JavaVm::enterBackground();
  EXPECT_FALSE(Director::shared().isAnimating());
  JavaVm::enterForeground();
  EXPECT_TRUE(Director::shared().isAnimating());

  engine::Texture::loseAll();
  JavaVm::initRenderer();
  runFrames(2);
  EXPECT_TRUE(isBusy());
  // Counted while the reload is under way. Three more frames bring back three textures, so the
  // reload restores one in a frame.
  const int lost = lostTextures();
  runFrames(3);
  EXPECT_EQ(lostTextures(), lost - 3);

  // The second loss strikes during the reload. The scene count stays at 2, so the reload starts
  // over without a second reload scene on top of the city.
  engine::Texture::loseAll();
  JavaVm::initRenderer();
  EXPECT_EQ(Director::shared().getSceneCount(), 2u);
  waitUntil([] { return beforeGameModel().getIsReloadTextureOK(); }, "the textures");
  EXPECT_EQ(Director::shared().getRunningScene(), city);
  EXPECT_EQ(lostTextures(), 0);

  runFrames();
  JavaVm::initRenderer();
  EXPECT_EQ(Director::shared().getSceneCount(), 2u);

  // A change of scene in the frame of the loss takes the reload scene's place.
  engine::Texture::loseAll();
  show(engine::Scene::create());
  // All textures are back at once, without the frame by frame reload.
  EXPECT_EQ(lostTextures(), 0);
}

TEST_F(StartUp, TheVideoLeadsToTheKeptCityIfThereIsOne) {
  launchToTitle();
  BeforeGameModel3Object& model = beforeGameModel();
  // Plays one round of the video: the model shows 2 while it runs and 0 once the host has reported
  // its end. The reload flag is set by hand before the frames that leave the video.
  const auto watchVideo = [&] {
    show(EndVideoLayer::scene());
    runFrames(2);
    EXPECT_EQ(model.getIsPlayIndexVideo(), 2);
    withoutGate(JavaVm::awaitHostTasks);
    JavaVm::call("com/orbelune/video/PlayVideo", "playFinish", "(I)V", {2});
    model.setIsReloadTextureOK(true);
    runFrames(2);
    EXPECT_EQ(model.getIsPlayIndexVideo(), 0);
  };
  // The first round must come before a city is kept: it has nowhere to go and stays on the video's
  // layer. The second finds the kept scene and runs it.
  watchVideo();
  EXPECT_TRUE(find<EndVideoLayer>());
  model.SaveMainGameLayerScene(engine::Scene::create());
  watchVideo();
  EXPECT_EQ(Director::shared().getRunningScene(), model.getMainGameLayerScene());
}

}  // namespace
}  // namespace tolvar::test
