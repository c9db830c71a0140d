/*
 * Turns named entries of a layout file into nodes on a parent. The typed builders ask the
 * `UIConfig` for an entry, put an empty node in place of a null answer, and pass it to `addTo`,
 * which applies the `Place` and hands the node back, so that callers can use the result without a
 * null check. `button` and `cell` wrap the callback with the button sound and then go through the
 * silent `item` and `quietCell`, which therefore hold the one place where each kind is built.
 */
#include "screens/common/kit/layout.h"

#include "data/language_mgr.h"
#include "engine/widgets/bitmap_label.h"
#include "engine/widgets/font_label.h"
#include "engine/widgets/nine_slice.h"
#include "engine/widgets/progress_timer.h"
#include "ui/layout/ui_config.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/common_bar_node.h"
#include "ui/widgets/dynamic_rect_border.h"
#include "ui/widgets/scroll_menu.h"
#include "ui/widgets/text_field_ttf_with_cursor.h"

namespace tolvar {
namespace {

using engine::Node;

// Calls `create` only for a null node, so `T` needs a static `create` that takes no arguments.
template <class T>
T* orEmpty(T* node) {
  return node ? node : T::create();
}

// Overload resolution prefers this plain function to the template for a `SpriteItem*`, so an empty
// menu item comes from `engine::make`.
engine::SpriteItem* orEmpty(engine::SpriteItem* item) { return item ? item : engine::make<engine::SpriteItem>(); }

}  // namespace

void setButtonEnabled(engine::MenuItem* button, bool enabled) {
  const engine::Color3 tint = enabled ? engine::kWhite : engine::kGray;
  button->setEnabled(enabled);
  // Only direct children are tinted. Enabling sets plain white, not a colour remembered from
  // before, so a child's own tint does not come back.
  for (Node* child : button->getChildren()) {
    // The pressed picture keeps the tint that tells it from the normal one.
    auto* item = dynamic_cast<engine::SpriteItem*>(button);
    // For a button that is no `SpriteItem` the cast gives null, and each child takes the tint.
    if (!item || child != item->getSelectedImage()) child->setColor(tint);
  }
}

// The closure holds its own copy of the callback, so it can outlive the caller's. The sound comes
// before anything the callback does to the screen.
engine::MenuCallback withButtonSound(engine::MenuCallback callback) {
  return [callback](engine::Object* sender) {
    playButtonSound();
    callback(sender);
  };
}

Layout::Layout(const std::string& file, std::string section, int set)
    : config_(std::make_unique<UIConfig>()), section_(std::move(section)) {
  config_->initWithFile("xml/ui_config/" + file, set);
}

// Defined here because the header only forward-declares `UIConfig`, and `unique_ptr` needs the
// complete type to delete it.
Layout::~Layout() = default;

std::string Layout::text(const std::string& key) const { return languageText(section_, key); }
std::string Layout::string(const std::string& key) const { return config_->getString(key); }
float Layout::number(const std::string& key) const { return config_->getNumber(key); }
engine::Point Layout::point(const std::string& key) const { return config_->getPoint(key); }
engine::Rect Layout::rect(const std::string& key) const { return config_->getRect(key); }
int Layout::constant(const std::string& key) const { return config_->getConstant(key); }

// Picks the factory by the entry's type string, which must match exactly, case included. A new
// entry type needs its own line here before `add` can build it.
Node* Layout::build(const std::string& name) const {
  const std::string type = config_->entryType(name);
  if (type == "nine_slice") return config_->createScale9SpriteByXml(name);
  if (type == "font_label") return config_->createLabelTTFByXml(name);
  if (type == "bitmap_label") return config_->createLabelBMFontByXml(name);
  if (type == "menu") return config_->createMenuByXml(name);
  if (type == "node") return config_->createNodeByXml(name);
  if (type == "layer") return config_->createLayerByXml(name);
  if (type == "progress") return config_->createProgressTimerByXml(name);
  if (type == "ScrollMenu") return config_->createScrollMenuByXml(name);
  if (type == "TextFieldTTFWithCursor") return config_->createTextFieldTTFWithCursorByXml(name);
  if (type == "CommonBarNode") return config_->createCommonBarNodeByXml(name);
  if (type == "DynamicRectBorder") return config_->createDynamicRectBorderByXml(name);
  // Any other type string is tried as a sprite. If that gives null, `add` puts an empty node in
  // its place.
  return config_->createSpriteByXml(name);
}

Node* Layout::add(Node* parent, const std::string& name, Place place) const {
  return addTo(parent, orEmpty(build(name)), place);
}

void Layout::addAll(Node* parent, std::initializer_list<const char*> names) const {
  for (const char* name : names) add(parent, name);
}

engine::Sprite* Layout::sprite(Node* parent, const std::string& name, Place place) const {
  return addTo(parent, orEmpty(config_->createSpriteByXml(name)), place);
}

engine::Sprite* Layout::icon(Node* parent, const std::string& name, const std::string& frame, Place place) const {
  engine::Sprite* icon = sprite(parent, name, place);
  icon->setFrameName(frame);
  return icon;
}

engine::Label* Layout::label(Node* parent, const std::string& name, const std::string& text, Place place) const {
  engine::Label* label = config_->createLabelByXml(name, text);
  if (!label) label = engine::make<engine::FontLabel>();
  return addTo(parent, label, place);
}

engine::Label* Layout::caption(Node* parent, const std::string& name, const std::string& key, Place place) const {
  return label(parent, name, text(key), place);
}

engine::Menu* Layout::menu(Node* parent, const std::string& name, Place place) const {
  return addTo(parent, orEmpty(config_->createMenuByXml(name)), place);
}

ScrollMenu* Layout::scrollMenu(Node* parent, const std::string& name, Place place) const {
  ScrollMenu* menu = config_->createScrollMenuByXml(name);
  // `orEmpty` does not fit here, as the empty menu is created from default parameters.
  return addTo(parent, menu ? menu : ScrollMenu::create(ScrollMenuParams{}), place);
}

CommonBarNode* Layout::bar(Node* parent, const std::string& name, Place place) const {
  CommonBarNode* bar = config_->createCommonBarNodeByXml(name);
  return addTo(parent, bar ? bar : engine::make<CommonBarNode>(), place);
}

engine::SpriteItem* Layout::item(Node* menu, const std::string& name, engine::MenuCallback callback,
                                 Place place) const {
  return addTo(menu, orEmpty(config_->createMenuItemSpriteByXml(name, std::move(callback))), place);
}

engine::SpriteItem* Layout::button(Node* menu, const std::string& name, engine::MenuCallback callback,
                                   Place place) const {
  return item(menu, name, withButtonSound(std::move(callback)), place);
}

engine::SpriteItem* Layout::button(Node* menu, const std::string& name, engine::MenuCallback callback,
                                   const std::string& captionName, const std::string& key, Place place) const {
  engine::SpriteItem* item = button(menu, name, std::move(callback), place);
  // The item must be the caption's parent before `centered` runs, since that reads the parent's
  // content size. `{1}` sets the z order alone and leaves the tag to the layout.
  centered(caption(item, captionName, key, {1}));
  return item;
}

engine::SpriteItem* Layout::cell(Node* menu, const std::string& name, Node* normal, Node* pressed,
                                 engine::MenuCallback callback, Place place) const {
  return quietCell(menu, name, normal, pressed, withButtonSound(std::move(callback)), place);
}

engine::SpriteItem* Layout::quietCell(Node* menu, const std::string& name, Node* normal, Node* pressed,
                                      engine::MenuCallback callback, Place place) const {
  return addTo(menu, orEmpty(config_->createMenuItemSpriteByXml(name, normal, pressed, std::move(callback))), place);
}

}  // namespace tolvar
