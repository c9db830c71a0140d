/*
 * Keeps one bare pointer and no reference, so it must be cleared before the node dies.
 */
#include "engine/scene/typing_focus.h"

namespace engine::typing {
namespace {

Node* focused = nullptr;

}  // namespace

void setFocus(Node* node) { focused = node; }
Node* focus() { return focused; }

}  // namespace engine::typing
