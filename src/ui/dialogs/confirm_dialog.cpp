/*
 * Assembles a modal dialog from the items of the "ConfirmDialog" layout. The constructor puts in
 * the shade, the frame with the title and the buttons; each `create` then adds its own content, a
 * text or a picture. The confirm callback is used as given, while an empty cancel callback is
 * replaced by the dialog's own.
 */
#include "ui/dialogs/confirm_dialog.h"

#include "data/language_mgr.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/shade_layer.h"

namespace tolvar {
namespace {

using engine::MenuCallback;

enum ZOrder { kShadeZ = -1, kContentZ = 1, kMenuZ = 3, kButtonZ = 4 };
// Tags let a callback tell the buttons apart; the single button of `OneButton` carries
// `kCancelTag`, though it runs the confirm callback.
enum Tag { kConfirmTag, kCancelTag };

}  // namespace

ConfirmDialog::ConfirmDialog(ConfirmDialogType type, const std::string& title, MenuCallback confirm,
                             MenuCallback cancel)
    : layout_(layoutPath("ConfirmDialog")) {
  setName("ConfirmDialog");
  // Oversized, so that it covers the window wherever the opener puts the dialog.
  auto* shade = ShadeLayer::create();
  shade->setContentSize(engine::kDesignSize);
  shade->setScale(2);
  shade->setPosition({-200, -200});
  addChild(shade, kShadeZ);
  addFrame(title);
  addButtons(type, std::move(confirm), cancel ? std::move(cancel) : MenuCallback{this, &ConfirmDialog::cancelCallback});
}

ConfirmDialog* ConfirmDialog::create(ConfirmDialogType type, const std::string& text, MenuCallback confirm,
                                     engine::HAlign alignment, const std::string& title) {
  auto* dialog = engine::make<ConfirmDialog>(type, title, std::move(confirm), nullptr);
  // Without this item in the layout the dialog is shown with no text.
  if (auto* label = dialog->layout_.createLabelByXml("pTtfContent", text)) {
    label->setHorizontalAlignment(alignment);
    dialog->addChild(label, kContentZ);
  }
  return dialog;
}

ConfirmDialog* ConfirmDialog::create(ConfirmDialogType type, Node* picture, engine::Point point, MenuCallback confirm,
                                     const std::string& title) {
  auto* dialog = engine::make<ConfirmDialog>(type, title, std::move(confirm), nullptr);
  // A null picture leaves just the title and the buttons.
  if (picture) {
    picture->setAnchorPoint({0, 0});
    picture->setPosition(point);
    dialog->addChild(picture);
  }
  return dialog;
}

ConfirmDialog* ConfirmDialog::create(ConfirmDialogType type, const std::string& text, MenuCallback confirm,
                                     MenuCallback cancel) {
  auto* dialog = engine::make<ConfirmDialog>(type, "", std::move(confirm), std::move(cancel));
  // Uses another layout item than the other text dialog, and no title.
  dialog->addChild(dialog->layout_.createLabelByXml("pTtfContent2", text), kContentZ);
  return dialog;
}

void ConfirmDialog::cancelCallback() {
  playButtonSound();
  // Must stay last, as the parent may hold the last reference to the dialog.
  removeFromParent();
}

void ConfirmDialog::addFrame(const std::string& title) {
  auto* frame = layout_.createScale9SpriteByXml("pBG");
  // The title hangs in the frame, so without a frame there is none.
  if (!frame) return;
  addChild(frame);
  frame->addChild(layout_.createScale9SpriteByXml("pBG2"));
  frame->addChild(layout_.createLabelByXml("pBMFontTitle", title));
}

void ConfirmDialog::addButtons(ConfirmDialogType type, MenuCallback confirm, MenuCallback cancel) {
  auto* menu = layout_.createMenuByXml("pMenu");
  // Without the menu there are no buttons at all, and so neither callback is bound.
  if (!menu) return;
  addChild(menu, kMenuZ);
  const auto addButton = [&](const char* item, const char* label, const char* key, MenuCallback& callback, Tag tag) {
    auto* button = createCaptionedButton(layout_, item, label, languageText("commonTips", key), callback);
    menu->addChild(button, kButtonZ, tag);
  };
  if (type == ConfirmDialogType::ConfirmAndCancel) {
    addButton("pComfirmMenuItem", "pBMFontConfirm", "confirm", confirm, kConfirmTag);
    addButton("pCancelMenuItem", "pBMFontCancel", "cancel", cancel, kCancelTag);
  } else if (type == ConfirmDialogType::OneButton) {
    // Takes Cancel's caption item, but shows the confirm text.
    addButton("pCancelMenuItem2", "pBMFontCancel", "confirm", confirm, kCancelTag);
  }
}

}  // namespace tolvar
