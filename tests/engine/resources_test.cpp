#include <map>
#include <span>
#include <thread>

#include "engine/base/xml_limits.h"
#include "engine/graphics/picture_loader.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/drawn_pictures.h"
#include "engine/system/sound.h"
#include "engine/system/user_defaults.h"
#include "engine/widgets/bitmap_label.h"
#include "engine/widgets/particle_emitter.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tile_map.h"
#include "tests/engine/fixture.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;

const std::string kSheet = R"(<?xml version="1.0"?><plist><dict><key>frames</key><dict><key>a.png</key><dict>
<key>frame</key><string>{{0,0},{16,8}}</string><key>sourceSize</key><string>{20,12}</string></dict></dict>
<key>metadata</key><dict><key>textureFileName</key><string>page.png</string></dict></dict></plist>)";
const std::string kFont = R"(common lineHeight=20
page id=0 file="page.png"
char id=97 x=0 y=0 width=8 height=8 xoffset=0 yoffset=2 xadvance=10)";
const std::string kMap = R"(<map orientation="isometric" width="3" height="2" tilewidth="16" tileheight="8">
<tileset firstgid="1" tilewidth="16" tileheight="8"><image source="page.png"/></tileset>
<layer name="ground"><data encoding="csv">1,2,0,0,99,1</data></layer><layer name="top"/></map>)";
const std::string kParticles = R"(<plist><dict><key>texture</key><string>page.png</string>
<key>emissionRate</key><real>10</real><key>startColor</key><string>#ff8000ff</string></dict></plist>)";

constexpr Color4 kBlue{0, 0, 255, 255};

struct ResourcesTest : EngineTest {
  ResourcesTest() {
    write("pack.ini", "pixelsPerPoint=2\n");
    files::setContentRoot(folder.path());
    Image::filled({64, 64}, {}).savePng(folder.path() / "page.png");
  }
  std::size_t drawnQuads() { return director.buildPicture({800, 480}).vertices().size() / 4; }
  /// The drawn quads' left edges, left to right, with their alpha.
  std::map<float, std::uint8_t> alphaByLeftEdge() {
    const std::span<const Vertex> corners = director.buildPicture({800, 480}).vertices();
    std::map<float, std::uint8_t> alphaAt;
    for (std::size_t quad = 0; quad < corners.size(); quad += 4) {
      const auto left = std::ranges::min(corners.subspan(quad, 4), {}, &Vertex::x);
      alphaAt.emplace(left.x, left.color.a);
    }
    return alphaAt;
  }
};

