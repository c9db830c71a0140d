/*
 * Ties the gate to the director's frame and loop hooks.
 */
#include "engine/scene/director.h"
#include "net/gate.h"

namespace tolvar {

void installGate() {
  engine::Director& director = engine::Director::shared();
  director.setFrameHooks({
      .frameStart = [] { Gate::shared().beginFrame(); },
      .frameEnd = [] { Gate::shared().endFrame(); },
      .loopStopped = [] { Gate::shared().setLoopRunning(false); },
      .loopStarted = [] { Gate::shared().setLoopRunning(true); },
  });
  // Covers a loop that was already running before the hooks were set.
  Gate::shared().setLoopRunning(director.isAnimating());
}

}  // namespace tolvar
