/*
 * Parses data files into maps of sections, answers typed lookups from them and edits single
 * entries on disk. Loading runs from initWithFileName through initWithCString to parse. The
 * getters go through valueOf or entriesOf, which answer with something empty instead of failing,
 * and then convert the text; list getters first cut it at commas, quotes or outer braces.
 * setString shares the line reader but works on the file's raw text, so an object loaded earlier
 * keeps its old values.
 */
#include "platform/ini_file.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "platform/quoted_text.h"
#include "platform/utf8.h"

namespace kvo {
namespace {

/// Unlike `is_utf8`, this refuses sequences of more than four bytes and lets a cut-off last one pass.
bool isAcceptedEncoding(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = utf8_sequence_length(text.front());
    if (length == 0 || length > 4) return false;
    // A sequence that claims more bytes than are left can only be the last one, so nothing after
    // it goes unchecked.
    if (length > text.size()) return true;
    if (length > 1 && !is_utf8(text.substr(0, length))) return false;
    text.remove_prefix(length);
  }
  return true;
}

/// Takes the text before `end`, and `end` itself; nothing when the data ends first.
std::optional<std::string_view> takeUntil(std::string_view& text, char end) {
  const std::size_t place = text.find(end);
  const std::string_view taken = text.substr(0, place);
  // Without `end` the whole rest is used up, which lets the loop in parse finish instead of
  // meeting the same text again.
  text.remove_prefix(place == text.npos ? text.size() : place + 1);
  return place == text.npos ? std::nullopt : std::optional(taken);
}

/// Takes the text before the next CR; the byte after the CR goes too, whatever it is.
std::string_view takeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find('\r'));
  // The minimum keeps the step inside the text when the last line has no CR LF. From "a=1\r\nb"
  // this takes "a=1" and leaves "b".
  text.remove_prefix(std::min(line.size() + 2, text.size()));
  return line;
}

// Cuts out the outermost groups, braces included, and drops what lies between them: "{1,2},{3,4}"
// gives two groups, "{{0,0},{5,6}}" gives one. A group that is never closed is left out, while a
// '}' with nothing open becomes a group of its own.
std::vector<std::string> braceGroups(std::string_view value) {
  std::vector<std::string> groups;
  std::string group;
  int depth = 0;
  for (const char byte : value) {
    if (byte == '{') ++depth;
    if (depth > 0 || byte == '}') group += byte;
    if (byte != '}') continue;
    if (depth > 0) --depth;
    if (depth == 0) groups.push_back(std::exchange(group, {}));
  }
  return groups;
}

template <typename T>
std::vector<T> readAll(const std::vector<std::string>& pieces, T (*read)(std::string_view)) {
  std::vector<T> values;
  for (const std::string& piece : pieces) values.push_back(read(piece));
  return values;
}

}  // namespace

bool KVOIniFile::initWithFileName(const std::string& path) {
  // Cleared before reading, so that a missing file leaves the object empty and not with the
  // sections of an earlier load.
  sections_.clear();
  const std::optional<std::string> bytes = engine::files::read(path);
  if (!bytes) return false;
  if (initWithCString(bytes->data(), bytes->size())) return true;
  engine::contentWarning("\"" + path + "\" " + kNoDataFile);
  return false;
}

bool KVOIniFile::initWithCString(const char* bytes, std::size_t length) {
  sections_.clear();
  std::string_view text(bytes, length);
  if (!text.starts_with(kByteOrderMark)) return false;
  text.remove_prefix(kByteOrderMark.size());
  return isAcceptedEncoding(text) && parse(text);
}

bool KVOIniFile::parse(std::string_view text) {
  // Points into sections_; map entries do not move when others are added, so it stays valid until
  // the next header replaces it.
  Section* section = nullptr;
  while (!text.empty()) {
    const char first = text.front();
    if (first == '\r' || first == ';') {
      takeLine(text);
    } else if (first == '[') {
      // Takes the name alone; the line end behind ']' is consumed by the CR branch in the next
      // round.
      text.remove_prefix(1);
      // A repeated name replaces the earlier section entirely.
      if (const auto name = takeUntil(text, ']')) section = &(sections_[std::string(*name)] = {});
    } else if (!section) {
      // Anything but blank lines and comments ahead of the first header refuses the data. Nothing
      // has been stored at that point, so a refused object has no sections.
      return false;
    } else if (first == ' ') {
      // Spaces ahead of a key are skipped one per round, but those around '=' are kept: "a = b"
      // stores the key "a " with the value " b".
      text.remove_prefix(1);
    } else if (const auto key = takeUntil(text, '=')) {
      (*section)[std::string(*key)] = takeLine(text);
    }
  }
  return true;
}

const KVOIniFile::Section& KVOIniFile::entriesOf(Name section) const {
  // Static because a reference to it is returned.
  static const Section kEmpty;
  const auto found = sections_.find(section);
  return found == sections_.end() ? kEmpty : found->second;
}

// The view points into sections_, so it must not be kept across another load of this object.
std::string_view KVOIniFile::valueOf(Name section, Name key) const {
  const Section& entries = entriesOf(section);
  const auto found = entries.find(key);
  return found == entries.end() ? std::string_view("") : found->second;
}

std::string KVOIniFile::getString(Name section, Name key) const { return std::string(valueOf(section, key)); }

