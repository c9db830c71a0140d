/*
 * Replaces the engine's log sink for the life of a LogWatch and keeps what is logged. Every line
 * is stored, and errors and content-tagged lines are also listed as faults. One mutex guards the
 * lists, as logging and queries may come from different threads.
 */
#include "tests/support/log_watch.h"

#include <algorithm>

#include "engine/base/log.h"

namespace tolvar::test {
namespace {

bool holds(const std::string& line, const std::string& text) { return line.find(text) != std::string::npos; }

}  // namespace

LogWatch::LogWatch() {
  // The sink holds this object's address, so the destructor must take it out again.
  engine::setLogSink([this](engine::LogPriority priority, std::string_view tag, std::string_view message) {
    const std::lock_guard lock(mutex_);
    const std::string& line = lines_.emplace_back(std::string(tag) + ": " + std::string(message));
    const bool fault = priority == engine::LogPriority::Error || tag == engine::kContentTag;
    if (fault && std::ranges::count(faults_, line) == 0) faults_.push_back(line);
  });
}

LogWatch::~LogWatch() { engine::setLogSink(nullptr); }

void LogWatch::allow(const std::string& text) {
  const std::lock_guard lock(mutex_);
  allowed_.push_back(text);
}

std::vector<std::string> LogWatch::faults() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> result = faults_;
  // Allowed texts are applied on reading, so allow also covers lines logged before it was called.
  std::erase_if(result, [&](const std::string& line) {
    return std::ranges::any_of(allowed_, [&](const std::string& text) { return holds(line, text); });
  });
  return result;
}

bool LogWatch::saw(const std::string& text) const {
  const std::lock_guard lock(mutex_);
  return std::ranges::any_of(lines_, [&](const std::string& line) { return holds(line, text); });
}

}  // namespace tolvar::test
