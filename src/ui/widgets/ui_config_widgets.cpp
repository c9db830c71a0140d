// The builders of the toolkit's widgets.

#include "ui/layout/layout_entry.h"
#include "ui/layout/ui_config.h"
#include "ui/widgets/common_bar_node.h"
#include "ui/widgets/common_control_slider.h"
#include "ui/widgets/dynamic_rect_border.h"
#include "ui/widgets/scroll_menu.h"
#include "ui/widgets/text_field_ttf_with_cursor.h"

namespace tolvar {
namespace {

using enum CommonSetting;

// The values of "create_type": 1 takes speed and emission rate from the entry, 2 works both out
// from the border's size.
enum class BorderPace { Stated = 1, FromSize };
constexpr int kDefaultSideLength = 5;

// A missing flag counts as false, so horizontal is the default.
ScrollDirection directionOf(const LayoutEntry& entry, const char* setting) {
  return entry.flag(setting).value_or(false) ? ScrollDirection::Vertical : ScrollDirection::Horizontal;
}

engine::SpriteFrame* frameOf(const LayoutEntry& entry, const char* setting) {
  return engine::SpriteFrameCache::shared().require(entry.text(setting).value_or(""));
}

}  // namespace

ScrollMenu* UIConfig::createScrollMenuByXml(const std::string& name) const {
  const LayoutEntry entry = findEntry(name, "ScrollMenu");
  // This check has to come first, because these three settings are dereferenced below without a
  // test of their own. The other settings have defaults: horizontal directions, movement by step
  // and a page of one by one item.
  if (!entry || !entry.require({"visitRect", "menuItemPosition", "menuItemDistance"})) return nullptr;
  auto* menu = ScrollMenu::create({
      .visitRect = engine::rectFromString(*entry.text("visitRect")),
      .menuItemPosition = *entry.point("menuItemPosition"),
      .menuItemDistance = *entry.point("menuItemDistance"),
      .menuMoveDirection = directionOf(entry, "menuMoveDirection"),
      .touchMoveDirection = directionOf(entry, "touchMoveDirection"),
      .menuMoveType = entry.flag("menuMoveType").value_or(false) ? ScrollMoveType::Page : ScrollMoveType::Step,
      .itemsInOnePage = entry.point("itemsInOnePage").value_or(engine::Point{1, 1}),
  });
  menu->setPosition({0, 0});
  menu->setAnchorPoint({0, 0});
  // Position and anchor are not in this list, so the menu keeps the origin set above whatever the
  // entry says about them.
  entry.apply(*menu, {ZOrder, Visible});
  return menu;
}

// Creates a field, or applies the entry to `existing` when one is given. The four required
// settings must be present in both cases, although only a new field uses them; without them the
// result is null and `existing` is left as it was.
TextFieldTTFWithCursor* UIConfig::createTextFieldTTFWithCursorByXml(const std::string& name,
                                                                    TextFieldTTFWithCursor* existing) const {
  const LayoutEntry entry = findEntry(name, "TextFieldTTFWithCursor");
  if (!entry || !entry.require({"width", "height", "font_name", "font_size"})) return nullptr;
  auto* field = existing;
  if (!field) {
    // A missing "h_align" means left, but one that is present and not recognised refuses the
    // entry. An existing field keeps its alignment, so the setting is not looked at for it.
    if (entry.text("h_align") && !entry.hAlign()) return entry.refuse("has an unknown \"h_align\"");
    field = TextFieldTTFWithCursor::textFieldWithWidthHeight(
        *entry.decimal("width"), *entry.decimal("height"), *entry.text("font_name"),
        static_cast<float>(*entry.integer("font_size")), entry.hAlign().value_or(engine::HAlign::Left));
  }
  // The length limit and the digit filter belong to the typing callback, and `setString` does not
  // apply them itself. The content in the entry should therefore already satisfy both.
  if (const auto content = entry.text("content")) field->setString(*content);
  entry.apply(*field, {Pos, Anchor, Scale, ZOrder, Visible});
  if (const auto color = entry.text("color")) field->setFontColor(colorFromString(*color));
  // From here on, a setting that the entry lacks leaves the field's current value in place, which
  // matters when an existing field is configured again.
  if (const auto hide = entry.flag("is_need_to_hide_ttf")) field->setIsIsNeedToHideTTF(*hide);
  if (const auto length = entry.integer("maxLength")) field->setMaxLength(*length);
  if (const auto digits = entry.flag("is_only_input_numbers")) field->setIsOnlyInputNumbers(*digits);
  if (const auto cipher = entry.flag("is_cipher_enabled")) field->setIsCipherEnabled(*cipher);
  return field;
}

// The size, the side length and the three frames are read only for a new bar. An existing one gets
// just the placement settings and the percentage.
CommonBarNode* UIConfig::createCommonBarNodeByXml(const std::string& name, CommonBarNode* existing) const {
  const LayoutEntry entry = findEntry(name, "CommonBarNode");
  if (!entry) return nullptr;
  auto* bar = existing;
  if (!bar) {
    bar = CommonBarNode::create(entry.size("size").value_or(engine::Size{}), frameOf(entry, "frame_bar"),
                                entry.integer("side_len").value_or(kDefaultSideLength),
                                frameOf(entry, "frame_bar_background"), frameOf(entry, "frame_current_pos"));
    if (!bar) return entry.refuse("has no bar frame or is narrower than its caps");
  }
  entry.apply(*bar, {Pos, ZOrder, Visible, Anchor, Scale});
  // Without a "percentage", an existing bar keeps its level.
  if (const auto percentage = entry.integer("percentage")) bar->setPercentage(static_cast<unsigned>(*percentage));
  return bar;
}

// The three sprites come from the caller, not from the entry, and go unused when `existing` is
// given.
CommonControlSlider* UIConfig::createCommonControlSliderByXml(const std::string& name, engine::Sprite* background,
                                                              engine::Sprite* progress, engine::Sprite* thumb,
                                                              CommonControlSlider* existing) const {
  const LayoutEntry entry = findEntry(name, "CommonControlSlider");
  if (!entry) return nullptr;
  auto* slider = existing ? existing : CommonControlSlider::create(background, progress, thumb);
  // The limits are read as whole numbers under exactly these spellings, so the keys here and in
  // the layout data have to change together.
  if (const auto minimum = entry.integer("mininum_value")) slider->setMinimumValue(static_cast<float>(*minimum));
  if (const auto maximum = entry.integer("maxinum_value")) slider->setMaximumValue(static_cast<float>(*maximum));
  if (const auto priority = entry.integer("default_touch_priority")) slider->setTouchPriority(*priority);
  if (const auto enabled = entry.flag("enabled")) slider->setEnabled(*enabled);
  entry.apply(*slider, {Pos, Anchor, ZOrder, Visible});
  return slider;
}

DynamicRectBorder* UIConfig::createDynamicRectBorderByXml(const std::string& name) const {
  const LayoutEntry entry = findEntry(name, "DynamicRectBorder");
  if (!entry) return nullptr;
  // The cast accepts any integer, so the value is checked right after it: 3 is refused, while a
  // missing setting counts as 1.
  const auto pace =
      static_cast<BorderPace>(entry.integer("create_type").value_or(static_cast<int>(BorderPace::Stated)));
  if (pace != BorderPace::Stated && pace != BorderPace::FromSize) return entry.refuse("has an unknown \"create_type\"");
  const bool stated = pace == BorderPace::Stated;
  const engine::Size size = entry.size("size").value_or(engine::Size{});
  auto* border = DynamicRectBorder::createWithParticleSystemFile(
      size, entry.text("file").value_or(""),
      stated ? entry.decimal("speed").value_or(0) : DynamicRectBorder::speedFor(size),
      stated ? entry.decimal("emission_rate").value_or(0) : DynamicRectBorder::emissionRateFor(size),
      static_cast<DynamicRectBorderType>(entry.integer("type").value_or(0)));
  entry.apply(*border, {Pos, Anchor, Scale, ZOrder, Visible});
  return border;
}

}  // namespace tolvar
