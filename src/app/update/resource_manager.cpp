/*
 * Turns a resource's name into a path, looking under the download root before the shipped files,
 * and makes folders for downloads. The one shared instance takes its root from the settings when
 * it is first asked for.
 */
#include "app/update/resource_manager.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/settings.h"

namespace tolvar {
namespace {

constexpr std::size_t kLongestPath = 255;

}  // namespace

ResourceManager::ResourceManager() : rootPath_(kvo::Settings::current().downloadRoot) {}

ResourceManager* ResourceManager::sharedManager() {
  static ResourceManager instance;
  return &instance;
}

// A name that starts with '.' or '/' is tried as it stands, any other below the root: "a.png"
// under root "/d" becomes "/d/a.png". With an empty root or a candidate over 255 bytes the
// download is passed over. The last fallback is not tested for existence, so the caller may get a
// path to nothing.
std::string ResourceManager::getResourcePath(const std::string& name) const {
  std::string candidate = name.starts_with('.') || name.starts_with('/') ? name : rootPath_ + "/" + name;
  if (!rootPath_.empty() && candidate.size() <= kLongestPath && hasFile(candidate)) return candidate;
  return engine::files::find(name).value_or(engine::files::contentRoot() + "/" + name);
}

// A folder counts too, and a path that cannot be examined reads as absent.
bool ResourceManager::hasFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

bool ResourceManager::makeDir(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // Downloads are the player's own, like every other file of the game; through a link, the mode of a folder elsewhere
  // would change.
  if (!error) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace | std::filesystem::perm_options::nofollow,
                                 error);
  }
  return !error;
}

void ResourceManager::makeNoExistDir(const std::string& path) {
  if (!hasFile(path) && !makeDir(path)) engine::logWarning("update", "Make Dir " + path + " fail!");
}

}  // namespace tolvar
