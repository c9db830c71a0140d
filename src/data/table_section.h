#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/ini_file.h"

namespace tolvar {

/// One section of a table file, from which a static record reads its keys.
class TableSection {
 public:
  TableSection(const kvo::KVOIniFile& file, std::string name, std::string keyPrefix = {})
      : file_(file), name_(std::move(name)), keyPrefix_(std::move(keyPrefix)) {}

  TableSection withKeyPrefix(std::string prefix) const { return {file_, name_, std::move(prefix)}; }

  /// The number with which the section's name begins; 0 when there is none.
  int id() const;

  std::string text(const std::string& key) const { return file_.getString(name_, keyPrefix_ + key); }
  int number(const std::string& key) const { return file_.getInt(name_, keyPrefix_ + key); }
  bool flag(const std::string& key) const { return number(key) != 0; }
  template <class Enum>
  Enum enumerator(const std::string& key) const {
    return static_cast<Enum>(number(key));
  }
  engine::Point point(const std::string& key) const { return file_.getPoint(name_, keyPrefix_ + key); }
  engine::Size size(const std::string& key) const { return file_.getSize(name_, keyPrefix_ + key); }
  std::vector<int> numbers(const std::string& key) const { return file_.getIntList(name_, keyPrefix_ + key); }
  std::vector<float> floats(const std::string& key) const { return file_.getFloatList(name_, keyPrefix_ + key); }
  std::vector<engine::Point> points(const std::string& key) const {
    return file_.getPointList(name_, keyPrefix_ + key);
  }
  std::vector<std::string> quotedTexts(const std::string& key) const {
    return file_.getStringList(name_, keyPrefix_ + key);
  }
  /// The values of the keys "0" to Size - 1, as they stand.
  std::vector<std::string> numberedTexts() const;

 private:
  const kvo::KVOIniFile& file_;
  std::string name_;
  std::string keyPrefix_;
};

/// Cuts table cells that hold two quoted language variants down to the first.
void keepFirstVariant(std::initializer_list<std::string*> texts);

}  // namespace tolvar
