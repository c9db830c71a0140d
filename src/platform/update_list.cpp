/*
 * Turns a binary update list into download and forget actions. The header is read first, parse()
 * then fills a temporary map, and merge() compares that with the local entries.
 */
#include "platform/update_list.h"

#include <istream>
#include <string_view>

namespace updater {
namespace {

constexpr std::string_view kMagic = "KVOFLST";

/// Bytes beyond the end of the data read as zero.
template <typename T>
T readLittleEndian(std::istream& stream) {
  T value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    const int byte = stream.get();
    // At the end of the data get() returns -1, which would set every remaining bit if it were not
    // skipped.
    if (stream) value |= static_cast<T>(byte) << 8 * i;
  }
  return value;
}

}  // namespace

bool Updater::run(std::istream& stream, const Entries& local) {
  Header header;
  stream.read(header.magic.data(), header.magic.size());
  header.version = readLittleEndian<std::uint16_t>(stream);
  return stream && run(header, stream, local);
}

bool Updater::run(const Header& header, std::istream& stream, const Entries& local) {
  Entries server;
  return parse(header, stream, server) && merge(server, local);
}

bool Updater::parse(const Header& header, std::istream& stream, Entries& entries) {
  if (std::string_view(header.magic.data(), header.magic.size()) != kMagic) return false;
  stream.ignore(sizeof(HeaderV1::reserved));
  // One byte gives the name's length, at most 255. Failing to read the next one is the normal end
  // of the list.
  for (int length = stream.get(); stream; length = stream.get()) {
    std::string name(length, '\0');
    stream.read(name.data(), length);
    Entry entry{name.substr(0, name.find('\0'))};
    entry.value1 = readLittleEndian<std::uint32_t>(stream);
    entry.value2 = readLittleEndian<std::uint32_t>(stream);
    // A repeated name replaces the earlier record.
    entries[entry.name] = entry;
  }
  return true;
}

bool Updater::merge(const Entries& server, const Entries& local) {
  Entries unlisted = local;
  for (const auto& [name, entry] : server) {
    if (name.empty()) continue;
    // Extracting each listed name leaves only local files that the server no longer has. With
    // server a=2, b=1 and local a=1, c=1, a is DownloadChanged, b is DownloadNew and c is Forget.
    const auto known = unlisted.extract(name);
    if (!known) {
      actions_.push_back({entry, Action::DownloadNew});
    } else if (known.mapped().value1 != entry.value1) {
      actions_.push_back({entry, Action::DownloadChanged});
    }
  }
  for (const auto& [name, entry] : unlisted) actions_.push_back({entry, Action::Forget});
  return true;
}

}  // namespace updater