TEST_F(ResourcesTest, SheetsAndFontsMeasureInPointsAndOutliveTheCaches) {
  write("sheet.plist", kSheet);
  write("font.fnt", kFont);
  ASSERT_TRUE(SpriteFrameCache::shared().addSheet("sheet.plist"));
  TextureCache::shared().removeUnused();
  EXPECT_TRUE(TextureCache::shared().find("page.png"));
  EXPECT_EQ(add(Sprite::createWithFrameName("a.png"))->getContentSize(), Size(10, 6));
  EXPECT_EQ(add(BitmapLabel::create("aa?\na", "font.fnt"))->getContentSize(), Size(10, 20));

  director.purgeCaches();
  frame();
  EXPECT_EQ(drawnQuads(), 4);
  EXPECT_EQ(director.buildPicture({800, 480}).batches().size(), 1);
  EXPECT_EQ(SpriteFrameCache::shared().find("a.png"), nullptr);
  EXPECT_TRUE(SpriteFrameCache::shared().addSheet("sheet.plist") && SpriteFrameCache::shared().find("a.png"));
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(ResourcesTest, AnIsometricMapPlacesItsTilesAndDrawsOnlyVisibleOnes) {
  write("city.tmx", kMap);
  TileMap* map = add(TileMap::create("city.tmx"));
  const TileLayer* ground = map->getLayer("ground");
  EXPECT_EQ(ground->positionAt(0, 0), Point(16, 8));
  EXPECT_EQ(ground->positionAt(2, 0), Point(32, 0));
  EXPECT_EQ(ground->positionAt(0, 1), Point(8, 4));
  EXPECT_EQ(ground->getTile(1, 0), 2);
  EXPECT_EQ(ground->firstTileId(), 1);

  map->getLayer("top")->setTile(1, 1, 3);
  map->getLayer("top")->setTile(3, 0, 3);
  EXPECT_EQ(drawnQuads(), 4);
  map->setPosition(-35, 0);
  EXPECT_EQ(drawnQuads(), 2);
}

TEST_F(ResourcesTest, ParticlesComeAtTheirRateAndNotWhileHidden) {
  write("sparks.plist", kParticles);
  ParticleEmitter* emitter = add(ParticleEmitter::create("sparks.plist"));
  frame(0.5F);
  EXPECT_EQ(drawnQuads(), 5);
  emitter->setVisible(false);
  frame(0.5F);
  EXPECT_EQ(emitter->getParticleCount(), 0);
}

TEST_F(ResourcesTest, AnEmitterBurnsForItsDurationShownOrHidden) {
  write("burst.plist", std::string(kParticles).insert(kParticles.find("</dict>"), "<key>duration</key><real>1</real>"));
  ParticleEmitter* emitter = add(ParticleEmitter::create("burst.plist"));
  emitter->setVisible(false);
  frame(0.25F);
  emitter->setVisible(true);
  frame(0.5F);
  EXPECT_EQ(emitter->getParticleCount(), 5);
  frame(0.5F);
  EXPECT_EQ(emitter->getParticleCount(), 5) << "none is born after the duration, and those born live on";
  frame(0.6F);
  EXPECT_EQ(emitter->getParticleCount(), 0);
}

// On a long frame the particles due are born along the way that the emitter went, each aged since its birth; born at
// one point, they once added up to a white disc.
TEST_F(ResourcesTest, ParticlesDueInALongUpdateAreBornAlongTheWayTheEmitterWent) {
  ParticleSettings settings{.maxParticles = 100, .emissionRate = 30, .life = 2, .startSize = 2, .endSize = 2};
  settings.startColor = {255, 255, 255, 255};
  settings.endColor = {255, 255, 255, 0};
  ParticleEmitter* emitter = add(make<ParticleEmitter>(settings, SpriteFrame::createWithFile("page.png")));
  frame();
  emitter->setPosition(300, 0);
  frame(1);
  ASSERT_EQ(emitter->getParticleCount(), 30);
  const std::map<float, std::uint8_t> alphaAt = alphaByLeftEdge();
  ASSERT_EQ(alphaAt.size(), 30) << "each particle at a place of its own";
  // Ten points a particle, the first a thirtieth of a second into the frame and the last at its end.
  EXPECT_NEAR(alphaAt.begin()->first, 9, 0.5F);
  EXPECT_NEAR(alphaAt.rbegin()->first, 299, 0.5F);
  EXPECT_NEAR(std::next(alphaAt.begin())->first - alphaAt.begin()->first, 10, 0.5F);
  // Born first, it has lived most of the frame; born last, not at all.
  EXPECT_NEAR(alphaAt.begin()->second, 255 - 255 * 0.97F / 2, 2);
  EXPECT_EQ(alphaAt.rbegin()->second, 255);
}

// When the limit leaves room for fewer than a long update's due, the newest are born: they stand at the end of the
// way, where the emitter is now, and have not outlived their life when that is shorter than the update.
TEST_F(ResourcesTest, ALongUpdatePastTheLimitKeepsItsNewestParticles) {
  struct Case {
    int most;
    float rate, life, seconds, firstLeftEdge;
  };
  // Along 300 points: the 21st to 30th of 30, and the 401st to 480th of 480 (the last 0.33 s of 2 s).
  for (const Case& c : {Case{10, 30, 2, 1, 209}, Case{80, 240, 0.35F, 2, 300 * 401.0F / 480 - 1}}) {
    SCOPED_TRACE(c.most);
    ParticleSettings settings{.maxParticles = c.most, .emissionRate = c.rate, .life = c.life};
    settings.startSize = settings.endSize = 2;
    ParticleEmitter* emitter = add(make<ParticleEmitter>(settings, SpriteFrame::createWithFile("page.png")));
    frame();
    emitter->setPosition(300, 0);
    frame(c.seconds);
    EXPECT_EQ(emitter->getParticleCount(), c.most);
    const std::map<float, std::uint8_t> alphaAt = alphaByLeftEdge();
    ASSERT_EQ(alphaAt.size(), c.most);
    EXPECT_NEAR(alphaAt.begin()->first, c.firstLeftEdge, 0.5F);
    EXPECT_NEAR(alphaAt.rbegin()->first, 299, 0.5F) << "the newest at the emitter";
    emitter->removeFromParent();
  }
}

TEST_F(ResourcesTest, AMalformedFileGivesAWarningThatNamesIt) {
  struct Case {
    std::string good, part, spoiled;
    std::function<void(const std::string&)> load;
  };
  const Case cases[] = {
      {kSheet, "{16,8}", "{160,8}", [](auto& name) { SpriteFrameCache::shared().addSheet(name); }},
      {kFont, "page.png", "gone.png", [this](auto& name) { add(BitmapLabel::create("a", name)); }},
      {kMap, "0,0,99", "0", [](auto& name) { EXPECT_FALSE(TileMap::create(name)); }},
      {kParticles, "#ff8000ff", "red", [](auto& name) { EXPECT_FALSE(ParticleEmitter::create(name)); }},
      {*files::read("page.png"), "IHDR", "????", [this](auto& name) { add(Sprite::create(name)); }},
  };
  int number = 0;
  for (const auto& [good, part, spoiled, load] : cases) {
    for (const std::string& bad : {std::string(good).replace(good.find(part), part.size(), spoiled),
                                   good.substr(0, good.size() / 3), std::string()}) {
      const std::string name = "bad" + std::to_string(++number) + ".dat";
      write(name, bad);
      load(name);
      EXPECT_THAT(warnings, Contains(HasSubstr(name)));
    }
  }
  EXPECT_EQ(drawnQuads(), 0);
}

std::string nested(int depth, const std::string& inside = "") {
  std::string text;
  for (int level = 0; level < depth; ++level) text += "<dict>";
  text += inside;
  for (int level = 0; level < depth; ++level) text += "</dict>";
  return text;
}

TEST_F(ResourcesTest, AFileBeyondTheLimitsIsRefusedBeforeItIsParsed) {
  // Tens of thousands of levels once overflowed the parser's stack.
  const std::string deep = nested(60'000);
  const struct {
    std::string name, bytes;
    std::function<void(const std::string&)> load;
  } cases[] = {
      {"deep.plist", "<plist>" + deep + "</plist>", [](auto& name) { SpriteFrameCache::shared().addSheet(name); }},
      {"deep.tmx", "<map>" + deep + "</map>", [](auto& name) { EXPECT_FALSE(TileMap::create(name)); }},
      {"huge.plist", "<plist><dict>" + std::string(kLargestXmlBytes, ' ') + "</dict></plist>",
       [](auto& name) { EXPECT_FALSE(ParticleEmitter::create(name)); }},
  };
  for (const auto& [name, bytes, load] : cases) {
    write(name, bytes);
    load(name);
    EXPECT_THAT(warnings, Contains(HasSubstr(name)));
  }
  EXPECT_EQ(drawnQuads(), 0);
  // A picture is decoded when it is first drawn; whoever decodes it warns when this gives nothing.
  for (const int width : {kLargestPictureSide, kLargestPictureSide + 1}) {
    Image::filled({width, 1}, {}).savePng(folder.path() / "wide.png");
    EXPECT_EQ(Image::decode(*files::read("wide.png")).has_value(), width == kLargestPictureSide);
  }
}

TEST(XmlLimitsTest, CountsOnlyTheDepthOfElements) {
  const std::string filler = "<!-- <a> --><![CDATA[<a><a>]]><?pi <a>?><!DOCTYPE a><e k=\"<a>\" q='>'/>";
  const struct {
    std::string text;
    bool refused;
  } cases[] = {
      // The filler's element sits one level below the nesting.
      {nested(kDeepestXml - 1, filler), false},
      {nested(kDeepestXml + 1), true},
      {nested(kDeepestXml - 2, "<dict>" + filler), false},
      {[] {
         std::string open;
         for (int level = 0; level <= kDeepestXml; ++level) open += "<a>";
         return open;
       }(),
       true},
      {"<a>" + std::string(kLargestXmlBytes, ' ') + "</a>", true},
  };
  for (const auto& [text, refused] : cases) EXPECT_EQ(xmlRefusal(text).has_value(), refused) << text.substr(0, 80);
  EXPECT_THAT(xmlRefusal(nested(kDeepestXml + 1)).value_or(""), HasSubstr("nested deeper"));
}

TEST_F(ResourcesTest, APictureStatesItsSizeBeforeItIsDecoded) {
  Image::filled({300, 20}, {}).savePng(folder.path() / "small.png");
  const std::string png = *files::read("small.png");
  using namespace std::string_literals;
  // An application segment to skip, a fill byte, then a frame header of 258 rows of 772 columns.
  const std::string jpeg =
      "\xff\xd8\xff\xe0\x00\x04"
      "ab\xff\xff\xc2\x00\x11\x08\x01\x02\x03\x04"s;
  const struct {
    std::string bytes;
    std::optional<PixelSize> size;
  } cases[] = {
      {png, PixelSize{300, 20}},          {png.substr(0, 20), std::nullopt},           {jpeg, PixelSize{772, 258}},
      {jpeg.substr(0, 14), std::nullopt}, {"\xff\xd8\xff\xe0\x00\x00"s, std::nullopt}, {"GIF89a", std::nullopt},
  };
  for (const auto& [bytes, size] : cases) EXPECT_EQ(statedPictureSize(bytes), size) << bytes.size();
}

// A texture knows its file's size from the file's ends, before anything decodes it; a file cut off is decoded at once,
// which says what is wrong with it.
TEST_F(ResourcesTest, ATextureOfAWholeFileTakesItsSizeFromTheFileEnds) {
  using namespace std::string_literals;
  Image::filled({300, 20}, kBlue).savePng(folder.path() / "whole.png");
  const std::string png = *files::read("whole.png");
  write("cut.png", png.substr(0, png.size() / 2));
  // Two long application segments put the frame header of 258 rows of 772 columns beyond the first 64 KB.
  const std::string segment = "\xff\xe1\x9c\x40"s + std::string(0x9c40 - 2, 'x');
  write("long.jpg", "\xff\xd8"s + segment + segment + "\xff\xc0\x00\x11\x08\x01\x02\x03\x04"s + "\xff\xd9"s);
  const struct {
    const char* name;
    bool later;
    PixelSize size;
  } cases[] = {{"whole.png", true, {300, 20}}, {"long.jpg", true, {772, 258}}, {"cut.png", false, {}}};
  for (const auto& [name, later, size] : cases) {
    const auto texture = make<Texture>();
    texture->initWithFile(name);
    EXPECT_EQ(texture->isDecodedLater(), later) << name;
    if (later) {
      EXPECT_EQ(texture->getPixelSize(), size) << name;
    }
  }
  EXPECT_THAT(warnings, Contains(HasSubstr("cut.png")));
}

TEST_F(ResourcesTest, PicturesDecodeIntoBuffersThatUploadedOnesGiveBack) {
  constexpr PixelSize kSize{400, 400};
  Image picture = Image::filled(kSize, kBlue);
  const Color4 corners[] = {{255, 0, 0, 255}, {10, 20, 30, 128}, {0, 0, 0, 0}};
  for (std::size_t index = 0; index < 3; ++index) {
    std::copy_n(&corners[index].r, 4, &picture.pixels[4 * index * (kSize.width - 1)]);
  }
  picture.savePng(folder.path() / "corners.png");
  const std::string bytes = *files::read("corners.png");

  auto decoded = Image::decode(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, picture.pixels) << "straight alpha, byte for byte";
  const std::uint8_t* buffer = decoded->pixels.data();
  reusePixels(std::move(*decoded));
  const auto again = Image::decode(bytes);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->pixels.data(), buffer) << "the buffer given back is decoded into";
  EXPECT_EQ(again->pixelAt(kSize.width - 1, 0), corners[1]);
  EXPECT_FALSE(Image::decode(bytes.substr(0, bytes.size() / 2))) << "cut short";
}

TEST_F(ResourcesTest, APictureShownSmallerHasTheDensityThatThePackStatesInEachFolder) {
  write("pack.ini", "pixelsPerPoint=2\n[pictures]\nwide.png=1\nlow/wide.png=0.5\n");
  files::setContentRoot(folder.path());
  std::filesystem::create_directory(folder.path() / "low");
  Image::filled({64, 32}, kBlue).savePng(folder.path() / "wide.png");
  Image::filled({32, 16}, kBlue).savePng(folder.path() / "low" / "wide.png");
  for (const char* resources : {"", "low", "high"}) {
    files::setResourceDirectory(resources);
    TextureCache::shared().remove("wide.png");
    EXPECT_EQ(add(Sprite::create("wide.png"))->getContentSize(), Size(64, 32)) << resources;
  }
  EXPECT_EQ(add(Sprite::create("page.png"))->getContentSize(), Size(32, 32));
  files::setResourceDirectory("");
}

TEST_F(ResourcesTest, APackDensityThatIsNoNumberOrOutOfRangeIsSaidAndTheDefaultUsed) {
  const struct {
    std::string stated;
    float pack;
  } cases[] = {
      {"3", 3},
      {" 0.25 \r", 0.25f},
      {"1e30", files::kDefaultPixelsPerPoint},
      {"2x", files::kDefaultPixelsPerPoint},
      {"abc", files::kDefaultPixelsPerPoint},
      {"nan", files::kDefaultPixelsPerPoint},
      {"-2", files::kDefaultPixelsPerPoint},
      {"0.2", files::kDefaultPixelsPerPoint},
      {"8.5", files::kDefaultPixelsPerPoint},
  };
  for (const auto& [stated, pack] : cases) {
    warnings.clear();
    write("pack.ini", "pixelsPerPoint=" + stated + "\n[pictures]\nshown.png=1.5\nwild.png=" + stated + "\n");
    files::setContentRoot(folder.path());
    EXPECT_EQ(files::pixelsPerPoint(), pack) << stated;
    EXPECT_EQ(files::pixelsPerPoint("shown.png"), 1.5f) << stated;
    // A picture's own density that is refused leaves the pack's.
    EXPECT_EQ(files::pixelsPerPoint("wild.png"), pack) << stated;
    const bool refused = pack == files::kDefaultPixelsPerPoint;
    EXPECT_EQ(warnings.size(), refused ? 2 : 0) << stated;
    if (refused) {
      EXPECT_THAT(warnings[0], HasSubstr("\"pack.ini\" states \"pixelsPerPoint=" + stated + "\""));
      EXPECT_THAT(warnings[0], HasSubstr("a number from 0.25 to 8; 1 is used"));
    }
  }
  // Blanks around the '=' are read as in the pictures' lines, never passed over in silence.
  for (const std::string line : {"pixelsPerPoint = 3", "\tpixelsPerPoint\t=3"}) {
    write("pack.ini", line + "\n");
    files::setContentRoot(folder.path());
    EXPECT_EQ(files::pixelsPerPoint(), 3) << line;
  }
}

TEST_F(ResourcesTest, PicturesDecodeAheadOnAWorkerAndAFewWaitToBeTaken) {
  ASSERT_TRUE(window::open({.size = {800, 480}, .headless = true}));
  const auto name = [](int number) { return "ahead" + std::to_string(number) + ".png"; };
  for (int number = 0; number < 6; ++number) {
    Image::filled({4 + number, 4}, kBlue).savePng(folder.path() / name(number));
    pictures::decodeAhead(name(number));
  }
  const pictures::Taken last = pictures::take(name(5), true);
  ASSERT_TRUE(last.image);
  EXPECT_EQ(last.image->width, 9);
  EXPECT_EQ(last.image->pixelAt(0, 0), kBlue);
  EXPECT_FALSE(pictures::take(name(5), false).asked) << "taken once";
  EXPECT_FALSE(pictures::take(name(1), true).asked) << "the two oldest made room for the last four";
  EXPECT_TRUE(pictures::take(name(3), true).image);

  // A texture made ahead is uploaded by a later frame; one made for a sprite is waited for by a capture.
  TextureCache::shared().decodeAhead(name(0));
  TextureCache::shared().decodeAhead("missing.png");
  Texture* ahead = TextureCache::shared().find(name(0));
  ASSERT_TRUE(ahead && ahead->isDecodedLater());
  EXPECT_EQ(ahead->getContentSize(), Size(2, 2));
  while (pictures::isBusy()) std::this_thread::yield();
  TextureCache::shared().uploadAhead();
  EXPECT_FALSE(ahead->isDecodedLater());
  Sprite* sprite = add(Sprite::create(name(2)), {400, 240});
  EXPECT_EQ(sprite->getContentSize(), Size(3, 2));
  EXPECT_EQ(director.capture({800, 480}).pixelAt(400, 240), kBlue);
  EXPECT_FALSE(pictures::take(name(2), false).asked) << "the texture took the pixels";
  EXPECT_THAT(warnings, testing::IsEmpty());
  // Pixels decoded ahead stay with the worker, which outlives the test, and would take the place of the next run's.
  for (int number = 0; number < 6; ++number) pictures::forget(name(number));
}

TEST_F(ResourcesTest, UserDefaultsSurviveARestart) {
  const std::string path = folder.path() / "defaults";
  UserDefaults store(path);
  store.setFloat("volume", 0.25F);
  store.setString("odd key", "two\n\"lines\"");
  ASSERT_TRUE(store.flush());

  const UserDefaults again(path);
  EXPECT_EQ(again.getFloat("volume"), 0.25F);
  EXPECT_EQ(again.getString("odd key"), "two\n\"lines\"");
  EXPECT_TRUE(again.getBool("absent", true));
}

// Reading a file past the bound whole would take as much memory as it holds, and one within it that could not be
// written back within it (bare words, which are written quoted and longer) would have every save refused for good:
// either is kept aside, and the switches start afresh and are saved anew.
TEST_F(ResourcesTest, UserDefaultsPastTheirBoundAreKeptAsideAndSavedAnew) {
  const std::filesystem::path path = folder.path() / "user_defaults.txt";
  std::string bare;
  for (int key = 0; bare.size() + 1024 < UserDefaults::kLargestFile; ++key) bare += std::to_string(key) + " x\n";
  const struct {
    const char* what;
    std::string text;
    std::uintmax_t size;
  } files[] = {
      {"past the bound", "\"volume\" \"0.5\"\n", UserDefaults::kLargestFile + 1},
      {"longer written back", "\"volume\" \"0.5\"\n" + bare, 0},
  };
  for (const auto& [what, text, size] : files) {
    ASSERT_TRUE(files::writeAtomically(path, text));
    if (size != 0) std::filesystem::resize_file(path, size);
    const std::uintmax_t kept = std::filesystem::file_size(path);
    UserDefaults store(path);
    EXPECT_EQ(store.getFloat("volume", 1), 1) << what;
    std::error_code error;
    EXPECT_EQ(std::filesystem::file_size(path.string() + files::kDamagedSuffix, error), kept) << what;
    store.setFloat("volume", 0.25F);
    EXPECT_TRUE(store.flush()) << what;
    EXPECT_EQ(UserDefaults(path).getFloat("volume"), 0.25F) << what;
  }
}

// A value that would take the file past the bound it is read with is refused, with a warning that leaves the value out:
// the store and the file keep what they had, and a later start still has every other switch.
TEST_F(ResourcesTest, UserDefaultsRefuseAValueThatWouldTakeTheFilePastTheirBound) {
  const std::filesystem::path path = folder.path() / "user_defaults.txt";
  UserDefaults store(path);
  store.setFloat("volume", 0.5F);
  store.setString("page", "short");
  ASSERT_TRUE(store.flush());
  const std::string huge = "secret-" + std::string(UserDefaults::kLargestFile, 'x');
  store.setString("page", huge);
  EXPECT_TRUE(store.getString("page") == "short");  // compared whole, which keeps a failure from printing a megabyte
  EXPECT_THAT(warnings, testing::ElementsAre(AllOf(HasSubstr("page"), testing::Not(HasSubstr("secret")))));
  store.setFloat("volume", 0.25F);
  ASSERT_TRUE(store.flush());

  const UserDefaults again(path);
  EXPECT_EQ(again.getFloat("volume"), 0.25F);
  EXPECT_EQ(again.getString("page"), "short");
  EXPECT_FALSE(std::filesystem::exists(path.string() + files::kDamagedSuffix));
}

TEST_F(ResourcesTest, MusicResumesAfterAPauseButNotAfterAStop) {
  files::setContentRoot(tolvar::test::contentDir());
  Sound& sound = Sound::shared();
  ASSERT_TRUE(sound.openDevice());
  sound.playMusic("music/background_music.ogg", true);
  sound.playEffect("music/Button.ogg");
  sound.pauseMusic();
  EXPECT_FALSE(sound.isMusicPlaying());
  sound.resumeMusic();
  EXPECT_TRUE(sound.isMusicPlaying());
  sound.stopMusic();
  sound.resumeMusic();
  EXPECT_FALSE(sound.isMusicPlaying());
  sound.closeDevice();
  EXPECT_THAT(warnings, testing::IsEmpty());
}

// An effect is decoded whole before it plays, so one longer than an effect may be is refused with a warning, however
// small its file: the city's music asked for as an effect is not played, and the game's effects are.
TEST_F(ResourcesTest, AnEffectLongerThanEffectsMayBeIsRefused) {
  files::setContentRoot(tolvar::test::contentDir());
  Sound& sound = Sound::shared();
  ASSERT_TRUE(sound.openDevice());
  for (const char* effect : {"music/Button.ogg", "music/LoseFight.ogg", "music/WinFight.ogg"}) sound.playEffect(effect);
  EXPECT_THAT(warnings, testing::IsEmpty());
  sound.preloadEffect("music/background_music.ogg");
  sound.playEffect("music/background_music.ogg");
  sound.closeDevice();
  EXPECT_THAT(warnings, testing::ElementsAre(
                            AllOf(HasSubstr("music/background_music.ogg"), HasSubstr("longer than an effect may be"))));
}

TEST_F(ResourcesTest, AMachineWithoutASoundCardPrintsNothing) {
  setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Sound::shared().openDevice());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A frame of the window draws without a picture rather than wait: it hands one large picture to the device once the
// worker has touched memory for its texture, and it asks the worker for a picture that was made to be decoded only once
// drawn.
TEST_F(ResourcesTest, AFrameUploadsOneLargePictureAndAsksForThoseMadeToWaitUntilDrawn) {
  ASSERT_TRUE(window::open({.size = {800, 480}, .headless = true}));
  for (const char* name : {"first.png", "second.png"}) Image::filled({1000, 1000}, kBlue).savePng(folder.path() / name);
  Image::filled({8, 8}, kBlue).savePng(folder.path() / "later.png");
  Texture* later = TextureCache::shared().addImage("later.png", Decoding::WhenDrawn);
  ASSERT_TRUE(later && later->isDecodedLater());
  EXPECT_FALSE(pictures::isDecoding("later.png")) << "not asked for until drawn";
  const Texture* large[] = {add(Sprite::create("first.png"), {200, 240})->getTexture(),
                            add(Sprite::create("second.png"), {600, 240})->getTexture()};
  add(Sprite::create("later.png"), {400, 240});
  const auto onDevice = [&] { return std::ranges::count_if(large, &Texture::isOnDevice); };

  while (pictures::isBusy()) std::this_thread::yield();
  director.drawFrame();
  EXPECT_EQ(onDevice(), 0) << "memory is touched for the first";
  EXPECT_FALSE(later->isOnDevice()) << "drawn without, and asked for";

  while (pictures::isBusy()) std::this_thread::yield();
  director.drawFrame();
  EXPECT_EQ(onDevice(), 1);

  while (pictures::isBusy()) std::this_thread::yield();
  director.drawFrame();
  EXPECT_EQ(onDevice(), 2);
  EXPECT_TRUE(later->isOnDevice());
  EXPECT_THAT(warnings, testing::IsEmpty());
}

// A screen that stays alive beneath another, which never draws its large pictures, lets them leave the device, and has
// them back ahead of its return; what is drawn, small, or asked for ahead stays.
TEST_F(ResourcesTest, LargePicturesThatNoFrameDrawsLeaveTheDeviceAndComeBackAhead) {
  ASSERT_TRUE(window::open({.size = {800, 480}, .headless = true}));
  for (const char* name : {"shown.png", "beneath.png", "alone.png", "next.png"})
    Image::filled({1000, 1000}, kBlue).savePng(folder.path() / name);
  Sprite* beneath = add(Sprite::create("beneath.png"), {200, 240});
  Sprite* small = add(Sprite::create("page.png"), {300, 240});
  Sprite* alone = add(Sprite::create("alone.png"), {400, 240});
  Sprite* next = add(Sprite::create("next.png"), {500, 240});
  Texture* shown = add(Sprite::create("shown.png"), {600, 240})->getTexture();
  const auto drawFrames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      while (pictures::isBusy()) std::this_thread::yield();
      director.advance(0);
      director.drawFrame();
    }
  };
  drawFrames(6);
  for (const char* name : {"shown.png", "beneath.png", "alone.png", "next.png"})
    ASSERT_TRUE(TextureCache::shared().find(name)->isOnDevice()) << name;

  alone->removeFromParent();
  for (Sprite* hidden : {beneath, small, next}) hidden->setVisible(false);
  drawFrames(2);
  TextureCache::shared().releaseUndrawn(3);
  EXPECT_TRUE(TextureCache::shared().find("alone.png")) << "drawn two frames ago";
  EXPECT_TRUE(beneath->getTexture()->isOnDevice());
  drawFrames(1);
  TextureCache::shared().decodeAhead("next.png");
  TextureCache::shared().releaseUndrawn(3, TextureCache::Afterwards::ReadiedAgain);
  EXPECT_FALSE(TextureCache::shared().find("alone.png")) << "nothing else held it";
  EXPECT_TRUE(beneath->getTexture()->isDecodedLater());
  EXPECT_TRUE(small->getTexture()->isOnDevice()) << "too small to be worth it";
  EXPECT_TRUE(shown->isOnDevice());
  EXPECT_TRUE(next->getTexture()->isOnDevice()) << "asked for ahead just now";
  EXPECT_EQ(beneath->getTexture()->getContentSize(), Size(500, 500)) << "it keeps its measures";

  TextureCache::shared().readyReleased();
  EXPECT_TRUE(TextureCache::shared().isUploadingAhead());
  // A large picture goes to the device a frame after the one that first meets it, on memory touched for it.
  drawFrames(2);
  EXPECT_TRUE(beneath->getTexture()->isOnDevice()) << "uploaded ahead while still hidden";
  beneath->setVisible(true);
  EXPECT_EQ(director.capture({800, 480}).pixelAt(200, 240), kBlue);

  // Pictures let go for good wait until they are drawn.
  beneath->setVisible(false);
  drawFrames(3);
  TextureCache::shared().releaseUndrawn(3);
  EXPECT_TRUE(beneath->getTexture()->isDecodedLater());
  TextureCache::shared().readyReleased();
  EXPECT_FALSE(TextureCache::shared().isUploadingAhead());
  EXPECT_THAT(warnings, testing::IsEmpty());
}

