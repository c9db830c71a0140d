#include "engine/input/input.h"

#include <functional>
#include <mutex>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/widgets/text_field.h"

namespace engine::input {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> events;
};

Queue& queue() {
  static auto* const instance = new Queue;
  return *instance;
}

void post(std::function<void()> event) {
  const std::lock_guard lock(queue().mutex);
  queue().events.push_back(std::move(event));
}

}  // namespace

void postTouch(TouchPhase phase, Point location, int finger) {
  post([=] { TouchDispatcher::shared().dispatch(phase, {Touch{finger, location}}); });
}

void postTap(Point location) {
  postTouch(TouchPhase::Began, location);
  postTouch(TouchPhase::Ended, location);
}

void postWheel(Point location, float notches) {
  post([=] { TouchDispatcher::shared().dispatchWheel(location, notches); });
}

void postText(std::string text) {
  post([text = std::move(text)] {
    if (TextField* field = TextField::attached()) field->insertText(text);
  });
}

void postDeleteBackward() {
  post([] {
    if (TextField* field = TextField::attached()) field->deleteBackward();
  });
}

void postBackKey() { post(Layer::dispatchBackKey); }

void dispatchPosted() {
  std::unique_lock lock(queue().mutex);
  const auto events = std::exchange(queue().events, {});
  lock.unlock();
  for (const auto& event : events) event();
}

}  // namespace engine::input
