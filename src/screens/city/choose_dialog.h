#pragma once

#include "screens/common/kit/screen.h"

namespace tolvar {

class PlayerState;

/// Asks whether to fight the army at the gate or to win it over. It is laid out around its position.
class ChooseDialog : public Screen {
 public:
  static ChooseDialog* create(PlayerState* player, int npcState) {
    return engine::makeWithInit<ChooseDialog>(player, npcState);
  }
  bool init(PlayerState* player, int npcState);

 private:
  void menuCallback(engine::Object* sender);
};

}  // namespace tolvar
