#pragma once

#include <functional>
#include <string>

namespace engine {

/// From any thread; returns at once. The text is logged, and shown between frames if there is a display.
void showMessageBox(const std::string& title, const std::string& text);

/// Sends message boxes to `handler` instead; an empty one restores the window's.
void setMessageBoxHandler(std::function<void(const std::string& title, const std::string& text)> handler);

}  // namespace engine
