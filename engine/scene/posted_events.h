#pragma once

#include <functional>

/// Work handed to the frame thread from any thread, run in order at the start of the next frame. The input queue
/// posts here, so that the director need not know what input is.
namespace engine::posted {

void post(std::function<void()> event);
/// The director's first step of a frame.
void runAll();

}  // namespace engine::posted
