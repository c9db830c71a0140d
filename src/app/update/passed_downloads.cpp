#include "app/update/passed_downloads.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <vector>

#include "engine/base/files.h"

namespace tolvar {
namespace {

namespace fs = std::filesystem;

/// The first line, which names the record's form: a record of another form is read as empty.
constexpr std::string_view kHeading = "tolvar passed downloads 2\n";
constexpr char kNoStamp[] = "-";
/// A file whose status changed more recently than this has no stamp yet, in milliseconds.
std::atomic<std::chrono::milliseconds::rep> settleTime{std::chrono::milliseconds(std::chrono::seconds(2)).count()};
/// Far above the record of any real folder (some 420 bytes a file at the most); a larger one is not read.
constexpr std::size_t kMostRecordBytes = std::size_t{32} << 20;
constexpr std::size_t kDigestBytes = 32;
constexpr std::size_t kReadPiece = std::size_t{1} << 20;

// The library picks its fastest code for this processor once, and is safe to ask again from any thread.
void readyDigests() { [[maybe_unused]] static const bool ready = sodium_init() >= 0; }

std::string hex(const std::array<unsigned char, kDigestBytes>& digest) {
  std::string text(2 * kDigestBytes + 1, '\0');
  sodium_bin2hex(text.data(), text.size(), digest.data(), digest.size());
  text.pop_back();
  return text;
}

bool isHexDigest(std::string_view text) {
  return text.size() == 2 * kDigestBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A name that the folder itself can hold, and that a line of the record can.
bool isFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\n\0", 3)) == name.npos;
}

// The whole record, or nothing when it is no plain file, cannot be read or is too large: read here, in pieces, so
// that no length that the file gives sets what is held.
std::optional<std::string> recordText(const fs::path& path) {
  std::size_t size = 0;
  const int file = engine::files::openPlainFile(path.string(), O_RDONLY, &size);
  if (file < 0) return std::nullopt;
  std::string text;
  std::vector<char> piece(kReadPiece);
  bool whole = size <= kMostRecordBytes;
  while (whole) {
    const ssize_t got = read(file, piece.data(), piece.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      whole = got == 0;
      break;
    }
    text.append(piece.data(), static_cast<std::size_t>(got));
    whole = text.size() <= kMostRecordBytes;
  }
  close(file);
  if (!whole) return std::nullopt;
  return text;
}

bool isStamp(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789.-") == std::string_view::npos;
}

// Each line after the heading: its size, its digest, its stage, its stamp and its name, between single spaces.
// Nothing unless every line reads so.
std::optional<std::map<std::string, PassedDownloads::Passed>> parsed(std::string_view text) {
  if (!text.starts_with(kHeading)) return std::nullopt;
  text.remove_prefix(kHeading.size());
  std::map<std::string, PassedDownloads::Passed> files;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == text.npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    PassedDownloads::Passed passed;
    const auto [afterSize, error] = std::from_chars(line.data(), line.data() + line.size(), passed.fingerprint.size);
    std::string_view rest = line.substr(static_cast<std::size_t>(afterSize - line.data()));
    if (error != std::errc() || afterSize == line.data() || !rest.starts_with(' ')) return std::nullopt;
    const std::string_view digest = rest.substr(1, 2 * kDigestBytes);
    rest.remove_prefix(std::min(rest.size(), 1 + 2 * kDigestBytes));
    if (!isHexDigest(digest) || rest.size() < 4 || rest[0] != ' ' || rest[2] != ' ') return std::nullopt;
    const auto stage = static_cast<PassedDownloads::Stage>(rest[1]);
    if (stage != PassedDownloads::Stage::Start && stage != PassedDownloads::Stage::Download) return std::nullopt;
    rest.remove_prefix(3);
    const std::size_t stampEnd = rest.find(' ');
    if (stampEnd == rest.npos || !isStamp(rest.substr(0, stampEnd))) return std::nullopt;
    const std::string_view stamp = rest.substr(0, stampEnd);
    const std::string_view name = rest.substr(stampEnd + 1);
    if (!isFileName(name)) return std::nullopt;
    passed.fingerprint.digest = digest;
    passed.stage = stage;
    passed.stamp = stamp == kNoStamp ? "" : std::string(stamp);
    files[std::string(name)] = std::move(passed);
  }
  return files;
}

}  // namespace

