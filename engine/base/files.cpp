#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Folders {
  std::string content;
  std::string resources;
  std::string downloads;
  /// The downloads folder last found to lead out of the player's folder, which was said once.
  std::string downloadsWarnedOf;
  std::string writable = "./";
  /// Only a folder that was set is the player's own.
  bool writableIsSet = false;
  float pixelsPerPoint = kDefaultPixelsPerPoint;
  /// Pictures that are shown smaller than their points, and so are baked with fewer pixels.
  std::map<std::string, float, std::less<>> picturePixelsPerPoint;
};

// The folders, locked for as long as this lives.
class LockedFolders {
 public:
  Folders* operator->() const {
    static Folders* const folders = new Folders;
    return folders;
  }

 private:
  static inline std::mutex mutex_;
  std::lock_guard<std::mutex> lock_{mutex_};
};

bool isFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

// Each part of `path` in turn equals those of `folder`.
bool isWithin(const fs::path& path, const fs::path& folder) {
  auto part = path.begin();
  for (const fs::path& folderPart : folder) {
    if (folderPart.empty()) continue;
    if (part == path.end() || *part != folderPart) return false;
    ++part;
  }
  return true;
}

struct Pack {
  float pixelsPerPoint = kDefaultPixelsPerPoint;
  std::map<std::string, float, std::less<>> pictures;
};

std::string formatNumber(float number) {
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The density that the whole value states, or nothing (with a warning) when it is no number or out of range.
std::optional<float> statedDensity(std::string_view line, std::string_view value, std::string_view instead) {
  double stated = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), stated);
  if (error == std::errc() && end == value.data() + value.size() && stated >= kFewestPixelsPerPoint &&
      stated <= kMostPixelsPerPoint) {
    return static_cast<float>(stated);
  }
  contentWarning("\"pack.ini\" states \"" + std::string(line) + "\", where pixels per point are a number from " +
                 formatNumber(kFewestPixelsPerPoint) + " to " + formatNumber(kMostPixelsPerPoint) + "; " +
                 std::string(instead) + " is used");
  return std::nullopt;
}

// "pixelsPerPoint=2", and under "[pictures]" a line "file=density" for each picture baked at another density; blanks
// around the '=' are allowed.
Pack readPack(const std::string& root) {
  constexpr std::string_view kKey = "pixelsPerPoint", kPictures = "[pictures]";
  const std::string text = readPath(fs::path(root) / "pack.ini").value_or("");
  Pack pack;
  bool inPictures = false;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = trimmed(std::string_view(text).substr(start, end - start));
    start = end + 1;
    const std::size_t equals = line.find('=');
    if (line == kPictures) {
      inPictures = true;
    } else if (!inPictures && equals != std::string_view::npos && trimmed(line.substr(0, equals)) == kKey) {
      const std::string instead = formatNumber(kDefaultPixelsPerPoint);
      pack.pixelsPerPoint =
          statedDensity(line, trimmed(line.substr(equals + 1)), instead).value_or(kDefaultPixelsPerPoint);
    } else if (inPictures && equals != std::string_view::npos) {
      if (const auto stated = statedDensity(line, trimmed(line.substr(equals + 1)), "the pack's own")) {
        pack.pictures.emplace(trimmed(line.substr(0, equals)), *stated);
      }
    }
  }
  return pack;
}

// Reads to the end, into room for the expected size, and past it should the file have grown, but never more than one
// byte past the limit: `tooLarge` then tells that the file holds more.
std::optional<std::string> readAll(int file, std::size_t expected, std::size_t limit, bool& tooLarge) {
  constexpr std::size_t kMoreRoom = std::size_t{64} * 1024;
  tooLarge = expected > limit;
  if (tooLarge) return std::nullopt;
  std::string bytes(expected + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(std::min(bytes.size() + kMoreRoom, limit + 1));
    const ssize_t got = ::read(file, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
    tooLarge = filled > limit;
    if (tooLarge) return std::nullopt;
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace

bool isPlainFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(fs::symlink_status(path, ignored));
}

// Opens and then asks what the file is, with no wait for a FIFO's other end: asking first leaves a moment in which
// the name may come to stand for something else.
int openPlainFile(const std::string& path, int flags, std::size_t* size) {
  if (!staysInWritableFolder(path)) return -1;
  const int file = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR);
  if (file < 0) return -1;
  struct stat status {};
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(file);
    return -1;
  }
  if (size) *size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
  return file;
}

// A write that takes nothing is a failure too, so that nothing waits on it.
bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void setContentRoot(const std::string& folder) {
  // Read before the lock, which reading takes too.
  Pack pack = readPack(folder);
  const LockedFolders folders;
  folders->content = folder;
  folders->pixelsPerPoint = pack.pixelsPerPoint;
  folders->picturePixelsPerPoint = std::move(pack.pictures);
}

std::string contentRoot() { return LockedFolders()->content; }
void setResourceDirectory(const std::string& folder) { LockedFolders()->resources = folder; }
std::string resourceDirectory() { return LockedFolders()->resources; }
void setDownloadRoot(const std::string& folder) { LockedFolders()->downloads = folder; }
void setWritablePath(const std::string& folder) {
  const LockedFolders folders;
  folders->writable = fs::path(folder) / "";
  folders->writableIsSet = true;
}
std::string writablePath() { return LockedFolders()->writable; }
float pixelsPerPoint() { return LockedFolders()->pixelsPerPoint; }

