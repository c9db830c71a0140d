#pragma once

#include <filesystem>

namespace tolvar::test {

std::filesystem::path sourceDir();
/// Holds libtolvar.so, the host and the programs of this build.
std::filesystem::path binDir();
/// The baked content.
std::filesystem::path contentDir();
/// Where snapshots go; it exists on return.
std::filesystem::path galleryDir();

/// A new empty folder, removed with all it holds at the end of its scope.
/// Set for a child process: its temporary folders are this one, which it leaves in place.
inline constexpr const char* kKeptFolderVariable = "TOLVAR_TEST_KEPT_FOLDER";

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool kept_ = false;
};

}  // namespace tolvar::test
