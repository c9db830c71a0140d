#pragma once

#include <string>

#include "ui/widgets/blocking_layer.h"

namespace tolvar {

enum class CustomDialogVariant { OkOnly = 1, OkAndCancel };

/// A modal message with OK and perhaps Cancel. It never removes itself: the callbacks do, and they get their own TARGET
/// as the argument. The target is retained until the dialog is cleaned up.
class CustomDialog : public BlockingLayer {
 public:
  CustomDialog(Node* extraNode, const std::string& message, engine::MenuCallback ok, engine::MenuCallback cancel,
               CustomDialogVariant variant);

  /// `extraNode` may be null; it keeps its own position.
  static CustomDialog* create(Node* extraNode, const std::string& message, engine::MenuCallback ok,
                              engine::MenuCallback cancel, CustomDialogVariant variant);
  /// The same dialog: the captions come from the language table, and only `_createDialogPlus` shows the frames.
  static CustomDialog* create(Node* extraNode, const std::string& message, const std::string& okFrame,
                              const std::string& cancelFrame, const std::string& okCaption,
                              const std::string& cancelCaption, engine::MenuCallback ok, engine::MenuCallback cancel,
                              CustomDialogVariant variant);

  /// Replaces the captioned buttons by ones that show the two frames given at creation.
  void _createDialogPlus();
  /// Lets the dialog's frame carry a title ribbon under `title`, which stands over the frame's top edge.
  void showRibbonUnder(const engine::Node& title);

  void menuupdateMenuItemCallback() { ok_(ok_.target()); }
  void menubackMenuItemCallback() { cancel_(cancel_.target()); }
  void cleanup() override;

 private:
  void setButtons(engine::MenuItem* ok, engine::MenuItem* cancel);

  engine::MenuCallback ok_;
  engine::MenuCallback cancel_;
  engine::Retained<Object> target_;
  CustomDialogVariant variant_;
  std::string okFrame_;
  std::string cancelFrame_;
};

}  // namespace tolvar
