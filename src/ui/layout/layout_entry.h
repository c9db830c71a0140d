#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/graphics/text_style.h"
#include "engine/scene/node.h"

class TiXmlElement;

namespace tolvar {

/// The settings that mean the same for every type of entry that has them.
enum class CommonSetting { Pos, Anchor, Scale, ZOrder, Opacity, Color, Visible, Rotation, ContentSize };

/// One entry of a layout file, for the builders of `UIConfig`: its settings by name, each absent or parsed.
class LayoutEntry {
 public:
  LayoutEntry() = default;
  /// `place` says where the entry stands, for warnings.
  LayoutEntry(const TiXmlElement* element, std::string place) : element_(element), place_(std::move(place)) {}
  explicit operator bool() const { return element_ != nullptr; }

  std::optional<std::string> text(const char* setting) const;
  std::optional<int> integer(const char* setting) const;
  std::optional<float> decimal(const char* setting) const;
  std::optional<bool> flag(const char* setting) const;
  std::optional<engine::Point> point(const char* setting) const;
  std::optional<engine::Size> size(const char* setting) const;
  /// Absent too for a value other than 1, 2 and 3.
  std::optional<engine::HAlign> hAlign() const;
  std::optional<engine::VAlign> vAlign() const;

  /// False, with a content warning, when one of the settings is absent.
  bool require(std::initializer_list<const char*> settings) const;
  /// Logs why nothing can be built.
  std::nullptr_t refuse(const std::string& reason) const;

  /// Names the node after the entry and applies, in this order, those of the settings that are present.
  void apply(engine::Node& node, std::initializer_list<CommonSetting> settings) const;

 private:
  const TiXmlElement* element_ = nullptr;
  std::string place_;
};

}  // namespace tolvar
