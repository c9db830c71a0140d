// The builders of the engine's own nodes.

#include "ui/layout/layout_entry.h"
#include "ui/layout/ui_config.h"

namespace tolvar {
namespace {

using enum CommonSetting;
using engine::Sprite;

// Codes start at one because `codeOf` yields zero for a setting without a value, and zero must
// match no enumerator.
enum class SpriteSource { Empty = 1, File, Frame };
// The same "create_type" setting is numbered differently here: 2 means a file for a sprite or
// progress timer, but a frame for a nine-slice or menu item.
enum class PictureSource { File = 1, Frame };
enum class TouchModeCode { AllAtOnce = 1, OneByOne };
enum class ProgressCode { Radial = 1, Bar };

constexpr char kCreateType[] = "create_type";
constexpr char kUnknownCreateType[] = "has an unknown \"create_type\"";

// The cast checks no range, so a code outside the enumeration comes through as it is. Callers must
// compare it with the enumerators they know: a "create_type" of 7 equals none of them and is
// refused.
template <class Code>
Code codeOf(const LayoutEntry& entry, const char* setting) {
  return static_cast<Code>(entry.integer(setting).value_or(0));
}

// Tests the code before it asks for "file", so that an entry for an empty sprite needs no file
// setting. For code 3 the text of "file" is the name of a frame, not a path.
Sprite* makeSprite(const LayoutEntry& entry) {
  const auto source = codeOf<SpriteSource>(entry, kCreateType);
  if (source == SpriteSource::Empty) return Sprite::create();
  if (source != SpriteSource::File && source != SpriteSource::Frame) return entry.refuse(kUnknownCreateType);
  if (!entry.require({"file"})) return nullptr;
  const std::string file = *entry.text("file");
  return source == SpriteSource::File ? Sprite::create(file) : Sprite::createWithFrameName(file);
}

/// A sprite or a nine-slice of the picture that the setting names.
template <class Picture>
Picture* makePicture(const LayoutEntry& entry, const char* setting) {
  // The dereferences below rely on this check.
  if (!entry.require({setting})) return nullptr;
  switch (codeOf<PictureSource>(entry, kCreateType)) {
    case PictureSource::File:
      return Picture::create(*entry.text(setting));
    case PictureSource::Frame:
      return Picture::createWithFrameName(*entry.text(setting));
  }
  // Reached with every code but 1 and 2, including the zero of a missing "create_type".
  return entry.refuse(kUnknownCreateType);
}

// Shared by sprites and progress timers. Only this list has the rotation and the content size.
void applySpriteSettings(const LayoutEntry& entry, engine::Node& node) {
  entry.apply(node, {Pos, Anchor, Scale, ZOrder, Opacity, Color, Visible, Rotation, ContentSize});
}

// For nine-slices and labels, which take their dimensions from settings of their own, such as
// "size" or "width". A rotation in such an entry is not applied.
void applyPictureSettings(const LayoutEntry& entry, engine::Node& node) {
  entry.apply(node, {Pos, Anchor, Scale, ZOrder, Opacity, Color, Visible});
}

}  // namespace

Sprite* UIConfig::createSpriteByXml(const std::string& name, Sprite* existing) const {
  const LayoutEntry entry = findEntry(name, "sprite");
  if (!entry) return nullptr;
  // With an existing sprite `makeSprite` is skipped, so the entry needs neither "create_type" nor
  // "file" and the sprite keeps its picture.
  Sprite* sprite = existing ? existing : makeSprite(entry);
  if (sprite) applySpriteSettings(entry, *sprite);
  return sprite;
}

engine::NineSlice* UIConfig::createScale9SpriteByXml(const std::string& name, engine::NineSlice* existing) const {
  const LayoutEntry entry = findEntry(name, "nine_slice");
  if (!entry) return nullptr;
  auto* panel = existing ? existing : makePicture<engine::NineSlice>(entry, "file");
  if (!panel) return nullptr;
  if (const auto size = entry.size("size")) panel->setContentSize(*size);
  // The slash decides the source: "ribbon.png" is looked up among the cached frames, while
  // "ui/ribbon.png" is loaded as a file. The rise and the drop default to zero.
  if (const auto ribbon = entry.text("ribbon")) {
    // A frame of a sheet, or a picture file of its own when its name has a folder.
    panel->setRibbon(ribbon->find('/') == std::string::npos ? engine::SpriteFrameCache::shared().require(*ribbon)
                                                            : engine::SpriteFrame::createWithFile(*ribbon),
                     entry.decimal("ribbon_rise").value_or(0), entry.decimal("ribbon_drop").value_or(0));
  }
  applyPictureSettings(entry, *panel);
  return panel;
}

engine::FontLabel* UIConfig::createLabelTTFByXml(const std::string& name, engine::FontLabel* existing) const {
  const LayoutEntry entry = findEntry(name, "font_label");
  // The three settings are required even for an existing label, although only a new one uses them.
  // An existing label keeps its text and font and takes just the box, the alignments and the
  // common settings.
  if (!entry || !entry.require({"label", "font_name", "font_size"})) return nullptr;
  auto* label = existing ? existing
                         : engine::FontLabel::create(*entry.text("label"), *entry.text("font_name"),
                                                     static_cast<float>(*entry.integer("font_size")));
  if (const auto box = entry.size("dimension")) label->setDimensions(*box);
  if (const auto align = entry.hAlign()) label->setHorizontalAlignment(*align);
  if (const auto align = entry.vAlign()) label->setVerticalAlignment(*align);
  applyPictureSettings(entry, *label);
  return label;
}

engine::BitmapLabel* UIConfig::createLabelBMFontByXml(const std::string& name, engine::BitmapLabel* existing) const {
  const LayoutEntry entry = findEntry(name, "bitmap_label");
  // As with the font label, both settings must be present even when an existing label keeps its
  // own text and font file. The width, alignment and size are optional and leave the label as it
  // is when absent.
  if (!entry || !entry.require({"label", "font_file"})) return nullptr;
  auto* label = existing ? existing : engine::BitmapLabel::create(*entry.text("label"), *entry.text("font_file"));
  if (const auto width = entry.decimal("width")) label->setLineWidth(*width);
  if (const auto align = entry.hAlign()) label->setHorizontalAlignment(*align);
  if (const auto size = entry.decimal("size")) label->setFontSize(*size);
  applyPictureSettings(entry, *label);
  return label;
}

// Any entry that is not a bitmap label goes to the font label builder, whose `findEntry` then
// warns about a missing or foreign entry. The given text replaces that of the "label" setting,
// which the entry must still have.
engine::Label* UIConfig::createLabelByXml(const std::string& name, const std::string& text) const {
  engine::Label* label = entryType(name) == "bitmap_label" ? static_cast<engine::Label*>(createLabelBMFontByXml(name))
                                                           : createLabelTTFByXml(name);
  if (label) label->setString(text);
  return label;
}

// Makes both pictures from one "create_type", then leaves the settings to the overload below,
// which looks the entry up again. Each step runs only if the one before succeeded, so the single
// test of `selected` covers a missing entry and either missing picture.
engine::SpriteItem* UIConfig::createMenuItemSpriteByXml(const std::string& name, engine::MenuCallback callback) const {
  const LayoutEntry entry = findEntry(name, "menu_item");
  Sprite* normal = entry ? makePicture<Sprite>(entry, "file_normal") : nullptr;
  Sprite* selected = normal ? makePicture<Sprite>(entry, "file_select") : nullptr;
  if (!selected) return nullptr;
  // The selected picture is gray unless the entry says otherwise.
  selected->setColor(entry.flag("is_select_gray").value_or(true) ? engine::kGray : engine::kWhite);
  return createMenuItemSpriteByXml(name, normal, selected, std::move(callback));
}

// With an existing item, `normal`, `selected` and `callback` go unused: it keeps its own pictures
// and callback and only takes the settings.
engine::SpriteItem* UIConfig::createMenuItemSpriteByXml(const std::string& name, engine::Node* normal,
                                                        engine::Node* selected, engine::MenuCallback callback,
                                                        engine::SpriteItem* existing) const {
  const LayoutEntry entry = findEntry(name, "menu_item");
  if (!entry) return nullptr;
  auto* item = existing ? existing : engine::SpriteItem::create(normal, selected, std::move(callback));
  if (const auto enabled = entry.flag("enabled")) item->setEnabled(*enabled);
  entry.apply(*item, {Pos, Scale, ZOrder, Visible, Opacity, Color, Anchor, Rotation});
  // Three outcomes: true selects, false unselects, and a missing flag leaves the item's state
  // alone.
  if (const auto isSelected = entry.flag("is_selected")) *isSelected ? item->selected() : item->unselected();
  return item;
}

engine::Menu* UIConfig::createMenuByXml(const std::string& name, engine::Menu* existing) const {
  const LayoutEntry entry = findEntry(name, "menu");
  if (!entry) return nullptr;
  auto* menu = existing ? existing : engine::Menu::create();
  if (const auto enabled = entry.flag("enabled")) menu->setEnabled(*enabled);
  // Opacity, colour and rotation are not in this list, so a menu entry that has them changes
  // nothing.
  entry.apply(*menu, {Pos, Scale, ZOrder, Visible, Anchor});
  return menu;
}

engine::Node* UIConfig::createNodeByXml(const std::string& name, engine::Node* existing) const {
  const LayoutEntry entry = findEntry(name, "node");
  if (!entry) return nullptr;
  auto* node = existing ? existing : engine::Node::create();
  // A plain node takes just these three; a scale or an anchor in its entry has no effect.
  entry.apply(*node, {Pos, ZOrder, Visible});
  return node;
}

engine::Layer* UIConfig::createLayerByXml(const std::string& name, engine::Layer* existing) const {
  const LayoutEntry entry = findEntry(name, "layer");
  if (!entry) return nullptr;
  auto* layer = existing ? existing : engine::Layer::create();
  entry.apply(*layer, {Pos, ZOrder, Visible});
  // A missing or unknown mode matches neither test, so the layer keeps the mode it had. Mode and
  // priority are set before touches are switched on or off.
  const auto mode = codeOf<TouchModeCode>(entry, "touch_mode");
  if (mode == TouchModeCode::AllAtOnce) layer->setTouchMode(engine::TouchMode::AllAtOnce);
  if (mode == TouchModeCode::OneByOne) layer->setTouchMode(engine::TouchMode::OneByOne);
  if (const auto priority = entry.integer("touch_priority")) layer->setTouchPriority(*priority);
  if (const auto enabled = entry.flag("touch_enabled")) layer->setTouchEnabled(*enabled);
  return layer;
}

engine::ProgressTimer* UIConfig::createProgressTimerByXml(const std::string& name, engine::Node* existing) const {
  using engine::ProgressTimer;
  const LayoutEntry entry = findEntry(name, "progress");
  if (!entry) return nullptr;
  // The cast gives null both for no node and for a node of another class. The next line tells them
  // apart, so that a wrong node is refused instead of being replaced by a new timer.
  auto* timer = dynamic_cast<ProgressTimer*>(existing);
  if (existing && !timer) return entry.refuse("was given a node that is no progress timer");
  if (!timer) {
    // A new timer follows the sprite codes, so code 1 gives it an empty sprite. An existing timer
    // keeps its sprite.
    Sprite* sprite = makeSprite(entry);
    if (!sprite) return nullptr;
    timer = ProgressTimer::create(sprite);
  }
  applySpriteSettings(entry, *timer);
  // Without a known type the timer keeps its current one, since zero matches neither code.
  const auto type = codeOf<ProgressCode>(entry, "type");
  if (type == ProgressCode::Radial) timer->setType(ProgressTimer::Type::Radial);
  if (type == ProgressCode::Bar) timer->setType(ProgressTimer::Type::Bar);
  if (const auto percentage = entry.integer("percentage")) timer->setPercentage(static_cast<float>(*percentage));
  if (const auto midpoint = entry.point("mid_point")) timer->setMidpoint(*midpoint);
  if (const auto rate = entry.point("change_rate")) timer->setBarChangeRate(*rate);
  return timer;
}

}  // namespace tolvar
