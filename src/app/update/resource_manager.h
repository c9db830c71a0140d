#pragma once

#include <string>

namespace tolvar {

/// Knows where downloaded files live.
class ResourceManager {
 public:
  static ResourceManager* sharedManager();
  bool init() { return true; }

  /// At first the download root of the settings.
  const std::string& getRootPath() const { return rootPath_; }
  void setRootPath(std::string path) { rootPath_ = std::move(path); }

  /// The downloaded file of that name if there is one, else the shipped one.
  std::string getResourcePath(const std::string& name) const;

  static bool hasFile(const std::string& path);
  /// Makes the missing folders above it too.
  static bool makeDir(const std::string& path);
  static void makeNoExistDir(const std::string& path);

 private:
  ResourceManager();

  std::string rootPath_;
};

}  // namespace tolvar
