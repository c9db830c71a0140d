/*
 * Reads the settings of one layout entry, which are child elements holding text, and applies the
 * common ones to a node. The typed getters all go through `text`, so an absent setting stays
 * distinct from an empty one. `require` and `refuse` report unusable entries with their place in
 * the file.
 */
#include "ui/layout/layout_entry.h"

#include <tinyxml.h>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "ui/layout/ui_config.h"

namespace tolvar {
namespace {

using engine::Node;
using Text = const std::string&;

// Pairs a setting's element name with the code that parses and applies it. A plain function
// pointer is enough because the lambdas capture nothing.
struct SettingRule {
  const char* name;
  void (*apply)(Node&, Text);
};

// In the order of CommonSetting.
constexpr SettingRule kCommonSettings[] = {
    {"pos", [](Node& node, Text value) { node.setPosition(engine::pointFromString(value)); }},
    {"anchor", [](Node& node, Text value) { node.setAnchorPoint(engine::pointFromString(value)); }},
    {"scale",
     [](Node& node, Text value) {
       // The text holds a pair, so the two axes can be scaled differently.
       const auto [x, y] = engine::pointFromString(value);
       node.setScale(x, y);
     }},
    {"zorder", [](Node& node, Text value) { node.setOwnZOrder(engine::parseInt(value)); }},
    {"opacity", [](Node& node, Text value) { node.setOpacity(static_cast<std::uint8_t>(engine::parseInt(value))); }},
    {"color", [](Node& node, Text value) { node.setColor(UIConfig::colorFromString(value)); }},
    {"visible", [](Node& node, Text value) { node.setVisible(engine::parseInt(value) != 0); }},
    {"rotation", [](Node& node, Text value) { node.setRotation(static_cast<float>(engine::parseInt(value))); }},
    {"content_size", [](Node& node, Text value) { node.setContentSize(engine::sizeFromString(value)); }},
};

// Absent text is never parsed. Present but empty text is, so what it yields is up to the parser.
template <class Value>
std::optional<Value> parsed(const std::optional<std::string>& text, Value (*parse)(std::string_view)) {
  return text ? std::optional(parse(*text)) : std::nullopt;
}

/// Layout files count alignments from 1.
template <class Alignment>
std::optional<Alignment> alignment(std::optional<int> code) {
  // An empty optional compares less than any number, so `code >= 1` is false for it and `*code` is
  // not reached. Code 1 becomes enumerator value 0 and 3 becomes 2, while 0 and 4 give nothing.
  return code >= 1 && code <= 3 ? std::optional(static_cast<Alignment>(*code - 1)) : std::nullopt;
}

}  // namespace

std::optional<std::string> LayoutEntry::text(const char* setting) const {
  const TiXmlElement* child = element_->FirstChildElement(setting);
  if (!child) return std::nullopt;
  // TinyXML returns null for an element without text, which must not reach the string. Such an
  // element counts as present and empty.
  return child->GetText() ? child->GetText() : "";
}

std::optional<int> LayoutEntry::integer(const char* setting) const { return parsed(text(setting), engine::parseInt); }

std::optional<float> LayoutEntry::decimal(const char* setting) const {
  return parsed(text(setting), engine::parseFloat);
}

std::optional<bool> LayoutEntry::flag(const char* setting) const {
  const auto value = integer(setting);
  // Any number but 0 is true.
  return value ? std::optional(*value != 0) : std::nullopt;
}

std::optional<engine::Point> LayoutEntry::point(const char* setting) const {
  return parsed(text(setting), engine::pointFromString);
}

std::optional<engine::Size> LayoutEntry::size(const char* setting) const {
  return parsed(text(setting), engine::sizeFromString);
}

std::optional<engine::HAlign> LayoutEntry::hAlign() const { return alignment<engine::HAlign>(integer("h_align")); }

std::optional<engine::VAlign> LayoutEntry::vAlign() const { return alignment<engine::VAlign>(integer("v_align")); }

bool LayoutEntry::require(std::initializer_list<const char*> settings) const {
  for (const char* setting : settings) {
    // Presence is all that is tested; an empty element passes. The first missing setting ends the
    // check, so there is one warning at most.
    if (element_->FirstChildElement(setting)) continue;
    refuse(std::string("lacks \"") + setting + '"');
    return false;
  }
  return true;
}

std::nullptr_t LayoutEntry::refuse(const std::string& reason) const {
  engine::contentWarning(place_ + ' ' + reason);
  // Returning null lets a builder of any pointer type warn and give up in a single return
  // statement.
  return nullptr;
}

void LayoutEntry::apply(Node& node, std::initializer_list<CommonSetting> settings) const {
  // `UIConfig::findEntry` finds entries by this very attribute, so theirs is present. A
  // default-constructed entry has no element and must not get here; test it with `operator bool`
  // first.
  node.setName(element_->Attribute("name"));
  for (const CommonSetting setting : settings) {
    // The enumerator is the row number: `Scale` is 2 and picks the third row. A new enumerator
    // needs its row at the same index.
    const SettingRule& rule = kCommonSettings[static_cast<int>(setting)];
    if (const auto value = text(rule.name)) rule.apply(node, *value);
  }
}

}  // namespace tolvar
