#pragma once

#include <string>

#include "ui/layout/ui_config.h"
#include "ui/widgets/blocking_layer.h"

namespace tolvar {

/// Any other value gives a dialog without buttons.
enum class ConfirmDialogType { OneButton, ConfirmAndCancel };

/// The general modal question or notice: a title, a text or a picture, and its buttons. The callbacks get the pressed
/// button, and must remove the dialog; only a Cancel without a callback does that itself.
class ConfirmDialog : public BlockingLayer {
 public:
  ConfirmDialog(ConfirmDialogType type, const std::string& title, engine::MenuCallback confirm,
                engine::MenuCallback cancel);

  static ConfirmDialog* create(ConfirmDialogType type, const std::string& text, engine::MenuCallback confirm,
                               engine::HAlign alignment = engine::HAlign::Left, const std::string& title = {});
  /// The picture's lower-left corner goes to `point`.
  static ConfirmDialog* create(ConfirmDialogType type, engine::Node* picture, engine::Point point,
                               engine::MenuCallback confirm, const std::string& title);
  static ConfirmDialog* create(ConfirmDialogType type, const std::string& text, engine::MenuCallback confirm,
                               engine::MenuCallback cancel);

  void cancelCallback();

 private:
  void addFrame(const std::string& title);
  void addButtons(ConfirmDialogType type, engine::MenuCallback confirm, engine::MenuCallback cancel);

  UIConfig layout_;
};

}  // namespace tolvar
