#pragma once

#include "screens/common/tutorial/tutorial_step.h"

namespace engine {
class Node;
}

/// The hooks by which a screen takes part in the tutorial.
namespace tolvar::tutorial {

inline constexpr int kOverlayZ = 20000;

bool isRunning();
/// Whether the tutorial runs and this is its current step.
bool isAt(int step);

/// Adds a step's overlay, which makes that step current.
void show(int step, engine::Node* parent, int z = kOverlayZ);
/// Ends the oldest overlay that is running, in its next frame. Leave it out when that overlay is already gone: the flag
/// would end the new one.
void allowNext();

/// At step `from`: ends its overlay, shows `to`, and answers true.
bool advance(int from, int to, engine::Node* parent, int z = kOverlayZ);
/// The same without `allowNext`, for when the overlay of `from` went with its screen.
bool follow(int from, int to, engine::Node* parent, int z = kOverlayZ);

}  // namespace tolvar::tutorial
