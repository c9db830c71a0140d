// Whether the driver's next texture lands on the pages of a touched block: a property of the system's allocator with
// the game's host settings, which a program built with a sanitizer, whose allocator is its own, could not show. So this
// program keeps the system's allocator in every build, and the engine's tests run it with the host's settings file. It
// starts itself again with the file's environment, as the host's process starts with it, and exits with the number of
// textures that landed on fresh pages.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/touched_block.h"
#include "tests/engine/resident_pages.h"

namespace {

using engine::PixelSize;
using engine::residentShare;
using engine::TouchedBlock;

// Told apart from any number of textures.
constexpr int kUnreadSettings = 100;

/// The NAME=VALUE lines of the settings file, which go into the environment; nothing when it cannot be read.
std::optional<std::vector<std::pair<std::string, std::string>>> environmentOf(const char* path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::vector<std::pair<std::string, std::string>> environment;
  for (std::string line; std::getline(file, line);) {
    const auto equals = line.find('=');
    if (line.empty() || line[0] == '#' || line[0] == '-' || equals == std::string::npos) continue;
    environment.emplace_back(line.substr(0, equals), line.substr(equals + 1));
  }
  return environment;
}

}  // namespace

// Also when the block was the top of the heap or sat between others.
int main(int argc, char** argv) {
  const auto environment = argc == 2 ? environmentOf(argv[1]) : std::nullopt;
  if (!environment) {
    std::fprintf(stderr, "usage: touched_block_probe <the host's memory settings file, readable>\n");
    return kUnreadSettings;
  }
  // The allocator reads its settings as the process starts, so they must be there before it.
  if (!environment->empty() && !std::getenv(environment->front().first.c_str())) {
    for (const auto& [name, value] : *environment) setenv(name.c_str(), value.c_str(), 1);
    execv("/proc/self/exe", argv);
    return kUnreadSettings;
  }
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
  return failures;
}
