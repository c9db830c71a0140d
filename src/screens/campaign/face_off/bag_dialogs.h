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

/// The tower's warning. Its handlers get the dialog, and are the ones to remove it.
class SkyLevelPackageDialog : public Screen {
 public:
  using Handler = engine::Callback<engine::Node*>;

  SkyLevelPackageDialog(Handler cancel, Handler confirm);
  static SkyLevelPackageDialog* create(Handler cancel, Handler confirm) {
    return engine::make<SkyLevelPackageDialog>(std::move(cancel), std::move(confirm));
  }
};

}  // namespace tolvar
