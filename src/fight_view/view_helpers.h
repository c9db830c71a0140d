#pragma once

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace tolvar {

/// Runs an action in place of the node's running one of that tag.
inline void replaceAction(engine::Node* node, int tag, engine::Action* action) {
  node->stopActionByTag(tag);
  action->setTag(tag);
  node->runAction(action);
}

/// Drops whatever the node was doing and moves it there.
inline void glideTo(engine::Node* node, float seconds, engine::Point point) {
  node->stopAllActions();
  node->runAction(engine::MoveTo::create(seconds, point));
}

/// The tag of the action with which `showFor` hides a node.
constexpr int kHideAction = 102;

/// Shows or hides a node until further notice.
inline void setShown(engine::Node* node, bool shown) {
  node->stopActionByTag(kHideAction);
  node->setVisible(shown);
}

/// Shows a node now and hides it after a while.
inline void showFor(engine::Node* node, float seconds) {
  node->setVisible(true);
  replaceAction(node, kHideAction, engine::Sequence::create(engine::Delay::create(seconds), engine::Hide::create()));
}

/// Moves a node among its siblings, unless it already has that depth.
inline void setDepth(engine::Node* node, int z) {
  if (node->getZOrder() != z) node->setZOrder(z);
}

/// The actions, one after another, for ever.
template <class... Actions>
engine::Action* loopOf(Actions*... actions) {
  return engine::RepeatForever::create(engine::Sequence::create(actions...));
}

}  // namespace tolvar
