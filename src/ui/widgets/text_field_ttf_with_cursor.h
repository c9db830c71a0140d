#pragma once

#include <memory>
#include <string>

#include "engine/scene/layer.h"
#include "engine/widgets/text_field.h"

namespace tolvar {

/// Filters what is typed into a `TextFieldTTFWithCursor`, which is the parent of the field that it is given.
class TextFieldTTFWithCursorDelegate : public engine::TextFieldDelegate {
 public:
  bool onTextFieldInsertText(engine::TextField* field, const std::string& text) override;
  bool onTextFieldDeleteBackward(engine::TextField* field, const std::string& deleted) override;
  bool onTextFieldDetach(engine::TextField* field) override;
  /// Called when the delegate has set or refused the text itself.
  virtual void onGetTextFieldInfo() {}
};

/// A boxed input with a blinking cursor, placed by its top-left corner. The screen moves the focus.
class TextFieldTTFWithCursor : public engine::Layer {
 public:
  static constexpr int kNoLimit = -1;

  TextFieldTTFWithCursor(engine::Size box, const std::string& fontName, float fontSize, engine::HAlign alignment);
  ~TextFieldTTFWithCursor() override;
  /// Builds the input and the label that shows it, both hidden, in a box hanging down from the layer's top-left.
  void initWithWidthHeight(float width, float height, const std::string& fontName, float fontSize,
                           engine::HAlign alignment);
  static TextFieldTTFWithCursor* textFieldWithWidthHeight(float width, float height, const std::string& fontName,
                                                          float fontSize,
                                                          engine::HAlign alignment = engine::HAlign::Left);

  void attachWithIME();
  void detachWithIME();
  void updateCursor();

  const std::string& getString() const { return field_->getString(); }
  void setString(const std::string& text);
  /// It shows after `setString("")`.
  void setPlaceHolder(const std::string& text) { field_->setPlaceHolder(text); }
  void setPlaceHolder(const std::string& section, const std::string& key);
  const std::string& getPlaceHolder() const { return field_->getPlaceHolder(); }

  /// In characters.
  void setMaxLength(int length) { maxLength_ = length; }
  int getMaxLength() const { return maxLength_; }
  void setIsOnlyInputNumbers(bool digitsOnly) { digitsOnly_ = digitsOnly; }
  bool getIsOnlyInputNumbers() const { return digitsOnly_; }
  void setIsCipherEnabled(bool cipher);
  bool getIsCipherEnabled() const { return cipher_; }
  /// On at first: the text then shows only while it is being edited.
  void setIsIsNeedToHideTTF(bool hideWhenIdle);
  void setFontColor(engine::Color3 color);
  void setCursorSpeed(float seconds) { blinkSeconds_ = seconds; }
  /// Also sets the anchor of the text, which stays at the box's top-left corner.
  void setAnchorPoint(engine::Point anchor) override;
  void setDelegate(std::unique_ptr<TextFieldTTFWithCursorDelegate> delegate);

  /// Insertions less deletions.
  int getCount() const { return editCount_; }
  void addOneCount() { ++editCount_; }
  void subOneCount() { --editCount_; }
  /// Set by every edit.
  bool getIsDirty() const { return dirty_; }
  void setIsDirty(bool dirty) { dirty_ = dirty; }

 private:
  friend class TextFieldTTFWithCursorDelegate;

  void showText(const std::string& text);
  void stopBlinking();

  engine::Retained<engine::TextField> field_;  // holds the text and draws the placeholder
  engine::FontLabel* label_;                   // draws the text and the cursor
  std::unique_ptr<TextFieldTTFWithCursorDelegate> delegate_;
  int maxLength_ = kNoLimit;
  int editCount_ = 0;
  float blinkSeconds_ = 0.5f;
  bool cursorShown_ = false;
  bool dirty_ = true;
  bool hideWhenIdle_ = true;
  bool digitsOnly_ = false;
  bool cipher_ = false;
};

}  // namespace tolvar
