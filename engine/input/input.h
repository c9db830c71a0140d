#pragma once

#include <string>

#include "engine/scene/touch.h"

/// The queue between the window (or a test) and the scene. Events are posted from any thread and
/// dispatched, in order, at the start of the next frame.
namespace engine::input {

/// `location` is in design points, y up.
void postTouch(TouchPhase phase, Point location, int finger = 0);
/// A begin and an end at one place.
void postTap(Point location);
void postWheel(Point location, float notches);
/// For the attached text field; Enter is "\n".
void postText(std::string text);
void postDeleteBackward();
void postBackKey();

/// Runs what was posted; the director does so at the start of each frame.
void dispatchPosted();

}  // namespace engine::input
