#pragma once

#include <initializer_list>
#include <vector>

#include "screens/entry/entry_screen.h"

namespace tolvar {

class CursorTextField;

/// The base of the forms for names and passwords: their inputs, the keyboard focus and the tips of the format checks.
class AccountForm : public EntryScreen {
 public:
  bool onTouchBegan(const engine::Touch& touch) override;
  /// The wheel must not be taken for a touch that moves the focus.
  bool onWheel(engine::Point, float) override { return true; }
  void onTouchEnded(const engine::Touch& touch) override;
  void menuBackCallback() { close(); }

  /// The rectangle at the node's position, with its content size.
  static engine::Rect getRect(const engine::Node* node) { return {node->getPosition(), node->getContentSize()}; }

 protected:
  /// When an input gets the keyboard. With `ByInput` the form is not modal.
  enum class Focus { OnTouch, OnTap, ByInput };

  struct Input {
    const char* background;  // its layout entry
    int backgroundTag;
    int tag;
    const char* placeholderKey;
    engine::Point position;
    bool masked = false;
    const char* font = "Thonburi";
  };

  /// `name` is that of the form's layout and of its language section.
  AccountForm(const std::string& name, Focus focus);

  /// The background, and the title label of a form that has one; a form without one has its title painted.
  void addFrame(const char* titleEntry = nullptr, const char* titleKey = nullptr);
  CursorTextField* addInput(const Input& input);
  static void fill(CursorTextField* input, const std::string& text);

  // Each shows the tip of the first rule that the text breaks, and then answers false.
  bool acceptName(const std::string& name);
  bool acceptEmail(const std::string& email);
  /// The tips' keys begin with `keyPrefix`.
  bool acceptPassword(const std::string& password, const std::string& section = kChecksSection,
                      const std::string& keyPrefix = {});

  const Layout layout_;

 private:
  static constexpr char kChecksSection[] = "BeforeGameModel3Object";

  struct Row {
    engine::Node* background;
    CursorTextField* input;
  };

  bool accept(int checkCode, const std::string& section, const std::string& keyPrefix,
              std::initializer_list<const char*> keys);
  void focusAt(engine::Point location);

  Focus focus_;
  std::vector<Row> rows_;
};

}  // namespace tolvar
