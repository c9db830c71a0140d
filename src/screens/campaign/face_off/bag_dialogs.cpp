/*
 * Builds modal warning dialogs from layout files, each with a cancel and a confirm button.
 * PackageFullDialog closes itself on either button, while the tower's dialogs share a base that
 * only passes the dialog to the handlers it was given.
 */
#include "screens/campaign/face_off/bag_dialogs.h"

#include <cstdint>

#include "ui/widgets/shade_layer.h"

namespace tolvar {
namespace {

enum Tag { kCancelTag = 0, kConfirmTag = 30 };
// The tower's dialogs are a shade lighter than the others.
constexpr std::uint8_t kTowerShadeOpacity = 127;

}  // namespace

PackageFullDialog::PackageFullDialog(engine::Callback<> confirmed) {
  const Layout layout("PackageFullDialogUIConfig.xml", "selectHeroLayer");
  addShade();
  Node* panel = layout.add(this, "sprBG");
  layout.add(panel, "sprBG2");
  layout.caption(panel, "pBMFontTitle", "packageFullDialogTitle");
  layout.caption(this, "pTtfContent", "packageFullDialogContent", {1});
  engine::Menu* menu = layout.menu(this, "pMenu", {2});
  // Holds its own copy of the callback, because the button is pressed long after the constructor's
  // argument is gone.
  const auto confirm = [this, confirmed] {
    confirmed();
    close();
  };
  layout.button(menu, "menuItem1", confirm, "pBMFontConfirm", "packageFullDailogConfirm", {.tag = kConfirmTag});
  layout.button(menu, "menuItem2", [this] { close(); }, "pBMFontCancel", "packageFullDailogCancel",
                {.tag = kCancelTag});
  makeModal();
}

TowerDialog::TowerDialog(const Layout& layout, std::initializer_list<const char*> frames,
                         std::initializer_list<const char*> pictures, Handler cancel, Handler confirm) {
  // The z of -1 keeps the shade behind the frames, text and buttons added after it.
  ShadeLayer* shade = addTo(this, ShadeLayer::create(), {-1});
  shade->setContentSize(engine::kDesignSize);
  shade->setOpacity(kTowerShadeOpacity);
  layout.addAll(this, frames);
  layout.caption(this, "lbContent", "content");
  layout.addAll(this, pictures);
  engine::Menu* menu = layout.menu(this, "menu");
  // Neither button closes the dialog here, so a handler that does not remove the node it receives
  // leaves the dialog on screen.
  engine::MenuItem* cancelButton = layout.button(menu, "itmCancel", [this, cancel] { cancel(this); });
  layout.add(cancelButton, "lbCancel");
  layout.add(layout.button(menu, "itmConfirm", [this, confirm] { confirm(this); }), "lbConfirm");
  makeModal();
}

SkyLevelPackageDialog::SkyLevelPackageDialog(Handler cancel, Handler confirm)
    : TowerDialog(Layout("SkyLevelPackageDialog.xml", "SkyLevelPackageDialog"), {"s9sDlgBg", "s9sContentBg"}, {},
                  std::move(cancel), std::move(confirm)) {
  // The layout is created again because the one passed to the base was a temporary, gone by the
  // time this body runs.
  Layout("SkyLevelPackageDialog.xml", "SkyLevelPackageDialog").caption(this, "lbTitle", "title");
}

}  // namespace tolvar
