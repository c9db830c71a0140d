#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"

namespace kvo {

/// Said of a file that the data file reader refuses, after the file's name.
inline constexpr char kNoDataFile[] = "is no data file: UTF-8 with a byte-order mark and CR LF line ends is needed";

/// One parsed data file: a UTF-8 byte-order mark, "[section]" and "key=value" lines ended by CR LF, comments after ";".
/// Nothing is trimmed. A missing section or key reads as the empty text.
class KVOIniFile : public engine::Object {
 public:
  using Name = std::string_view;

  /// Finds the file through the engine's file search. A missing or refused one is a content warning.
  virtual bool initWithFileName(const std::string& path);
  /// False, and no sections, when the data is refused.
  virtual bool initWithCString(const char* bytes, std::size_t length);

  std::string getString(Name section, Name key) const;
  int getInt(Name section, Name key) const;
  float getFloat(Name section, Name key) const;
  double getDouble(Name section, Name key) const;
  engine::Point getPoint(Name section, Name key) const;
  engine::Size getSize(Name section, Name key) const;
  engine::Rect getRect(Name section, Name key) const;

  // Comma pieces: an empty value is one piece, so a missing list is {0}.
  std::vector<int> getIntList(Name section, Name key) const;
  std::vector<float> getFloatList(Name section, Name key) const;
  std::vector<double> getDoubleList(Name section, Name key) const;
  int getIntByIndex(Name section, Name key, std::size_t index) const;

  /// The double-quoted texts of the value.
  std::vector<std::string> getStringList(Name section, Name key) const;

  // The top-level brace groups of the value.
  std::vector<engine::Point> getPointList(Name section, Name key) const;
  std::vector<engine::Size> getSizeList(Name section, Name key) const;
  std::vector<engine::Rect> getRectList(Name section, Name key) const;

  /// Reads "name,{x,y}", quotes included; the outputs are untouched when the value has another form.
  bool getImageInfo(Name section, Name key, std::string& name, engine::Point& point) const;

  // All in byte order of the names.
  std::vector<std::string> getSectionList() const;
  std::vector<std::string> getKeyList(Name section) const;
  std::vector<std::string> getValueList(Name section) const;

  /// Edits the file on disk, not any object. False when nothing was written.
  static bool setString(const std::string& path, Name section, Name key, std::string_view value);

 private:
  using Section = std::map<std::string, std::string, std::less<>>;

  bool parse(std::string_view text);
  const Section& entriesOf(Name section) const;
  std::string_view valueOf(Name section, Name key) const;

  std::map<std::string, Section, std::less<>> sections_;
};

}  // namespace kvo
