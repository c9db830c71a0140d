#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace updater {

/// One file of a resource version.
struct Entry {
  std::string name;
  /// The file's version value.
  std::uint32_t value1 = 0;
  /// Carried along and never compared.
  std::uint32_t value2 = 0;
};

using Entries = std::map<std::string, Entry>;

enum class Action { DownloadNew = 0, Forget = 1, DownloadChanged = 2 };

struct ActionEntry : Entry {
  Action action = Action::DownloadNew;
};

/// The first nine bytes of an update list.
struct Header {
  std::array<char, 7> magic{};
  std::uint16_t version = 0xFFFF;
};

struct HeaderV1 : Header {
  std::uint16_t reserved = 0xFFFF;
};

/// Compares the update service's file list with the local files and collects what must be done.
class Updater {
 public:
  /// Reads a whole list and appends its actions; false when the list is refused.
  bool run(std::istream& stream, const Entries& local);
  bool run(const Header& header, std::istream& stream, const Entries& local);

  /// Reads what follows the header. A record that is cut off is kept as far as it goes.
  static bool parse(const Header& header, std::istream& stream, Entries& entries);

  /// Appends the new and changed files in name order, then the forgotten ones.
  bool merge(const Entries& server, const Entries& local);

  const std::vector<ActionEntry>& getActions() const { return actions_; }

 private:
  std::vector<ActionEntry> actions_;
};

/// The client never lists a folder: the local record alone says what it has.
inline bool generateLocalFiles(const std::string& /*path*/, Entries& /*entries*/) { return true; }

}  // namespace updater
