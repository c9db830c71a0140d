#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widgets/bitmap_label.h"
#include "engine/widgets/font_label.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/nine_slice.h"
#include "engine/widgets/progress_timer.h"
#include "engine/widgets/sprite.h"

class TiXmlDocument;
class TiXmlElement;

namespace tolvar {

class CommonBarNode;
class CommonControlSlider;
class DynamicRectBorder;
class LayoutEntry;
class ScrollMenu;
class TextFieldTTFWithCursor;

/// The usual layout file of a screen: "xml/ui_config/<screen>UIConfig.xml".
std::string layoutPath(std::string_view screen);

/// Reads one set of a layout file and builds nodes from its named entries; see docs/layouts.md.
///
/// A builder answers an autoreleased node without a parent, named after its entry. When the entry is missing, of
/// another type or incomplete it answers null and logs a content warning. Given an `existing` node it only applies the
/// settings.
class UIConfig {
 public:
  UIConfig();
  explicit UIConfig(const std::string& path, int configIndex = 0);
  UIConfig(UIConfig&&) noexcept;
  UIConfig& operator=(UIConfig&&) noexcept;
  virtual ~UIConfig();

  /// False when the file cannot be read.
  virtual bool initWithFile(const std::string& path, int configIndex = 0);

  /// The entry's type keyword, or the empty text. Silent, for screens that probe.
  std::string entryType(const std::string& name) const;
  bool hasString(const std::string& key) const;
  bool hasConstant(const std::string& key) const;

  /// A missing key is a content warning, and reads as empty or zero.
  std::string getString(const std::string& key) const;
  int getConstant(const std::string& key) const;
  // Texts of `getString`, parsed.
  float getNumber(const std::string& key) const;
  engine::Point getPoint(const std::string& key) const;
  engine::Rect getRect(const std::string& key) const;

  /// A colour name or "{r,g,b}"; anything else is white.
  static engine::Color3 colorFromString(std::string_view text);

  engine::Sprite* createSpriteByXml(const std::string& name, engine::Sprite* existing = nullptr) const;
  engine::NineSlice* createScale9SpriteByXml(const std::string& name, engine::NineSlice* existing = nullptr) const;
  engine::FontLabel* createLabelTTFByXml(const std::string& name, engine::FontLabel* existing = nullptr) const;
  engine::BitmapLabel* createLabelBMFontByXml(const std::string& name, engine::BitmapLabel* existing = nullptr) const;
  /// Whichever kind of label the entry is, showing `text`.
  engine::Label* createLabelByXml(const std::string& name, const std::string& text) const;
  engine::SpriteItem* createMenuItemSpriteByXml(const std::string& name, engine::MenuCallback callback) const;
  engine::SpriteItem* createMenuItemSpriteByXml(const std::string& name, engine::Node* normal, engine::Node* selected,
                                                engine::MenuCallback callback,
                                                engine::SpriteItem* existing = nullptr) const;
  engine::Menu* createMenuByXml(const std::string& name, engine::Menu* existing = nullptr) const;
  engine::Node* createNodeByXml(const std::string& name, engine::Node* existing = nullptr) const;
  engine::Layer* createLayerByXml(const std::string& name, engine::Layer* existing = nullptr) const;
  engine::ProgressTimer* createProgressTimerByXml(const std::string& name, engine::Node* existing = nullptr) const;

  ScrollMenu* createScrollMenuByXml(const std::string& name) const;
  TextFieldTTFWithCursor* createTextFieldTTFWithCursorByXml(const std::string& name,
                                                            TextFieldTTFWithCursor* existing = nullptr) const;
  CommonBarNode* createCommonBarNodeByXml(const std::string& name, CommonBarNode* existing = nullptr) const;
  CommonControlSlider* createCommonControlSliderByXml(const std::string& name, engine::Sprite* background,
                                                      engine::Sprite* progress, engine::Sprite* thumb,
                                                      CommonControlSlider* existing = nullptr) const;
  DynamicRectBorder* createDynamicRectBorderByXml(const std::string& name) const;

 private:
  const TiXmlElement* findElemByKey(const std::string& name) const;
  const TiXmlElement* findValue(const std::string& table, const std::string& key) const;
  std::string valueText(const std::string& table, const std::string& key) const;
  /// False in a boolean test, after a warning, unless the entry exists and has that type.
  LayoutEntry findEntry(const std::string& name, std::string_view type) const;
  std::string describe(const std::string& name) const;

  std::unique_ptr<TiXmlDocument> document_;
  std::string path_;
  int configIndex_ = 0;
};

}  // namespace tolvar