float pixelsPerPoint(std::string_view pictureName) {
  const LockedFolders folders;
  const auto& pictures = folders->picturePixelsPerPoint;
  // The resource folder's copy, which is found first, may have a density of its own.
  if (!folders->resources.empty()) {
    const std::string inFolder = (fs::path(folders->resources) / pictureName).string();
    const auto own = pictures.find(inFolder);
    if (own != pictures.end() && isFile(fs::path(folders->content) / inFolder)) return own->second;
  }
  const auto own = pictures.find(pictureName);
  return own == pictures.end() ? folders->pixelsPerPoint : own->second;
}

std::optional<std::string> find(std::string_view name) {
  const fs::path given(name);
  if (given.is_absolute()) return isFile(given) ? std::optional(given.string()) : std::nullopt;

  fs::path root, resources, downloads;
  {
    const LockedFolders folders;
    root = folders->content;
    resources = folders->resources;
    downloads = folders->downloads;
  }
  // The game writes its downloads as plain files: a link among them is not one of them.
  if (const fs::path path = downloads / given.filename();
      downloadsStayInHome(downloads.string()) && isPlainFile(path)) {
    return path;
  }
  if (const fs::path path = root / resources / given; isFile(path)) return path;
  if (const fs::path path = root / given; isFile(path)) return path;
  return std::nullopt;
}

bool downloadsStayInHome(const std::string& folder) {
  if (folder.empty()) return false;
  if (staysInWritableFolder(folder)) return true;
  // Said once for the folder: every look-up would say it again.
  if (std::exchange(LockedFolders()->downloadsWarnedOf, folder) != folder) {
    contentWarning("the downloads folder \"" + folder +
                   "\" leads out of the player's folder; only the game's own content is used");
  }
  return false;
}

std::optional<std::string> read(std::string_view name) {
  const auto path = find(name);
  auto bytes = path ? readPath(*path) : std::nullopt;
  if (!bytes) contentWarning("cannot read the file \"" + std::string(name) + "\"");
  return bytes;
}

bool staysInWritableFolder(const std::string& path) {
  fs::path writable;
  {
    const LockedFolders folders;
    if (!folders->writableIsSet) return true;
    writable = folders->writable;
  }
  const fs::path given = path.empty() ? fs::path(".") : fs::path(path);
  std::error_code error;
  const fs::path folder = fs::absolute(writable, error).lexically_normal();
  const fs::path absolute = fs::absolute(given, error).lexically_normal();
  if (error) return false;
  if (!isWithin(absolute, folder)) return true;
  const fs::path followed = fs::weakly_canonical(absolute, error);
  const fs::path followedFolder = fs::weakly_canonical(folder, error);
  return !error && isWithin(followed, followedFolder);
}

// The whole file, read in one call of its size (and one that finds its end), rather than in a stream's small reads.
std::optional<std::string> readPath(const std::string& path) {
  std::size_t size = 0;
  const int file = openPlainFile(path, O_RDONLY, &size);
  if (file < 0) return std::nullopt;
  bool tooLarge = false;
  std::optional<std::string> bytes = readAll(file, size, std::numeric_limits<std::size_t>::max() - 1, tooLarge);
  close(file);
  return bytes;
}

std::optional<std::string> readPlayerFile(const std::string& path, std::size_t limit) {
  std::size_t size = 0;
  const int file = openPlainFile(path, O_RDONLY, &size);
  if (file < 0) return std::nullopt;
  bool tooLarge = false;
  std::optional<std::string> bytes = readAll(file, size, limit, tooLarge);
  close(file);
  if (tooLarge) {
    // Renamed, not copied: the file may be as large as the disk allows, and the next start pays nothing for it.
    const std::string aside = path + kDamagedSuffix;
    std::error_code error;
    fs::rename(path, aside, error);
    logWarning("files", "\"" + path + "\" is larger than " + std::to_string(limit) + " bytes, so it is damaged; " +
                            (error ? "it is left unread" : "it is kept as \"" + aside + "\" and left unread"));
  }
  return bytes;
}

bool appendTo(const std::string& path, std::string_view bytes) {
  const int file = openPlainFile(path, O_WRONLY | O_APPEND | O_CREAT);
  if (file < 0) return false;
  const bool written = writeAll(file, bytes);
  return close(file) == 0 && written;
}

int createAnew(const std::string& path) {
  if (!staysInWritableFolder(fs::path(path).parent_path())) return -1;
  constexpr int kFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int file = open(path.c_str(), kFlags, S_IRUSR | S_IWUSR);
  // A link goes, and its target stays as it is.
  struct stat status {};
  if (file < 0 && errno == ELOOP && lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) &&
      unlink(path.c_str()) == 0) {
    file = open(path.c_str(), kFlags | O_EXCL, S_IRUSR | S_IWUSR);
  }
  if (file < 0) return -1;
  // A device is written as it is, and a FIFO, which opened at once only for a reader that waits, is not written.
  const bool opened = fstat(file, &status) == 0 &&
                      (S_ISCHR(status.st_mode) ||
                       (S_ISREG(status.st_mode) && ftruncate(file, 0) == 0 && fchmod(file, S_IRUSR | S_IWUSR) == 0));
  if (!opened) close(file);
  return opened ? file : -1;
}

bool writeAtomically(const std::string& path, std::string_view bytes) {
  std::error_code ignored;
  const fs::path folder = fs::path(path).parent_path();
  if (!staysInWritableFolder(folder)) return false;
  if (fs::create_directories(folder, ignored)) fs::permissions(folder, fs::perms::owner_all, ignored);
  std::string temporary = path + ".XXXXXX";
  const int file = mkstemp(temporary.data());
  if (file < 0) return false;
  const bool written = writeAll(file, bytes) && fsync(file) == 0;
  if (close(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

}  // namespace engine::files
