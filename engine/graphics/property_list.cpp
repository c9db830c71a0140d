/*
 * Turns an XML property list into a tree of values that can be looked up by key. `read` loads a
 * file and hands its bytes to `parse`, which converts the root dictionary through the recursive
 * `valueOf`.
 */
#include "engine/graphics/property_list.h"

#include <tinyxml.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/xml_limits.h"

namespace engine {
namespace {

PropertyList valueOf(const TiXmlElement& element) {
  PropertyList value;
  const std::string_view kind = element.Value();
  if (kind == "true" || kind == "false") {
    value.text = kind;
  } else if (kind == "dict") {
    // Keys and values are siblings, so a key's value is the element after it. A repeated key keeps
    // the last value.
    for (const auto* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
      const auto* entry = key->NextSiblingElement();
      if (entry && key->GetText()) value.entries[key->GetText()] = valueOf(*entry);
    }
  } else if (element.GetText()) {
    value.text = element.GetText();
  }
  return value;
}

}  // namespace

std::optional<PropertyList> PropertyList::read(const std::string& fileName) {
  const auto bytes = files::read(fileName);
  if (!bytes) return std::nullopt;
  auto list = parse(*bytes);
  if (!list) contentWarning("\"" + fileName + "\" is not a property list");
  return list;
}

std::optional<PropertyList> PropertyList::parse(const std::string& bytes) {
  if (xmlRefusal(bytes)) return std::nullopt;
  TiXmlDocument document;
  document.Parse(bytes.c_str());
  const auto* root = TiXmlHandle(&document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
  // The parser can leave a root behind and still have failed further on, so both are checked.
  if (document.Error() || !root) return std::nullopt;
  return valueOf(*root);
}

const PropertyList& PropertyList::operator[](const std::string& key) const {
  // One lasting empty value keeps the returned reference valid and lets lookups chain through
  // absent keys.
  static const PropertyList kAbsent;
  const auto found = entries.find(key);
  return found == entries.end() ? kAbsent : found->second;
}

std::string besideFile(const std::string& owner, const std::string& name) {
  // From "ui/menu.plist", the name "../img/a.png" gives "img/a.png".
  return (std::filesystem::path(owner).parent_path() / name).lexically_normal();
}

}  // namespace engine
