/*
 * Edits a UTF-8 string while the field holds the typing focus, which all fields share. The text
 * typed is kept apart from the text shown, so that the placeholder can stand in for an empty
 * string without becoming input. Attaching, detaching and typed edits ask the delegate first;
 * setString does not, and is where accepted edits end.
 */
#include "engine/widgets/text_field.h"

#include "engine/scene/typing_focus.h"

namespace engine {
namespace {

// In UTF-8 every byte of a character after its first has the form 10xxxxxx: C3 A9 is one
// character, and only A9 matches.
bool continuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

TextField::TextField(const std::string& placeholder, TextStyle style)
    : FontLabel(placeholder, std::move(style)), placeholder_(placeholder) {}

TextField::~TextField() {
  // Clears the focus directly, or it would keep pointing at a destroyed field.
  if (isAttached()) typing::setFocus(nullptr);
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize, Size box,
                             HAlign align) {
  return make<TextField>(placeholder, TextStyle{fontName, fontSize, box, align});
}

// Only a text field sets the focus, so the node there is one.
TextField* TextField::attached() { return static_cast<TextField*>(typing::focus()); }

bool TextField::attachWithIME() {
  if (isAttached()) return true;
  if (delegate_ && delegate_->onTextFieldAttach(this)) return false;
  if (TextField* other = attached()) other->detachWithIME();
  // The other field's delegate may have refused to let go, and then this one does not attach.
  if (attached()) return false;
  typing::setFocus(this);
  return true;
}

bool TextField::detachWithIME() {
  if (!isAttached() || (delegate_ && delegate_->onTextFieldDetach(this))) return false;
  if (isAttached()) typing::setFocus(nullptr);
  return true;
}

void TextField::insertText(const std::string& text) {
  if (text == "\t") return tabHandler_ ? tabHandler_() : void();
  const std::size_t lineFeed = text.find('\n');
  // Only what precedes the first line feed is typed: "ab\ncd" adds "ab", then reports Enter and
  // leaves out "cd".
  const std::string typed = text.substr(0, lineFeed);
  if (!typed.empty() && !(delegate_ && delegate_->onTextFieldInsertText(this, typed))) setString(input_ + typed);
  if (lineFeed != std::string::npos && !(delegate_ && delegate_->onTextFieldInsertText(this, "\n"))) detachWithIME();
}

void TextField::deleteBackward() {
  if (input_.empty()) return;
  std::size_t last = input_.size() - 1;
  while (last > 0 && continuesCharacter(input_[last])) --last;
  if (!(delegate_ && delegate_->onTextFieldDeleteBackward(this, input_.substr(last))))
    setString(input_.substr(0, last));
}

void TextField::setString(const std::string& text) {
  input_ = text;
  showText(input_.empty() ? placeholder_ : input_);
}

int TextField::getCharCount() const { return static_cast<int>(decodeUtf8(input_).size()); }

void TextField::setPlaceHolder(const std::string& placeholder) {
  placeholder_ = placeholder;
  if (input_.empty()) showText(placeholder_);
}

void TextField::onExit() {
  if (isAttached()) detachWithIME();
  // The delegate may have refused above, but a field that leaves the scene must not keep the
  // focus.
  if (isAttached()) typing::setFocus(nullptr);
  FontLabel::onExit();
}

void TextField::draw(Renderer& renderer) {
  const Color3 color = input_.empty() ? placeholderColor_ : getColor();
  drawText(renderer, {color.r, color.g, color.b, getOpacity()});
}

}  // namespace engine
