#pragma once

#include "screens/campaign/road/battle_dialog_layer.h"
#include "tests/support/driver.h"

namespace tolvar::test {

/// Taps through the story dialogue, if one is shown.
inline void tapThroughStory(Driver& driver) {
  while (driver.find<BattleDialogLayer>()) {
    driver.tapAt({400, 60});
    driver.runFor(0.25f);
  }
}

}  // namespace tolvar::test
