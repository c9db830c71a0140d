/*
 * Keeps the entered text in inputText_, apart from the line on display. The field is its own
 * delegate, so typing and deleting arrive here, change inputText_ and call showInput, as each
 * blink does. showInput adds mask and cursor and hands the line to setString, which cuts it to the
 * room set by keepInside. Focus starts in myAttachWithIME and ends in detachWithIME, which onExit
 * also calls.
 */
#include "ui/widgets/cursor_text_field.h"

#include <cmath>

#include "engine/scene/touch_dispatcher.h"
#include "platform/utf8.h"
#include "ui/widgets/line_fit.h"

namespace tolvar {
namespace {

constexpr float kBlinkSeconds = 0.4f;
constexpr float kTapTolerance = 5;
constexpr float kBoxMargin = 4;
constexpr char kCursor[] = "|";

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

CursorTextField::CursorTextField(const std::string& placeholder, const std::string& fontName, float fontSize,
                                 bool isPassword, bool touchByMyself)
    : TextField(placeholder, {.fontName = fontName, .fontSize = fontSize}),
      idlePlaceholder_(placeholder),
      isPassword_(isPassword),
      touchByMyself_(touchByMyself) {
  setDelegate(this);
}

CursorTextField* CursorTextField::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                           float fontSize, bool isPassword, bool touchByMyself) {
  return engine::make<CursorTextField>(placeholder, fontName, fontSize, isPassword, touchByMyself);
}

void CursorTextField::setInputText(const std::string& text) {
  // Neither the size limit nor the digit filter is applied here; a further line is dropped when
  // the field next gets the focus.
  inputText_ = text;
  if (isPassword_) showInput();
}

// Worked out once from the current position: a box ending at 200 and a field at 20 leave 176.
// After a move it must be called again.
void CursorTextField::keepInside(const engine::Rect& box) { room_ = box.maxX() - kBoxMargin - getPositionX(); }

void CursorTextField::setString(const std::string& text) {
  TextField::setString(text);
  if (room_ && !text.empty()) showText(endThatFits(text));
}

void CursorTextField::myAttachWithIME() {
  if (!attachWithIME()) return;
  inputText_ = firstLine(inputText_);
  // Set before showInput so that the cursor shows at once instead of after the first blink.
  cursorShown_ = true;
  showInput();
  setPlaceHolder("");
  schedule(&CursorTextField::blink, kBlinkSeconds);
}

bool CursorTextField::detachWithIME() {
  unschedule(&CursorTextField::blink);
  setPlaceHolder(idlePlaceholder_);
  // This also runs for a field without focus. The line is rebuilt only if a cursor is on display,
  // so other text set through setString stays.
  if (std::exchange(cursorShown_, false)) showInput();
  return TextField::detachWithIME();
}

bool CursorTextField::onTextFieldInsertText(TextField*, const std::string& text) {
  // Digits are kept up to the first other character: "12a3" gives "12".
  const std::string typed = digitsOnly_ ? text.substr(0, text.find_first_not_of("0123456789")) : firstLine(text);
  // Only the width still free is filled: with a limit of 16 and 14 used, one wide character or two
  // narrow ones fit.
  inputText_ += kvo::utf8_cut_to_width(typed, maxSize_ - kvo::utf8_display_width(inputText_));
  showInput();
  return true;
}

bool CursorTextField::onTextFieldDeleteBackward(TextField*, const std::string&) {
  // Cutting by characters removes all bytes of a multi-byte one together.
  inputText_.resize(kvo::utf8_cut_to_characters(inputText_, kvo::utf8_character_count(inputText_) - 1).size());
  showInput();
  return true;
}

void CursorTextField::onTouchEnded(const engine::Touch& touch) {
  const engine::Point travel = touch.location - touch.startLocation;
  // A drag of more than 5 points on either axis leaves the focus as it is.
  if (std::abs(travel.x) > kTapTolerance || std::abs(travel.y) > kTapTolerance) return;
  if (touchRect_.contains(convertToNodeSpaceFromAnchor(touch.location))) {
    myAttachWithIME();
  } else {
    myDetachWithIME();
  }
}

void CursorTextField::onEnter() {
  // The flag is read on entering, so a later setTouchByMyself takes effect at the next onEnter.
  if (!touchByMyself_) engine::TouchDispatcher::shared().addTargeted(this, 0, true);
  TextField::onEnter();
}

void CursorTextField::onExit() {
  engine::TouchDispatcher::shared().remove(this);
  detachWithIME();
  TextField::onExit();
}

void CursorTextField::blink() {
  cursorShown_ = !cursorShown_;
  showInput();
}

void CursorTextField::showInput() {
  setString((isPassword_ ? std::string(inputText_.size(), '*') : inputText_) + (cursorShown_ ? kCursor : ""));
}

std::string CursorTextField::endThatFits(const std::string& line) const {
  // cursorShown_ is tested too, because the entered text may itself end in the cursor character.
  const bool hasCursor = cursorShown_ && line.ends_with(kCursor);
  const std::string text = hasCursor ? line.substr(0, line.size() - 1) : line;
  return tolvar::endThatFits(text, hasCursor ? kCursor : "", getStyle(), *room_);
}

}  // namespace tolvar
