#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tolvar {

/// A file's bytes as the check remembers them: its length and its digest. Not its time, which a copy of the folder
/// changes.
struct Fingerprint {
  std::uint64_t size = 0;
  /// BLAKE2b-256, in hexadecimal.
  std::string digest;

  bool operator==(const Fingerprint&) const = default;
};

/// The fingerprint of these bytes.
Fingerprint fingerprintOf(std::string_view bytes);
/// Where and when the file at this path was last written, as its folder tells it without reading the file: the same
/// stamp means the same bytes, while another (after a copy of the folder, for one) means only that its bytes are to be
/// read again. A change of the file's status changes it, and nobody can set that time back. "" for no plain file, and
/// for one whose status changed in the last seconds, which is read again next time.
std::string stampOf(const std::filesystem::path& path);
/// How long a file's status must have rested before `stampOf` gives it a stamp: file times move in steps of some
/// milliseconds, and a change within the step of the stamp would keep it. Two seconds unless set; returns the former.
std::chrono::milliseconds setSettleTime(std::chrono::milliseconds settle);
/// The fingerprint of the plain file at this path, read in pieces; nothing when it cannot be read.
std::optional<Fingerprint> fingerprintOfFile(const std::filesystem::path& path);

/// What the check has passed among the downloads, by each file's name in their folder, kept in a file of that folder
/// that its owner alone can read. A file that it lists and that no longer has its bytes changed after it passed, and
/// not by the game's own download, which records what it writes.
class PassedDownloads {
 public:
  /// The record's own file in the downloads folder.
  static constexpr char kFile[] = ".checked";

  /// How far a file has passed.
  enum class Stage : char {
    /// As the start checks it.
    Start = 's',
    /// As a download's end checks it: a sheet is not yet measured against the picture that the game takes for it,
    /// and a picture is new to the sheets that were.
    Download = 'd',
  };

  struct Passed {
    Fingerprint fingerprint;
    Stage stage = Stage::Start;
    /// `stampOf` the file as it passed, or "".
    std::string stamp;
  };

  /// Reads the folder's record, kept in `file` of it. One that cannot be read whole (cut short, garbled, of another
  /// form, too large or no plain file) is taken as empty: every file is then checked again.
  explicit PassedDownloads(std::filesystem::path folder, std::string file = kFile);

  const Passed* find(const std::string& name) const;
  const std::map<std::string, Passed>& files() const { return files_; }
  void pass(const std::string& name, Passed passed);
  void forget(const std::string& name);

  /// Writes the record in one step when it has changed since it was read or saved; false when that fails.
  bool save();

 private:
  std::filesystem::path folder_;
  std::string file_;
  std::map<std::string, Passed> files_;
  bool changed_ = false;
};

}  // namespace tolvar
