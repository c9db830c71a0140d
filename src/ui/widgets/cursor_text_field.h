#pragma once

#include <optional>
#include <string>

#include "engine/scene/touch.h"
#include "engine/widgets/text_field.h"

namespace tolvar {

/// A one-line input with a blinking cursor, for names, passwords and numbers. Read it with `getInputText`: `getString`
/// is the line on display, with mask and cursor.
class CursorTextField : public engine::TextField, public engine::TextFieldDelegate, public engine::TouchHandler {
 public:
  CursorTextField(const std::string& placeholder, const std::string& fontName, float fontSize, bool isPassword,
                  bool touchByMyself);
  /// With `touchByMyself` the SCREEN moves the focus; without, the field takes every touch that reaches priority 0.
  static CursorTextField* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                   float fontSize, bool isPassword = false, bool touchByMyself = true);

  /// A password field shows its mask; a plain one needs `setString` as well.
  void setInputText(const std::string& text);
  const std::string& getInputText() const { return inputText_; }

  /// In width units: a one-byte character is 1, any other 2.
  void setMaxSize(int units) { maxSize_ = units; }
  int getMaxSize() const { return maxSize_; }
  void setIsPassword(bool isPassword) { isPassword_ = isPassword; }
  void setIsOnlyNum(bool digitsOnly) { digitsOnly_ = digitsOnly; }
  void setTouchByMyself(bool touchByMyself) { touchByMyself_ = touchByMyself; }
  /// Where the field's own touches focus it, measured from its anchor.
  void setRect(const engine::Rect& rect) { touchRect_ = rect; }
  const engine::Rect& getRect() const { return touchRect_; }

  /// Keeps the text inside `box`, which is in the parent's space: of a longer line only the end is drawn. Call it once
  /// the field is placed, anchored at its left edge.
  void keepInside(const engine::Rect& box);
  void setString(const std::string& text) override;

  void myAttachWithIME();
  void myDetachWithIME() { detachWithIME(); }
  bool detachWithIME() override;

  bool onTextFieldInsertText(TextField*, const std::string& text) override;
  bool onTextFieldDeleteBackward(TextField*, const std::string& deleted) override;
  bool onTouchBegan(const engine::Touch&) override { return true; }
  void onTouchEnded(const engine::Touch& touch) override;
  void onEnter() override;
  void onExit() override;

 private:
  void blink();
  void showInput();
  std::string endThatFits(const std::string& line) const;

  std::string inputText_;
  std::string idlePlaceholder_;
  engine::Rect touchRect_{0, 0, 163, 30};
  std::optional<float> room_;
  int maxSize_ = 16;
  bool isPassword_;
  bool touchByMyself_;
  bool digitsOnly_ = false;
  bool cursorShown_ = false;
};

}  // namespace tolvar
