#pragma once

#include "screens/common/kit/screen.h"

namespace tolvar {

/// Offers one more challenge of the tower when none is left. Its handlers get the dialog and decide when it goes.
class AddChallengeChanceDialog : public Screen {
 public:
  using Handler = engine::Callback<engine::Node*>;

  AddChallengeChanceDialog(Handler cancel, Handler confirm);
  static AddChallengeChanceDialog* create(Handler cancel, Handler confirm) {
    return engine::make<AddChallengeChanceDialog>(std::move(cancel), std::move(confirm));
  }
};

}  // namespace tolvar
