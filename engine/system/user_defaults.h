#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

/// Small settings kept in one file of the writable folder; usable from any thread.
class UserDefaults {
 public:
  /// A larger file is damaged: the game keeps a few switches and volumes here, in well under a KB.
  static constexpr std::size_t kLargestFile = std::size_t{1} << 20;

  /// Reads the file; one past kLargestFile, or one that could not be written back within it, is kept aside, and the
  /// store starts empty.
  explicit UserDefaults(std::string path);
  /// The store of the current writable folder.
  static UserDefaults& shared();

  bool getBool(const std::string& key, bool fallback = false) const;
  int getInt(const std::string& key, int fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = {}) const;
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  /// A value that would take the file past kLargestFile is refused, with a warning that leaves the value out, and the
  /// key keeps what it had.
  void setString(const std::string& key, const std::string& value);

  /// Replaces the file atomically. False, with a logged error, when it cannot be written or would be past kLargestFile.
  bool flush() const;

 private:
  std::optional<std::string> find(const std::string& key) const;

  std::string path_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> values_;
};

}  // namespace engine
