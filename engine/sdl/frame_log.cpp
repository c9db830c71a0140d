// With TOLVAR_FRAME_LOG naming a file, each shown frame adds a line to it: the steady clock in milliseconds, which
// other processes on the machine share, the drawing thread's processor time since the last frame, the pictures that the
// frame drew without because they were not decoded yet, and the kind of the running scene's first layer. Measurements
// read it; play does not set it.
#include <cxxabi.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/director.h"
#include "engine/sdl/context.h"

namespace engine {
namespace {

struct FrameLog {
  std::FILE* file = nullptr;
  int missing = 0;
  double processorAtLastFrame = 0;
};

double threadProcessorMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

FrameLog& frameLog() {
  static FrameLog* const instance = [] {
    auto* log = new FrameLog;
    if (const char* path = std::getenv("TOLVAR_FRAME_LOG")) log->file = std::fopen(path, "we");
    return log;
  }();
  return *instance;
}

std::string kindOfFirstLayer() {
  const Scene* scene = Director::shared().getRunningScene();
  if (!scene || scene->getChildren().empty()) return "-";
  const Node& first = *scene->getChildren().front();
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(first).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : typeid(first).name();
}

}  // namespace

void sdl::noteMissingPicture() {
  if (frameLog().file) ++frameLog().missing;
}

void sdl::logFrame() {
  FrameLog& log = frameLog();
  if (!log.file) return;
  const auto now = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch());
  const double processor = threadProcessorMilliseconds();
  std::fprintf(log.file, "%.3f %.3f %d %s\n", now.count(),
               processor - std::exchange(log.processorAtLastFrame, processor), std::exchange(log.missing, 0),
               kindOfFirstLayer().c_str());
  std::fflush(log.file);
}

}  // namespace engine
