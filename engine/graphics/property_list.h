#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

/// A value of an XML property list: a dictionary, or anything else as its text ("true" and "false" for flags).
struct PropertyList {
  std::string text;
  std::map<std::string, PropertyList> entries;

  /// Nothing, with a content warning, for a missing or malformed file.
  static std::optional<PropertyList> read(const std::string& fileName);
  /// Nothing, silently, for bytes that are not a property list.
  static std::optional<PropertyList> parse(const std::string& bytes);

  bool has(const std::string& key) const { return entries.contains(key); }
  /// An empty value for an absent key.
  const PropertyList& operator[](const std::string& key) const;
};

/// The name of a file that `owner` refers to from its own folder.
std::string besideFile(const std::string& owner, const std::string& name);

}  // namespace engine