// A screen that knows what it draws before its first frame lets every other large picture go at once, and the pixels
// decoded ahead for a sheet that nothing draws are let go with them, to be decoded again by the frame that first draws
// it.
TEST_F(ResourcesTest, AScreenLetsGoOfAllItDoesNotDrawAndOfPixelsWaitingForNoFrame) {
  ASSERT_TRUE(window::open({.size = {800, 480}, .headless = true}));
  for (const char* name : {"drawn.png", "covered.png", "hidden.png", "kept.png"})
    Image::filled({1000, 1000}, kBlue).savePng(folder.path() / name);
  Image::filled({8, 8}, kBlue).savePng(folder.path() / "unused_sheet.png");
  Node* screen = add(Node::create());
  Sprite* drawn = Sprite::create("drawn.png");
  screen->addChild(drawn);
  Sprite* hidden = Sprite::create("hidden.png");
  hidden->setVisible(false);
  screen->addChild(hidden);
  Sprite* covered = add(Sprite::create("covered.png"), {200, 240});
  Sprite* kept = add(Sprite::create("kept.png"), {600, 240});
  for (int frame = 0; frame < 6; ++frame) {
    while (pictures::isBusy()) std::this_thread::yield();
    director.drawFrame();
  }
  ASSERT_TRUE(covered->getTexture()->isOnDevice() && kept->getTexture()->isOnDevice());
  hidden->setVisible(true);
  for (int frame = 0; frame < 3; ++frame) {
    while (pictures::isBusy()) std::this_thread::yield();
    director.drawFrame();
  }
  hidden->setVisible(false);
  ASSERT_TRUE(hidden->getTexture()->isOnDevice());

  // Asked for ahead, never drawn: the pixels wait for a frame.
  Texture* sheet = TextureCache::shared().addImage("unused_sheet.png");
  while (pictures::isBusy()) std::this_thread::yield();
  ASSERT_TRUE(sheet && sheet->isDecodedLater());

  const std::vector<const Texture*> drawnByScreen = picturesDrawnBy(*screen);
  EXPECT_THAT(drawnByScreen, testing::ElementsAre(drawn->getTexture())) << "a hidden sprite draws nothing";
  std::vector<const Texture*> keep = drawnByScreen;
  keep.push_back(kept->getTexture());
  TextureCache::shared().releaseAllBut(keep, TextureCache::Afterwards::ReadiedAgain);
  EXPECT_TRUE(drawn->getTexture()->isOnDevice());
  EXPECT_TRUE(kept->getTexture()->isOnDevice());
  EXPECT_TRUE(covered->getTexture()->isDecodedLater());
  EXPECT_TRUE(hidden->getTexture()->isDecodedLater());
  EXPECT_FALSE(pictures::take("unused_sheet.png", false).asked) << "its pixels were let go";
  EXPECT_TRUE(sheet->isDecodedLater());

  // Of those let go for a screen beneath, one whose screen has gone since is dropped rather than readied again.
  covered->removeFromParent();
  frame();
  TextureCache::shared().readyReleased();
  EXPECT_FALSE(TextureCache::shared().find("covered.png"));
  EXPECT_TRUE(TextureCache::shared().isUploadingAhead()) << "the hidden sprite's comes back";

  // Drawn later, the sheet is decoded again.
  add(Sprite::createWithTexture(sheet), {400, 240});
  for (int frame = 0; frame < 3 && sheet->isDecodedLater(); ++frame) {
    director.drawFrame();
    while (pictures::isBusy()) std::this_thread::yield();
  }
  EXPECT_EQ(director.capture({800, 480}).pixelAt(400, 240), kBlue);

  // Letting go of what has not been drawn for some frames lets go of such pixels too.
  Image::filled({8, 8}, kBlue).savePng(folder.path() / "later_sheet.png");
  ASSERT_TRUE(TextureCache::shared().addImage("later_sheet.png"));
  for (int frame = 0; frame < 3; ++frame) {
    while (pictures::isBusy()) std::this_thread::yield();
    director.drawFrame();
  }
  TextureCache::shared().releaseUndrawn(3);
  EXPECT_FALSE(pictures::take("later_sheet.png", false).asked);
  EXPECT_THAT(warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
