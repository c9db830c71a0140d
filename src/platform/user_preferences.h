#pragma once

#include <cstdint>
#include <string>

namespace kvo {

/// The persistent key-value store, kept by the Java host and usable from any thread. Every
/// operation answers whether the Java call completed; after a failure a getter's output holds the
/// default.
class UserPreferences {
 public:
  UserPreferences() = delete;

  static bool getString(const char* key, const std::string& fallback, std::string& out);
  static bool getInt32(const char* key, int fallback, int& out);
  static bool getInt64(const char* key, std::int64_t fallback, std::int64_t& out);
  static bool getFloat(const char* key, float fallback, float& out);
  static bool getBoolean(const char* key, bool fallback, bool& out);

  // For callers that treat a failed read like an absent key.
  static std::string getString(const char* key, const std::string& fallback = {});
  static int getInt32(const char* key, int fallback = 0);
  static std::int64_t getInt64(const char* key, std::int64_t fallback = 0);

  static bool putString(const char* key, const std::string& value);
  static bool putInt32(const char* key, int value);
  static bool putInt64(const char* key, std::int64_t value);
  static bool putFloat(const char* key, float value);
  static bool putBoolean(const char* key, bool value);

  static bool remove(const char* key);
  static bool clear();

  /// Differs after every write through this class, so that a reader knows when its copy of a value is stale.
  static unsigned revision();
};

}  // namespace kvo
