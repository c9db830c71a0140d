#pragma once

#include "screens/campaign/face_off/bag_dialogs.h"

namespace tolvar {

/// Offers one more challenge of the tower when none is left.
class AddChallengeChanceDialog : public TowerDialog {
 public:
  AddChallengeChanceDialog(Handler cancel, Handler confirm);
  static AddChallengeChanceDialog* create(Handler cancel, Handler confirm) {
    return engine::make<AddChallengeChanceDialog>(std::move(cancel), std::move(confirm));
  }
};

}  // namespace tolvar
