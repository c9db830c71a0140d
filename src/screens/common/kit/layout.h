#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/sprite.h"

namespace tolvar {

class CommonBarNode;
class ScrollMenu;
class UIConfig;

/// Where a node goes among its siblings; what is left out stays as the layout has it. `{3, kTagMenu}`, `{.tag = 7}`.
struct Place {
  std::optional<int> z;
  std::optional<int> tag;
};

/// Adds a node that may be null to a parent that may be null, and hands it back.
template <class T>
T* addTo(engine::Node* parent, T* node, Place place = {}) {
  if (parent && node) parent->addChild(node, place.z.value_or(node->getZOrder()), place.tag.value_or(node->getTag()));
  return node;
}

/// Puts a node in the middle of its parent's content box.
template <class T>
T* centered(T* node) {
  if (node && node->getParent()) node->setPosition(node->getParent()->getContentSize().center());
  return node;
}

/// Enables a button, or disables it and tints it and its caption grey.
void setButtonEnabled(engine::MenuItem* button, bool enabled);

/// One set of a layout file with the screen's language section: builds an entry, fills it and adds it in one line.
/// The parent may be null. A missing entry is a content warning and gives an empty node of the type asked for, so that
/// a damaged file never crashes a screen.
class Layout {
 public:
  /// `file` lies under "xml/ui_config/": "TavernDialogUIConfig.xml".
  explicit Layout(const std::string& file, std::string section = {}, int set = 0);
  ~Layout();

  UIConfig& config() const { return *config_; }
  /// A language text of the screen's section.
  std::string text(const std::string& key) const;
  // Values of the layout's "__string" entry.
  std::string string(const std::string& key) const;
  float number(const std::string& key) const;
  engine::Point point(const std::string& key) const;
  engine::Rect rect(const std::string& key) const;
  /// A value of its "__constant" entry.
  int constant(const std::string& key) const;

  /// An entry of any type that needs no callback or further argument.
  engine::Node* add(engine::Node* parent, const std::string& name, Place place = {}) const;
  void addAll(engine::Node* parent, std::initializer_list<const char*> names) const;

  engine::Sprite* sprite(engine::Node* parent, const std::string& name, Place place = {}) const;
  /// A sprite that shows this frame instead of the layout's.
  engine::Sprite* icon(engine::Node* parent, const std::string& name, const std::string& frame, Place place = {}) const;
  /// A font label or bitmap label, whichever the entry is.
  engine::Label* label(engine::Node* parent, const std::string& name, const std::string& text, Place place = {}) const;
  /// A label that shows a language text of the screen's section.
  engine::Label* caption(engine::Node* parent, const std::string& name, const std::string& key, Place place = {}) const;
  engine::Menu* menu(engine::Node* parent, const std::string& name, Place place = {}) const;
  ScrollMenu* scrollMenu(engine::Node* parent, const std::string& name, Place place = {}) const;
  CommonBarNode* bar(engine::Node* parent, const std::string& name, Place place = {}) const;

  /// A menu item that makes no sound.
  engine::SpriteItem* item(engine::Node* menu, const std::string& name, engine::MenuCallback callback,
                           Place place = {}) const;
  /// A menu item that plays the button sound and then calls back.
  engine::SpriteItem* button(engine::Node* menu, const std::string& name, engine::MenuCallback callback,
                             Place place = {}) const;
  /// The same with the label `captionName`, showing the language text `key`, in its middle.
  engine::SpriteItem* button(engine::Node* menu, const std::string& name, engine::MenuCallback callback,
                             const std::string& captionName, const std::string& key, Place place = {}) const;
  /// A button whose normal and pressed pictures are given, such as the cell of a list.
  engine::SpriteItem* cell(engine::Node* menu, const std::string& name, engine::Node* normal, engine::Node* pressed,
                           engine::MenuCallback callback, Place place = {}) const;
  /// The same for a cell whose tap does nothing, and so makes no sound.
  engine::SpriteItem* quietCell(engine::Node* menu, const std::string& name, engine::Node* normal,
                                engine::Node* pressed, engine::MenuCallback callback, Place place = {}) const;

 private:
  engine::Node* build(const std::string& name) const;

  std::unique_ptr<UIConfig> config_;
  std::string section_;
};

/// The callback with the button sound in front.
engine::MenuCallback withButtonSound(engine::MenuCallback callback);

/// The tag of the item that a menu callback was handed.
inline int tagOf(engine::Object* sender) { return static_cast<engine::Node*>(sender)->getTag(); }

}  // namespace tolvar
