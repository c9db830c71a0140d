#include "engine/system/user_defaults.h"

#include <charconv>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <string>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace engine {
namespace {

/// One key's line of the file.
std::string line(const std::string& key, const std::string& value) {
  std::ostringstream stream;
  stream << std::quoted(key) << ' ' << std::quoted(value) << '\n';
  return stream.str();
}

}  // namespace

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)) {
  std::istringstream stream(files::readPlayerFile(path_, kLargestFile).value_or(""));
  for (std::string key, value; stream >> std::quoted(key) >> std::quoted(value);) values_[key] = value;
  std::size_t size = 0;
  for (const auto& [key, value] : values_) size += line(key, value).size();
  // Written back, what was read would be larger than the bound (bare words come out quoted), so every save would be
  // refused: the game writes no such file. The store starts anew.
  if (size <= kLargestFile) return;
  values_.clear();
  std::error_code error;
  std::filesystem::rename(path_, path_ + files::kDamagedSuffix, error);
  logWarning("files", "\"" + path_ + "\" could not be written back within " + std::to_string(kLargestFile) +
                          " bytes, so it is damaged; " +
                          (error ? "it is left as it is" : "it is kept as \"" + path_ + files::kDamagedSuffix + "\"") +
                          " and the settings start empty");
}

UserDefaults& UserDefaults::shared() {
  static std::mutex mutex;
  static auto* const stores = new std::map<std::string, UserDefaults>;
  const std::string path = files::writablePath() + "user_defaults.txt";
  const std::lock_guard lock(mutex);
  return stores->try_emplace(path, path).first->second;
}

std::optional<std::string> UserDefaults::find(const std::string& key) const {
  const std::lock_guard lock(mutex_);
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

bool UserDefaults::getBool(const std::string& key, bool fallback) const { return getInt(key, fallback) != 0; }

int UserDefaults::getInt(const std::string& key, int fallback) const {
  const auto text = find(key);
  return text ? parseInt(*text) : fallback;
}

float UserDefaults::getFloat(const std::string& key, float fallback) const {
  const auto text = find(key);
  return text ? parseFloat(*text) : fallback;
}

std::string UserDefaults::getString(const std::string& key, const std::string& fallback) const {
  return find(key).value_or(fallback);
}

void UserDefaults::setBool(const std::string& key, bool value) { setInt(key, value); }
void UserDefaults::setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }

void UserDefaults::setFloat(const std::string& key, float value) {
  char text[32];
  setString(key, {text, std::to_chars(std::begin(text), std::end(text), value).ptr});
}

void UserDefaults::setString(const std::string& key, const std::string& value) {
  const std::lock_guard lock(mutex_);
  std::size_t size = line(key, value).size();
  for (const auto& [other, text] : values_) {
    if (other != key) size += line(other, text).size();
  }
  // Saved, the file would be kept aside at the next start, and every other setting with it. The value stays out of the
  // log, which a secret must not reach.
  if (size > kLargestFile) {
    logWarning("engine", "a value of \"" + key + "\" is not kept: it would take \"" + path_ + "\" past " +
                             std::to_string(kLargestFile) + " bytes");
    return;
  }
  values_[key] = value;
}

bool UserDefaults::flush() const {
  const std::lock_guard lock(mutex_);
  std::string text;
  for (const auto& [key, value] : values_) text += line(key, value);
  // A file read in with bare words comes out quoted, and longer.
  if (text.size() > kLargestFile) {
    logError("engine",
             "\"" + path_ + "\" is not written: it would be larger than " + std::to_string(kLargestFile) + " bytes");
    return false;
  }
  if (files::writeAtomically(path_, text)) return true;
  logError("engine", "cannot write \"" + path_ + "\"");
  return false;
}

}  // namespace engine
