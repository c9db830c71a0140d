// A button of the update's dialogs leaves a mark on its dialog, which the owner acts on in its next frame.
#pragma once

#include <string>

#include "engine/base/boxed.h"
#include "ui/dialogs/confirm_dialog.h"

namespace tolvar {

inline constexpr char kMarkIdle[] = "normal";
inline constexpr char kMarkUpdate[] = "update";
inline constexpr char kMarkNoWifi[] = "noWIFI";
inline constexpr char kMarkUpdateResources[] = "updateResources";

/// Marks the dialog that holds the button, and hides it if asked to.
inline void markDialogOf(engine::Object* button, const char* mark, bool hide) {
  auto* node = static_cast<engine::Node*>(button);
  while (node && !dynamic_cast<ConfirmDialog*>(node)) node = node->getParent();
  if (!node) return;
  node->setUserObject(engine::Text::create(mark));
  node->setVisible(!hide);
}

/// The dialog's mark, which goes back to idle. The dialog may be null.
inline std::string takeMark(engine::Node* dialog) {
  if (!dialog) return kMarkIdle;
  const auto* mark = dynamic_cast<engine::Text*>(dialog->getUserObject());
  std::string text = mark ? mark->getValue() : kMarkIdle;
  if (text != kMarkIdle) dialog->setUserObject(engine::Text::create(kMarkIdle));
  return text;
}

}  // namespace tolvar
