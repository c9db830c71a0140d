#pragma once

#include <functional>

#include "engine/widgets/font_label.h"

namespace engine {

class TextField;

/// Sees a field's edits first. Answering true means "handled": the field does nothing more.
class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  virtual bool onTextFieldAttach(TextField*) { return false; }
  virtual bool onTextFieldDetach(TextField*) { return false; }
  /// Enter arrives on its own as "\n"; unless handled, it detaches the field.
  virtual bool onTextFieldInsertText(TextField*, const std::string& /*text*/) { return false; }
  /// `deleted` is the last whole character. An empty field does not ask.
  virtual bool onTextFieldDeleteBackward(TextField*, const std::string& /*deleted*/) { return false; }
};

/// A label that takes typed text while attached to the keyboard, and shows a grey placeholder while empty.
class TextField : public FontLabel {
 public:
  explicit TextField(const std::string& placeholder = {}, TextStyle style = {});
  ~TextField() override;
  static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize, Size box = {},
                           HAlign align = HAlign::Left);

  /// The one field that has the keyboard, or null.
  static TextField* attached();
  /// Takes the keyboard from any other field. False when a delegate refuses.
  virtual bool attachWithIME();
  /// False when not attached or when the delegate refuses. Leaving the scene always detaches.
  virtual bool detachWithIME();
  bool isAttached() const { return attached() == this; }

  void insertText(const std::string& text);
  void deleteBackward();
  /// Called for the Tab key while this field has the keyboard.
  void setTabHandler(std::function<void()> handler) { tabHandler_ = std::move(handler); }

  void setString(const std::string& text) override;
  const std::string& getString() const override { return input_; }
  int getCharCount() const;
  void setPlaceHolder(const std::string& placeholder);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setPlaceHolderColor(Color3 color) { placeholderColor_ = color; }
  /// Not retained.
  void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
  TextFieldDelegate* getDelegate() const { return delegate_; }

  void onExit() override;
  void draw(Renderer& renderer) override;

 private:
  std::string input_;
  std::string placeholder_;
  Color3 placeholderColor_{127, 127, 127};
  TextFieldDelegate* delegate_ = nullptr;
  std::function<void()> tabHandler_;
};

}  // namespace engine
