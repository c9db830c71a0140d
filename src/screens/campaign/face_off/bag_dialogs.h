// The warnings that a fight's loot may find no room in the bag.
#pragma once

#include "screens/common/kit/screen.h"

namespace tolvar {

/// Either button removes it; confirming calls back first.
class PackageFullDialog : public Screen {
 public:
  explicit PackageFullDialog(engine::Callback<> confirmed);
  static PackageFullDialog* create(engine::Callback<> confirmed) {
    return engine::make<PackageFullDialog>(std::move(confirmed));
  }
};

/// A dialog of the tower: pictures, a text, and Cancel and Confirm. Its handlers get the dialog, and decide when it
/// goes.
class TowerDialog : public Screen {
 public:
  using Handler = engine::Callback<engine::Node*>;

 protected:
  /// `layout` has the text "content" and the buttons "itmCancel" and "itmConfirm" with the captions "lbCancel" and
  /// "lbConfirm". The two frames come before the text, the pictures after it.
  TowerDialog(const Layout& layout, std::initializer_list<const char*> frames,
              std::initializer_list<const char*> pictures, Handler cancel, Handler confirm);
};

/// The tower's warning that the bag is nearly full.
class SkyLevelPackageDialog : public TowerDialog {
 public:
  SkyLevelPackageDialog(Handler cancel, Handler confirm);
  static SkyLevelPackageDialog* create(Handler cancel, Handler confirm) {
    return engine::make<SkyLevelPackageDialog>(std::move(cancel), std::move(confirm));
  }
};

}  // namespace tolvar