Fingerprint fingerprintOf(std::string_view bytes) {
  readyDigests();
  std::array<unsigned char, kDigestBytes> digest{};
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                     nullptr, 0);
  return {bytes.size(), hex(digest)};
}

std::optional<Fingerprint> fingerprintOfFile(const fs::path& path) {
  const int file = engine::files::openPlainFile(path.string(), O_RDONLY);
  if (file < 0) return std::nullopt;
  readyDigests();
  crypto_generichash_state state;
  crypto_generichash_init(&state, nullptr, 0, kDigestBytes);
  std::vector<unsigned char> piece(kReadPiece);
  std::uint64_t size = 0;
  bool readWhole = true;
  for (;;) {
    const ssize_t got = read(file, piece.data(), piece.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      readWhole = got == 0;
      break;
    }
    crypto_generichash_update(&state, piece.data(), static_cast<std::size_t>(got));
    size += static_cast<std::uint64_t>(got);
  }
  close(file);
  if (!readWhole) return std::nullopt;
  std::array<unsigned char, kDigestBytes> digest{};
  crypto_generichash_final(&state, digest.data(), digest.size());
  return Fingerprint{size, hex(digest)};
}

std::chrono::milliseconds setSettleTime(std::chrono::milliseconds settle) {
  return std::chrono::milliseconds(settleTime.exchange(settle.count()));
}

std::string stampOf(const fs::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return "";
  // File times move in steps of some milliseconds: a change in the step of the stamp would keep it.
  const auto changed =
      std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::seconds(status.st_ctim.tv_sec) + std::chrono::nanoseconds(status.st_ctim.tv_nsec)));
  if (changed + std::chrono::milliseconds(settleTime.load()) > std::chrono::system_clock::now()) return "";
  const auto nanoseconds = [](const timespec& time) {
    return std::to_string(time.tv_sec) + "." + std::to_string(time.tv_nsec);
  };
  return std::to_string(status.st_dev) + "." + std::to_string(status.st_ino) + "." + std::to_string(status.st_size) +
         "." + nanoseconds(status.st_ctim) + "." + nanoseconds(status.st_mtim);
}

PassedDownloads::PassedDownloads(fs::path folder, std::string file)
    : folder_(std::move(folder)), file_(std::move(file)) {
  if (const auto text = recordText(folder_ / file_)) files_ = parsed(*text).value_or(files_);
}

const PassedDownloads::Passed* PassedDownloads::find(const std::string& name) const {
  const auto found = files_.find(name);
  return found == files_.end() ? nullptr : &found->second;
}

void PassedDownloads::pass(const std::string& name, Passed passed) {
  // A name that a line cannot hold is checked at every start.
  if (!isFileName(name)) return;
  files_[name] = std::move(passed);
  changed_ = true;
}

void PassedDownloads::forget(const std::string& name) { changed_ = files_.erase(name) > 0 || changed_; }

bool PassedDownloads::save() {
  if (!changed_) return true;
  std::string text(kHeading);
  for (const auto& [name, passed] : files_) {
    text += std::to_string(passed.fingerprint.size) + ' ' + passed.fingerprint.digest + ' ' +
            static_cast<char>(passed.stage) + ' ' + (passed.stamp.empty() ? kNoStamp : passed.stamp) + ' ' + name +
            '\n';
  }
  changed_ = !engine::files::writeAtomically((folder_ / file_).string(), text);
  return !changed_;
}

}  // namespace tolvar
