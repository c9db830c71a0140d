/*
 * Keeps the typed text in an engine text field but draws it through a separate label, which adds
 * the cursor, masks ciphers and shortens long lines. The field asks the delegate about each
 * insertion and deletion; the delegate finds the input through the field's parent and either lets
 * the field make the change or sets a filtered string itself. Attaching starts a timer that flips
 * the cursor, and detaching stops it. Changes of text, cipher or cursor redraw the label through
 * `showText`.
 */
#include "ui/widgets/text_field_ttf_with_cursor.h"

#include "data/language_mgr.h"
#include "platform/utf8.h"
#include "ui/widgets/line_fit.h"

namespace tolvar {
namespace {

enum Tag { kFieldTag, kLabelTag };

// Null when the field has no parent or one of another type; the callbacks check for that.
TextFieldTTFWithCursor* ownerOf(engine::TextField* field) {
  return dynamic_cast<TextFieldTTFWithCursor*>(field->getParent());
}

}  // namespace

// True keeps the field from adding the text itself. With a limit of 5 and "abc" in the field, "de"
// is accepted, "def" is refused and leaves "abc", and "vwxyz!" is too long by itself, so "vwxyz"
// replaces the old text and input ends.
bool TextFieldTTFWithCursorDelegate::onTextFieldInsertText(engine::TextField* field, const std::string& text) {
  auto* input = ownerOf(field);
  if (!input) return true;
  input->addOneCount();
  input->setIsDirty(true);
  const int limit = input->getMaxLength();
  const auto fits = [limit](std::string_view candidate) {
    return limit < 0 || kvo::utf8_character_count(candidate) <= limit;
  };
  // `setString` shows the field for an empty text, so it is hidden again here; otherwise the
  // placeholder would appear during editing once the filter leaves nothing.
  const auto replaceBy = [&](std::string_view value) {
    input->setString(std::string(fits(value) ? value : kvo::utf8_cut_to_characters(value, limit)));
    field->setVisible(false);
  };

  std::string joined = field->getString() + text;
  if (input->getIsOnlyInputNumbers()) {
    // Bytes of multi-byte UTF-8 characters all lie outside '0' to '9', so such characters vanish
    // whole: "12" plus "a3" gives "123".
    std::erase_if(joined, [](char byte) { return byte < '0' || byte > '9'; });
    replaceBy(joined);
  } else if (!fits(text)) {
    replaceBy(text);
    field->detachWithIME();
  } else if (fits(joined)) {
    // The field adds the text only after this returns false, so the label has to be given the
    // joined string.
    input->showText(joined);
    field->setVisible(false);
    return false;
  }
  onGetTextFieldInfo();
  return true;
}

bool TextFieldTTFWithCursorDelegate::onTextFieldDeleteBackward(engine::TextField* field, const std::string& deleted) {
  if (auto* input = ownerOf(field)) {
    input->subOneCount();
    input->setIsDirty(true);
    const std::string& text = field->getString();
    // The field still holds the deleted tail here. Sizes are in bytes: a three-byte character
    // deleted from a five-byte text leaves two bytes.
    input->showText(text.substr(0, text.size() - deleted.size()));
  }
  return false;
}

bool TextFieldTTFWithCursorDelegate::onTextFieldDetach(engine::TextField* field) {
  if (auto* input = ownerOf(field)) input->stopBlinking();
  return false;
}

TextFieldTTFWithCursor::TextFieldTTFWithCursor(engine::Size box, const std::string& fontName, float fontSize,
                                               engine::HAlign alignment) {
  initWithWidthHeight(box.width, box.height, fontName, fontSize, alignment);
}

void TextFieldTTFWithCursor::initWithWidthHeight(float width, float height, const std::string& fontName, float fontSize,
                                                 engine::HAlign alignment) {
  const engine::Size box{width, height};
  // With a font size of 24, a box 40 high is one centred line and one 48 high starts at the top.
  // `showText` later tells the two apart by this alignment.
  const bool oneLine = box.height < 2 * fontSize;
  const engine::TextStyle style{fontName, fontSize, box, alignment,
                                oneLine ? engine::VAlign::Center : engine::VAlign::Top};
  field_ = engine::make<engine::TextField>("", style);
  label_ = engine::make<engine::FontLabel>("", style);
  addChild(field_, 0, kFieldTag);
  addChild(label_, 0, kLabelTag);
  for (Node* child : getChildren()) {
    child->setPosition({0, box.height});
    child->setVisible(false);
  }
  setDelegate(std::make_unique<TextFieldTTFWithCursorDelegate>());
  setIgnoreAnchorForPosition(false);
  TextFieldTTFWithCursor::setAnchorPoint({0, 1});
  setContentSize(box);
  setBackKeyEnabled(true);
}

// `delegate_` is destroyed before `field_`, so the field must first drop its raw pointer to it.
TextFieldTTFWithCursor::~TextFieldTTFWithCursor() { field_->setDelegate(nullptr); }

TextFieldTTFWithCursor* TextFieldTTFWithCursor::textFieldWithWidthHeight(float width, float height,
                                                                         const std::string& fontName, float fontSize,
                                                                         engine::HAlign alignment) {
  return engine::make<TextFieldTTFWithCursor>(engine::Size{width, height}, fontName, fontSize, alignment);
}

void TextFieldTTFWithCursor::attachWithIME() {
  field_->attachWithIME();
  schedule(&TextFieldTTFWithCursor::updateCursor, blinkSeconds_);
  // Set before the redraw, so the cursor shows at once and not after the first interval.
  cursorShown_ = true;
  showText(getString());
  label_->setVisible(true);
}

void TextFieldTTFWithCursor::detachWithIME() {
  field_->detachWithIME();
  stopBlinking();
  if (hideWhenIdle_) label_->setVisible(false);
}

void TextFieldTTFWithCursor::updateCursor() {
  cursorShown_ = !cursorShown_;
  showText(getString());
}

void TextFieldTTFWithCursor::setString(const std::string& text) {
  field_->setString(text);
  // The field is visible only to show its placeholder. The label's visibility is left alone, so
  // text set while idle can stay hidden until editing starts.
  field_->setVisible(text.empty());
  setContentSize(field_->getContentSize());
  showText(text);
}

void TextFieldTTFWithCursor::setPlaceHolder(const std::string& section, const std::string& key) {
  setPlaceHolder(languageText(section, key));
}

void TextFieldTTFWithCursor::setIsCipherEnabled(bool cipher) {
  cipher_ = cipher;
  showText(getString());
}

void TextFieldTTFWithCursor::setIsIsNeedToHideTTF(bool hideWhenIdle) {
  hideWhenIdle_ = hideWhenIdle;
  if (!hideWhenIdle) label_->setVisible(true);
}

void TextFieldTTFWithCursor::setFontColor(engine::Color3 color) {
  field_->setColor(color);
  label_->setColor(color);
}

void TextFieldTTFWithCursor::setAnchorPoint(engine::Point anchor) {
  Layer::setAnchorPoint(anchor);
  field_->setAnchorPoint(anchor);
  label_->setAnchorPoint(anchor);
}

void TextFieldTTFWithCursor::setDelegate(std::unique_ptr<TextFieldTTFWithCursorDelegate> delegate) {
  // The field gets the new pointer first, because the assignment below destroys the old delegate.
  field_->setDelegate(delegate.get());
  delegate_ = std::move(delegate);
}

// A line wider than the box shows its end, so that what is typed is always in sight.
void TextFieldTTFWithCursor::showText(const std::string& text) {
  // One asterisk per character, not per byte.
  const std::string shown = cipher_ ? std::string(kvo::utf8_character_count(text), '*') : text;
  const std::string cursor = cursorShown_ ? "|" : "";
  const engine::TextStyle& style = label_->getStyle();
  const bool oneLine = style.vAlign == engine::VAlign::Center && style.box.width > 0 && style.box.height > 0;
  label_->setString(oneLine ? endThatFits(shown, cursor, style, style.box.width) : shown + cursor);
}

void TextFieldTTFWithCursor::stopBlinking() {
  unschedule(&TextFieldTTFWithCursor::updateCursor);
  cursorShown_ = false;
  showText(getString());
}

}  // namespace tolvar
