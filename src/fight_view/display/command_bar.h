#pragma once

#include <array>

#include "engine/widgets/progress_timer.h"
#include "screens/common/kit/layout.h"

namespace tolvar {

class FightState;

/// The four orders to the whole army, each of which can be given once in two seconds, and the newcomer's hint at
/// Forward.
class CommandBar {
 public:
  CommandBar(const Layout& layout, engine::Node* display, engine::Menu* menu, FightState* fight);

  /// The newcomer's hint at Forward, which the display adds after its other parts.
  void addHint(const Layout& layout, engine::Node* display);
  void blinkHint();

  void backwardCallback(engine::Object* button) { give(kBackward, button); }
  /// Also ends the newcomer's hint.
  void forwardCallback(engine::Object* button);
  void spreadCallback(engine::Object* button) { give(kSpread, button); }
  void standByCallback(engine::Object* button) { give(kStandBy, button); }
  /// The end of a sweep: the button under it can be pressed again.
  void toolbarItemCallback(engine::Node* sweep);

 private:
  enum Order { kBackward, kForward, kSpread, kStandBy, kOrderCount };

  /// Gives the order and rests its button.
  void give(Order order, engine::Object* button);

  FightState* fight_;
  engine::Menu* menu_;
  engine::Node* hint_ = nullptr;
  std::array<engine::ProgressTimer*, kOrderCount> sweeps_{};
};

}  // namespace tolvar
