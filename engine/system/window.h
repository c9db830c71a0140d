#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

struct WindowOptions {
  std::string title;
  PixelSize size{1200, 720};
  bool fullscreen = false;
  bool headless = false;  ///< draws off screen and plays no sound
  bool mute = false;
};

/// What the host must act on. Input goes to the input queue and a new size to the director by themselves.
enum class WindowEvent { Quit, Minimized, Restored, ContextLost };

/// The one window. All calls come from the thread that drives the frames.
namespace window {

/// False, with the reason in `error`, when there is no display or renderer.
bool open(const WindowOptions& options, std::string* error = nullptr);
void close();
bool isOpen();
bool isHeadless();
void resize(PixelSize size);

/// Call before each frame, and while minimised. Also shows the message boxes that wait.
std::vector<WindowEvent> pumpEvents();

/// Shows a box and waits. Answers the index of the button pressed; -1 when it was closed or there is no display.
int ask(const std::string& title, const std::string& text, const std::vector<std::string>& buttons);

/// Queues a left press and release at a pixel of the window as the system would send them, for the next pumpEvents().
/// Lets a test drive the whole road from the window to a widget.
void queueClick(int x, int y);
/// Queues a key's press in the same way: a letter by its lower-case character, Backspace as '\b'.
void queueKey(char key, bool control = false);

}  // namespace window
}  // namespace engine