int KVOIniFile::getInt(Name section, Name key) const { return engine::parseInt(valueOf(section, key)); }

float KVOIniFile::getFloat(Name section, Name key) const { return engine::parseFloat(valueOf(section, key)); }

double KVOIniFile::getDouble(Name section, Name key) const { return engine::parseDouble(valueOf(section, key)); }

engine::Point KVOIniFile::getPoint(Name section, Name key) const {
  return engine::pointFromString(valueOf(section, key));
}

engine::Size KVOIniFile::getSize(Name section, Name key) const { return engine::sizeFromString(valueOf(section, key)); }

engine::Rect KVOIniFile::getRect(Name section, Name key) const { return engine::rectFromString(valueOf(section, key)); }

std::vector<int> KVOIniFile::getIntList(Name section, Name key) const {
  return readAll(split(valueOf(section, key), ','), engine::parseInt);
}

std::vector<float> KVOIniFile::getFloatList(Name section, Name key) const {
  return readAll(split(valueOf(section, key), ','), engine::parseFloat);
}

std::vector<double> KVOIniFile::getDoubleList(Name section, Name key) const {
  return readAll(split(valueOf(section, key), ','), engine::parseDouble);
}

std::vector<std::string> KVOIniFile::getStringList(Name section, Name key) const {
  return quotedTexts(valueOf(section, key));
}

std::vector<engine::Point> KVOIniFile::getPointList(Name section, Name key) const {
  return readAll(braceGroups(valueOf(section, key)), engine::pointFromString);
}

std::vector<engine::Size> KVOIniFile::getSizeList(Name section, Name key) const {
  return readAll(braceGroups(valueOf(section, key)), engine::sizeFromString);
}

std::vector<engine::Rect> KVOIniFile::getRectList(Name section, Name key) const {
  return readAll(braceGroups(valueOf(section, key)), engine::rectFromString);
}

// Parses the whole list at each call, so a loop over many indexes is better served by getIntList.
// For "3,7", index 1 gives 7 and index 2 gives 0.
int KVOIniFile::getIntByIndex(Name section, Name key, std::size_t index) const {
  const std::vector<int> values = getIntList(section, key);
  return index < values.size() ? values[index] : 0;
}

bool KVOIniFile::getImageInfo(Name section, Name key, std::string& name, engine::Point& point) const {
  const std::string_view value = valueOf(section, key);
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return false;
  // The comma inside the braces cuts too: "icon.png,{12,34}" falls into "icon.png", "{12" and
  // "34}", and the last two are joined again for the point. A name that contains a comma makes a
  // fourth piece and is refused.
  const std::vector<std::string> pieces = split(value.substr(1, value.size() - 2), ',');
  if (pieces.size() != 3) return false;
  name = pieces[0];
  point = engine::pointFromString(pieces[1] + "," + pieces[2]);
  return true;
}

std::vector<std::string> KVOIniFile::getSectionList() const {
  std::vector<std::string> names;
  for (const auto& [name, entries] : sections_) names.push_back(name);
  return names;
}

std::vector<std::string> KVOIniFile::getKeyList(Name section) const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : entriesOf(section)) keys.push_back(key);
  return keys;
}

std::vector<std::string> KVOIniFile::getValueList(Name section) const {
  std::vector<std::string> values;
  for (const auto& [key, value] : entriesOf(section)) values.push_back(value);
  return values;
}

// Finds the section's header, then walks its lines with their byte offsets, so that an edit
// changes one line and leaves comments, order and all other bytes as they were.
bool KVOIniFile::setString(const std::string& path, Name section, Name key, std::string_view value) {
  std::string text = engine::files::readPath(path).value_or("");
  const std::string header = "[" + std::string(section) + "]";
  const std::string prefix = std::string(key) + "=";

  std::string_view rest = text;
  // Left in place, the mark would keep a header on the first line from matching.
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
  while (!rest.empty() && takeLine(rest) != header) continue;

  // rest is at all times the tail of text, so the difference in size is the position reached.
  const auto offset = [&] { return text.size() - rest.size(); };
  const auto writeEntry = [&](std::size_t start, std::size_t length) {
    // Changing text invalidates rest and the lines cut from it, so this has to be the last step;
    // both uses return at once.
    return engine::files::writeAtomically(path, text.replace(start, length, prefix + std::string(value) + "\r\n"));
  };
  // A new entry goes ahead of the blank lines that end its section.
  std::size_t afterLastFilledLine = offset();
  while (!rest.empty()) {
    const std::size_t start = offset();
    const std::string_view line = takeLine(rest);
    // The prefix includes '=', so "hp" does not match "hpMax=1". The length covers the old line
    // end, as writeEntry adds its own.
    if (line.starts_with(prefix)) return writeEntry(start, offset() - start);
    // The next header shows that the key is missing, so the entry is inserted and replaces
    // nothing. In "[a]\r\nx=1\r\n\r\n[b]" it goes in at byte 10, ahead of the blank line.
    if (line.starts_with('[')) return writeEntry(afterLastFilledLine, 0);
    if (!line.empty()) afterLastFilledLine = offset();
  }
  // A missing file counts as empty text and a missing section uses the text up, so both end here
  // without a write.
  return false;
}

}  // namespace kvo
