#include "engine/graphics/touched_block.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/graphics/device.h"
#include "engine/graphics/picture_loader.h"
#include "engine/graphics/texture_cache.h"
#include "engine/widgets/sprite.h"
#include "tests/engine/fixture.h"
#include "tests/engine/resident_pages.h"
#include "tests/paths.h"

namespace engine {
namespace {

constexpr Color4 kBlue{0, 0, 255, 255};

// The driver's storage for a texture, asked for right after the block is freed, lands on the block's touched pages,
// also when the block was the top of the heap or sat between others. Checked by a program of its own, which keeps the
// system's allocator in every build and sets it up from the host's own settings file.
TEST(TouchedBlockTest, TheDriversNextTextureLandsOnTheTouchedPages) {
  const std::string probe = (tolvar::test::binDir() / "touched_block_probe").string();
  const std::string settings = (tolvar::test::sourceDir() / "host" / "memory_settings").string();
  const int status = std::system(("'" + probe + "' '" + settings + "'").c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "textures that landed on fresh pages";
}

TEST(TouchedBlockTest, OnlyLargeTexturesThatTheHeapHoldsGetABlock) {
  const struct {
    PixelSize size;
    bool suits;
  } kCases[] = {{{999, 1000}, false}, {{1000, 1000}, true},  {{3200, 1920}, true},
                {{3072, 2308}, true}, {{4096, 2048}, false}, {{0, 4096}, false}};
  for (const auto& [size, suits] : kCases) {
    EXPECT_EQ(TouchedBlock::suits(size), suits) << size.width << 'x' << size.height;
    const TouchedBlock block = TouchedBlock::forTexture(size);
    EXPECT_EQ(block.empty(), !suits) << size.width << 'x' << size.height;
    if (suits) {
      EXPECT_GE(block.size(), std::size_t{4} * size.width * size.height);
    }
  }
}

TEST(TouchedBlockTest, TexturesAreInTheHeapOnlyWhereTheProcessorDraws) {
  const struct {
    const char* renderer;
    const char* glRenderer;
    bool inProcess;
  } kCases[] = {
      {"software", "", true},
      {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"opengles2", "softpipe", true},
      {"opengl", "Software Rasterizer", true},
      {"opengl", "", true},
      {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"opengl", "AMD Radeon RX 580 Series (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)", false},
      {"opengles2", "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"direct3d11", "", false},
  };
  for (const auto& [renderer, glRenderer, inProcess] : kCases) {
    EXPECT_EQ(device::makesTexturesInProcess(renderer, glRenderer), inProcess) << renderer << " " << glRenderer;
  }
}

struct LandingTest : EngineTest {
  ~LandingTest() override { setTexturesInHeap(true); }

  static pictures::Taken takeOnceIdle(const std::string& name, bool wait = false) {
    while (pictures::isBusy()) std::this_thread::yield();
    return pictures::take(name, wait);
  }
};

// A frame that may not wait draws without a large picture until the worker has touched memory for its texture, one
// block at a time and in the order they were asked for. Small pictures and frames that wait never wait for a block.
TEST_F(LandingTest, AFrameTakesALargePictureWithMemoryTouchedForItsTexture) {
  for (const char* name : {"first.png", "second.png", "waited.png"}) {
    Image::filled({1000, 1000}, kBlue).savePng(folder.path() / name);
    pictures::decodeFor(name);
  }
  Image::filled({8, 8}, kBlue).savePng(folder.path() / "small.png");
  pictures::decodeFor("small.png");

  const pictures::Taken small = takeOnceIdle("small.png");
  EXPECT_TRUE(small.image && small.landing.empty());
  const pictures::Taken waited = takeOnceIdle("waited.png", true);
  EXPECT_TRUE(waited.image && waited.landing.empty());

  for (const char* name : {"first.png", "second.png"}) {
    const pictures::Taken asked = pictures::take(name, false);
    EXPECT_TRUE(asked.asked && !asked.image) << name << " is drawn without until its memory is touched";
  }
  pictures::Taken first = takeOnceIdle("first.png");
  ASSERT_TRUE(first.image);
  EXPECT_GE(first.landing.size(), first.image->pixels.size());
  EXPECT_GT(residentShare(first.landing.data(), first.landing.size()), 0.99);
  EXPECT_FALSE(takeOnceIdle("second.png").image) << "the first holds the block";

  first.landing.release();
  pictures::memoryFreed();
  const pictures::Taken second = takeOnceIdle("second.png");
  ASSERT_TRUE(second.image);
  EXPECT_FALSE(second.landing.empty());
}

// The heap's freed pages go back only once no block is held: giving back meanwhile would take the pages of the block
// that the drawing thread releases for its texture.
TEST_F(LandingTest, TheHeapIsGivenBackOnlyOnceTheTextureIsMade) {
  Image::filled({1000, 1000}, kBlue).savePng(folder.path() / "large.png");
  pictures::decodeFor("large.png");
  EXPECT_FALSE(takeOnceIdle("large.png").image);
  pictures::Taken large = takeOnceIdle("large.png");
  ASSERT_FALSE(large.landing.empty());

  const int before = givingsBack();
  pictures::memoryFreed();
  // Time enough for the worker, which would give back at once.
  constexpr auto kWorkersTime = std::chrono::milliseconds(200);
  std::this_thread::sleep_for(kWorkersTime);
  EXPECT_EQ(givingsBack(), before) << "while the block is held";

  large.landing.release();
  pictures::memoryFreed();
  for (int tries = 0; tries < 100 && givingsBack() == before; ++tries) std::this_thread::sleep_for(kWorkersTime / 10);
  EXPECT_EQ(givingsBack(), before + 1);
}

// With a graphics card the texture lies in the card's memory: a frame makes a large picture as soon as it is decoded,
// with no block touched for it. Drawn through the software driver, it waits a frame for its block.
TEST_F(LandingTest, OnlyTheSoftwareDriverWaitsAFrameForTouchedMemory) {
  for (const bool inHeap : {false, true}) {
    ASSERT_TRUE(window::open({.size = {800, 480}, .headless = true, .mute = true}));
    setTexturesInHeap(inHeap);
    const std::string name = inHeap ? "software.png" : "card.png";
    Image::filled({1000, 1000}, kBlue).savePng(folder.path() / name);
    Sprite* sprite = add(Sprite::create(name), {400, 240});
    while (pictures::isBusy()) std::this_thread::yield();
    EXPECT_EQ(TouchedBlock::held(), 0);
    director.drawFrame();
    EXPECT_EQ(sprite->getTexture()->isOnDevice(), !inHeap) << name;
    while (pictures::isBusy()) std::this_thread::yield();
    EXPECT_EQ(TouchedBlock::held(), inHeap ? 1 : 0) << name;
    director.drawFrame();
    EXPECT_TRUE(sprite->getTexture()->isOnDevice()) << name;
    EXPECT_EQ(TouchedBlock::held(), 0) << name;
    sprite->removeFromParent();
    window::close();
  }
  EXPECT_THAT(warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
