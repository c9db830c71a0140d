/*
 * Wraps each input in a closure for the posted queue, so the scene sees it when the queue runs.
 * The closures keep copies of their arguments but look up the dispatcher or text field only at
 * that moment.
 */
#include "engine/input/input.h"

#include "engine/scene/layer.h"
#include "engine/scene/posted_events.h"
#include "engine/scene/touch_dispatcher.h"
#include "engine/widgets/text_field.h"

namespace engine::input {

using posted::post;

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
    // The field attached when this runs gets the text; with none attached, the text is dropped.
    if (TextField* field = TextField::attached()) field->insertText(text);
  });
}

void postDeleteBackward() {
  post([] {
    if (TextField* field = TextField::attached()) field->deleteBackward();
  });
}

void postBackKey() { post(Layer::dispatchBackKey); }

void dispatchPosted() { posted::runAll(); }

}  // namespace engine::input
