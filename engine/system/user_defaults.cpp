#include "engine/system/user_defaults.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace engine {

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)) {
  std::istringstream stream(files::readPlayerFile(path_, kLargestFile).value_or(""));
  for (std::string key, value; stream >> std::quoted(key) >> std::quoted(value);) values_[key] = value;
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
  values_[key] = value;
}

bool UserDefaults::flush() const {
  const std::lock_guard lock(mutex_);
  std::ostringstream stream;
  for (const auto& [key, value] : values_) stream << std::quoted(key) << ' ' << std::quoted(value) << '\n';
  if (files::writeAtomically(path_, stream.str())) return true;
  logError("engine", "cannot write \"" + path_ + "\"");
  return false;
}

}  // namespace engine
