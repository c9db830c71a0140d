#pragma once

#include <cstddef>
#include <string>

#include "platform/update_list.h"

namespace updater {

/// The local record "res.txt": the resource version and the files that the client has.
class UpdaterMeta {
 public:
  explicit UpdaterMeta(std::string path = {}) : readPath_(std::move(path)) {}

  /// A longer record is damaged. A line holds a name of at most 255 bytes (the list's longest), a comma, a number and
  /// its end, so this holds some 31,000 files of the longest names, where the real record of a few hundred files takes
  /// some KB.
  static constexpr std::size_t kLargestRecord = std::size_t{8} << 20;

  /// Sets the read path, and the save path too while there is none.
  void setFileName(const std::string& path);
  void setSaveFileName(const std::string& path) { savePath_ = path; }

  bool load();
  /// Replaces the record in one step; after a failure the old one is still whole.
  bool save() const;
  /// Applies one finished action and saves.
  bool action(const ActionEntry& finished);
  /// Applies one finished action to the record in memory only, for a caller that saves once after many.
  void apply(const ActionEntry& finished);

  const Entries& getEntries() const { return entries_; }
  const std::string& getVersion() const { return version_; }
  void setVersion(std::string version) { version_ = std::move(version); }

 private:
  std::string readPath_;
  std::string savePath_;
  Entries entries_;
  std::string version_ = "0";
  /// The rest of the first line, written back as it was read.
  std::string versionSuffix_ = "1";
};

}  // namespace updater
