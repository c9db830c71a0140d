/*
 * Applies one immediate change to a node: its visibility, its position or its place under a
 * parent.
 */
#include "engine/actions/instant_actions.h"

#include "engine/scene/node.h"

namespace engine {

void Show::apply(Node& target) { target.setVisible(true); }
void Hide::apply(Node& target) { target.setVisible(false); }
void Place::apply(Node& target) { target.setPosition(position_); }
void RemoveSelf::apply(Node& target) { target.removeFromParent(); }

}  // namespace engine
