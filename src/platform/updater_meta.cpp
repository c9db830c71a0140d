/*
 * Keeps a local record of a version and named files as comma-separated text: load reads it into
 * memory, apply changes the entries, and save writes the whole record back. A path must be set
 * through setFileName or setSaveFileName before save can succeed, as the constructor fills the
 * read path alone.
 */
#include "platform/updater_meta.h"

#include "engine/base/files.h"
#include "platform/number_text.h"
#include "platform/quoted_text.h"

namespace updater {

void UpdaterMeta::setFileName(const std::string& path) {
  readPath_ = path;
  if (savePath_.empty()) savePath_ = path;
}

bool UpdaterMeta::load() {
  constexpr std::size_t kMaxLineLength = 1023;
  const auto text = engine::files::readPlayerFile(readPath_, kLargestRecord);
  if (!text) return false;
  const std::vector<std::string> lines = kvo::split(*text, '\n');
  for (const std::string& line : lines) {
    if (line.size() > kMaxLineLength) return false;
    const auto comma = line.find(',');
    // A line without a comma, such as an empty one, is skipped and does not fail the load.
    if (comma == line.npos) continue;
    const std::string before = line.substr(0, comma);
    const std::string after = line.substr(comma + 1);
    // The version line is known by its position, compared by address, so a later line is never
    // taken for it.
    if (&line == &lines.front()) {
      version_ = before;
      versionSuffix_ = after;
    } else {
      // The digits that begin it, and no sign or space before them.
      entries_[before] = {before, kvo::from_string<unsigned>(after.substr(0, after.find_first_not_of("0123456789")))};
    }
  }
  return true;
}

bool UpdaterMeta::save() const {
  std::string text = version_ + "," + versionSuffix_ + "\n";
  for (const auto& [name, entry] : entries_) {
    text += name + "," + kvo::to_string(entry.value1) + "\n";
  }
  return !savePath_.empty() && engine::files::writeAtomically(savePath_, text);
}

bool UpdaterMeta::action(const ActionEntry& finished) {
  apply(finished);
  return save();
}

void UpdaterMeta::apply(const ActionEntry& finished) {
  if (finished.action == Action::Forget) {
    entries_.erase(finished.name);
  } else {
    entries_[finished.name] = finished;
  }
}

}  // namespace updater
