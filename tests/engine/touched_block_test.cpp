#include "engine/graphics/touched_block.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "engine/graphics/picture_loader.h"
#include "tests/engine/fixture.h"
#include "tests/engine/resident_pages.h"
#include "tests/paths.h"

namespace engine {
namespace {

constexpr Color4 kBlue{0, 0, 255, 255};

// The driver's storage for a texture, asked for right after the block is freed, lands on the block's touched pages,
// also when the block was the top of the heap or sat between others. Checked by a program of its own, which keeps the
// system's allocator in every build and sets it up as the host does.
TEST(TouchedBlockTest, TheDriversNextTextureLandsOnTheTouchedPages) {
  const std::string probe = (tolvar::test::binDir() / "touched_block_probe").string();
  const int status = std::system(("'" + probe + "'").c_str());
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

struct LandingTest : EngineTest {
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

}  // namespace
}  // namespace engine
