/*
 * Loads a layout file and looks up entries by name within one of its `config` sets. Plain values
 * sit in two special entries that serve as tables, and the getters convert their text; widget
 * entries go out as `LayoutEntry` after a type check. All lookups end in `findElemByKey`, which
 * finds nothing if the file did not load, so failures show up as content warnings and empty
 * results.
 */
#include "ui/layout/ui_config.h"

#include <tinyxml.h>

#include <array>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "ui/layout/layout_entry.h"
#include "ui/layout/xml_file.h"

namespace tolvar {
namespace {

constexpr char kSetTag[] = "config";
// These two are looked up like any other entry, by their `name` attribute, and hold one child
// element per key.
constexpr char kStrings[] = "__string";
constexpr char kConstants[] = "__constant";

constexpr std::pair<std::string_view, engine::Color3> kColorNames[] = {
    {"gray", engine::kGray},   {"red", engine::kRed},       {"blue", engine::kBlue},
    {"green", engine::kGreen}, {"yellow", engine::kYellow}, {"magenta", {255, 0, 255}},
    {"orange", {255, 127, 0}}, {"black", engine::kBlack},   {"white", engine::kWhite},
};

}  // namespace

// For example, "TimeoutDialog" gives "xml/ui_config/TimeoutDialogUIConfig.xml".
std::string layoutPath(std::string_view screen) { return "xml/ui_config/" + std::string(screen) + "UIConfig.xml"; }

UIConfig::UIConfig() = default;
UIConfig::UIConfig(const std::string& path, int configIndex) { UIConfig::initWithFile(path, configIndex); }
UIConfig::UIConfig(UIConfig&&) noexcept = default;
UIConfig& UIConfig::operator=(UIConfig&&) noexcept = default;
UIConfig::~UIConfig() = default;

bool UIConfig::initWithFile(const std::string& path, int configIndex) {
  configIndex_ = configIndex;
  // Kept even if loading fails, because the warnings quote it.
  path_ = path;
  document_ = loadXmlFile(path);
  return document_ != nullptr;
}

std::string UIConfig::entryType(const std::string& name) const {
  const TiXmlElement* entry = findElemByKey(name);
  const char* type = entry ? entry->Attribute("type") : nullptr;
  return type ? type : "";
}

// Unlike the getters, these two ask without a warning, so they suit optional keys.
bool UIConfig::hasString(const std::string& key) const { return findValue(kStrings, key) != nullptr; }
bool UIConfig::hasConstant(const std::string& key) const { return findValue(kConstants, key) != nullptr; }

std::string UIConfig::getString(const std::string& key) const { return valueText(kStrings, key); }
int UIConfig::getConstant(const std::string& key) const { return engine::parseInt(valueText(kConstants, key)); }
float UIConfig::getNumber(const std::string& key) const { return engine::parseFloat(getString(key)); }
engine::Point UIConfig::getPoint(const std::string& key) const { return engine::pointFromString(getString(key)); }
engine::Rect UIConfig::getRect(const std::string& key) const { return engine::rectFromString(getString(key)); }

// Takes a colour name or three numbers in braces; other forms give white. Names must match
// exactly, including case.
engine::Color3 UIConfig::colorFromString(std::string_view text) {
  for (const auto& [name, color] : kColorNames) {
    if (text == name) return color;
  }
  if (!text.starts_with('{') || !text.ends_with('}')) return engine::kWhite;
  std::array<std::uint8_t, 3> parts{};
  std::size_t separator = 0;
  // The separator starts on the opening brace and then moves from comma to comma. "{255,127,0}" is
  // read at offsets 1, 5 and 9, each number ending at the next comma or brace. "{1,2}" runs out of
  // commas before the third part and gives white, while parts after the third are ignored.
  for (auto& part : parts) {
    if (separator == std::string_view::npos) return engine::kWhite;
    part = static_cast<std::uint8_t>(engine::parseInt(text.substr(separator + 1)));
    separator = text.find(',', separator + 1);
  }
  return {parts[0], parts[1], parts[2]};
}

const TiXmlElement* UIConfig::findElemByKey(const std::string& name) const {
  const TiXmlElement* set = document_ ? document_->FirstChildElement(kSetTag) : nullptr;
  // Index 0 stays on the first set. An index past the last one ends with null, and so with nothing
  // found.
  for (int index = 0; set && index < configIndex_; ++index) set = set->NextSiblingElement(kSetTag);
  if (!set) return nullptr;
  for (const TiXmlElement* entry = set->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
    const char* entryName = entry->Attribute("name");
    // The first match wins if a name occurs twice.
    if (entryName && name == entryName) return entry;
  }
  return nullptr;
}

const TiXmlElement* UIConfig::findValue(const std::string& table, const std::string& key) const {
  const TiXmlElement* entry = findElemByKey(table);
  return entry ? entry->FirstChildElement(key.c_str()) : nullptr;
}

std::string UIConfig::valueText(const std::string& table, const std::string& key) const {
  const TiXmlElement* value = findValue(table, key);
  if (!value) engine::contentWarning(describe(table) + " lacks \"" + key + '"');
  // An element without text gives an empty string too, but no warning, since the key is there.
  return value && value->GetText() ? value->GetText() : "";
}

LayoutEntry UIConfig::findEntry(const std::string& name, std::string_view type) const {
  const TiXmlElement* element = findElemByKey(name);
  const char* actualType = element ? element->Attribute("type") : nullptr;
  // The type has to match so that a builder does not read settings meant for another kind of
  // widget. An entry without a `type` attribute is turned down as well.
  if (actualType && type == actualType) return {element, describe(name)};
  engine::contentWarning(describe(name) + (element ? " is not of type " + std::string(type) : " is missing"));
  return {};
}

std::string UIConfig::describe(const std::string& name) const {
  // Ends in a comma because the caller adds the complaint, such as " is missing".
  return "layout entry \"" + name + "\" of " + path_ + ", set " + std::to_string(configIndex_) + ',';
}

}  // namespace tolvar
