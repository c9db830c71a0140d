#pragma once

#include "screens/common/kit/layout.h"

namespace tolvar {

class FightState;

/// The four orders to the whole army, each of which can be given once in two seconds, and the newcomer's hint at
/// Forward.
class CommandBar {
 public:
  CommandBar(const Layout& layout, engine::Node* display, engine::Menu* menu, FightState* fight);

  void blinkHint();

 private:
  engine::Node* hint_;
};

}  // namespace tolvar
