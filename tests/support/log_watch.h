#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace tolvar::test {

/// Takes the log while it lives, and collects content warnings and errors.
class LogWatch {
 public:
  LogWatch();
  ~LogWatch();

  /// Lines that hold this text are no fault.
  void allow(const std::string& text);
  /// The content warnings and errors that were not allowed, each once.
  std::vector<std::string> faults() const;
  /// Whether any line, of any priority, held this text.
  bool saw(const std::string& text) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> faults_;
  std::vector<std::string> allowed_;
};

}  // namespace tolvar::test
