#pragma once

#include <functional>

#include "ui/widgets/blocking_layer.h"

namespace tolvar {

/// Asks whether to leave the game. The opener switches its own back key off; Cancel switches it on again.
class GameOverLayer : public BlockingLayer {
 public:
  /// The owner is not retained. Without one, the dialog's parent counts as the owner.
  explicit GameOverLayer(engine::Layer* owner);
  static GameOverLayer* create(engine::Layer* owner = nullptr) { return engine::make<GameOverLayer>(owner); }

  /// Tells `update` whether an outside channel asked for an exit, and clears that request.
  static void setExitRequestSource(std::function<bool()> takeRequest);

  void menuGameOverButtonCallback();
  void menuCancelCallback();
  /// Ends the game on an outside request. The dialog does not schedule it.
  void update(float dt) override;

 private:
  engine::Layer* owner_;
};

}  // namespace tolvar
