/*
 * Passes message boxes to a handler, or keeps them until the window can show them. Without a
 * handler a box is logged at once and also waits for showWaitingMessageBoxes.
 */
#include "engine/system/message_box.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/sdl/context.h"
#include "engine/system/window.h"

namespace engine {
namespace {

struct Boxes {
  std::mutex mutex;
  std::vector<std::pair<std::string, std::string>> waiting;
  std::function<void(const std::string&, const std::string&)> handler;
};

Boxes& boxes() {
  static auto* const instance = new Boxes;
  return *instance;
}

}  // namespace

void showMessageBox(const std::string& title, const std::string& text) {
  std::unique_lock lock(boxes().mutex);
  const auto handler = boxes().handler;
  if (!handler) boxes().waiting.emplace_back(title, text);
  // The handler is called unlocked, so it may itself show a box or replace the handler without
  // deadlock.
  lock.unlock();
  if (handler) {
    handler(title, text);
  } else {
    logWarning("message", title + ": " + text);
  }
}

void setMessageBoxHandler(std::function<void(const std::string&, const std::string&)> handler) {
  const std::lock_guard lock(boxes().mutex);
  boxes().handler = std::move(handler);
}

void sdl::showWaitingMessageBoxes() {
  std::unique_lock lock(boxes().mutex);
  // Taking the whole list shows each box once; one added during the questions waits for the next
  // call.
  const auto waiting = std::exchange(boxes().waiting, {});
  lock.unlock();
  for (const auto& [title, text] : waiting) window::ask(title, text, {"OK"});
}

}  // namespace engine
