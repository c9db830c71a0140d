/*
 * Sends a log line to the sink when one is set, and otherwise to the standard error if its
 * priority reaches the threshold; one mutex guards both settings and the output.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct Log {
  std::mutex mutex;
  LogPriority threshold = LogPriority::Warning;
  LogSink sink;
};

// Never destroyed: other threads may still log while the process ends.
Log& theLog() {
  static Log* const instance = new Log;
  return *instance;
}

}  // namespace

void log(LogPriority priority, std::string_view tag, std::string_view message) {
  static constexpr const char* kNames[] = {"debug", "info", "warning", "error", "fatal"};
  const std::lock_guard lock(theLog().mutex);
  // The sink gets lines below the threshold too. It runs with the mutex held, which is not
  // recursive, so it must not log or change these settings itself.
  if (theLog().sink) return theLog().sink(priority, tag, message);
  if (priority < theLog().threshold) return;
  std::fprintf(stderr, "%s: %s: %s\n", kNames[static_cast<int>(priority)], std::string(tag).c_str(),
               std::string(message).c_str());
}

void setLogThreshold(LogPriority lowest) {
  const std::lock_guard lock(theLog().mutex);
  theLog().threshold = lowest;
}

void setLogSink(LogSink sink) {
  const std::lock_guard lock(theLog().mutex);
  theLog().sink = std::move(sink);
}

}  // namespace engine
