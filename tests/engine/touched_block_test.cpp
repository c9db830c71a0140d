#include "engine/graphics/touched_block.h"

#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/graphics/picture_loader.h"
#include "tests/engine/fixture.h"

namespace engine {
namespace {

constexpr Color4 kBlue{0, 0, 255, 255};

// The sanitizers put an allocator of their own in place of the system's, whose heap the first test is about.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TOLVAR_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TOLVAR_OWN_ALLOCATOR 1
#endif

// What the game's host settings give the allocator: large blocks from the heap, and its top kept up to 64 MB.
constexpr int kHeapBlocksUpTo = 32 << 20;
constexpr int kTopKeptUpTo = 64 << 20;

// The share of the pages under [bytes, bytes + size) that are in memory.
double residentShare(const void* bytes, std::size_t size) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t intoPage = reinterpret_cast<std::uintptr_t>(bytes) % page;
  auto* const first = const_cast<std::byte*>(static_cast<const std::byte*>(bytes) - intoPage);
  const std::size_t pages = (intoPage + size + page - 1) / page;
  std::vector<unsigned char> in(pages);
  if (mincore(first, pages * page, in.data()) != 0) return 0;
  return static_cast<double>(std::ranges::count_if(in, [](unsigned char flags) { return flags & 1; })) /
         static_cast<double>(pages);
}

// In a process of its own, for the allocator's settings stay for the rest of the process: the texture's storage that
// the driver asks for right after the block is freed lands on the block's touched pages, also when the block was the
// top of the heap or sat between others.
TEST(TouchedBlockTest, TheDriversNextTextureLandsOnTheTouchedPages) {
#ifdef TOLVAR_OWN_ALLOCATOR
  GTEST_SKIP() << "the sanitizer's allocator keeps no heap of the system's kind";
#endif
  const pid_t child = fork();
  if (child == 0) {
    mallopt(M_MMAP_THRESHOLD, kHeapBlocksUpTo);
    mallopt(M_TRIM_THRESHOLD, kTopKeptUpTo);
    int failures = 0;
    for (const bool betweenOthers : {false, true}) {
      for (const PixelSize size : {PixelSize{4096, 1295}, PixelSize{3072, 2308}}) {
        TouchedBlock block = TouchedBlock::forTexture(size);
        void* after = betweenOthers ? std::malloc(std::size_t{1} << 20) : nullptr;
        // The driver rounds the height up to its tiles, and a few small blocks come and go meanwhile.
        const std::size_t storage = std::size_t{4} * size.width * (size.height + 16);
        block.release();
        void* small = std::malloc(4096);
        void* texture = std::malloc(storage);
        failures += residentShare(texture, storage) < 0.99;
        std::free(texture);
        std::free(small);
        std::free(after);
      }
    }
    _exit(failures);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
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
