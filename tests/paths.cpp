#include "tests/paths.h"

#include <cstdlib>
#include <stdexcept>

namespace tolvar::test {

namespace fs = std::filesystem;

fs::path sourceDir() { return TOLVAR_SOURCE_DIR; }
fs::path binDir() { return TOLVAR_BIN_DIR; }
fs::path contentDir() { return sourceDir() / "build/content"; }

fs::path galleryDir() {
  fs::path folder = sourceDir() / "build/gallery";
  fs::create_directories(folder);
  return folder;
}

TempDir::TempDir() {
  // A test that restarts the process hands its child the folder that must outlive it.
  if (const char* kept = std::getenv(kKeptFolderVariable)) {
    path_ = kept;
    kept_ = true;
    return;
  }
  std::string name = fs::temp_directory_path() / "tolvar-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TempDir::~TempDir() {
  if (kept_) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace tolvar::test
