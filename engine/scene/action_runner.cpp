#include "engine/scene/action_runner.h"

#include "engine/scene/action.h"
#include "engine/scene/node.h"

namespace engine {

ActionRunner& ActionRunner::shared() {
  static auto* const instance = new ActionRunner;
  return *instance;
}

void ActionRunner::add(Node& node, Action* action) {
  node.actions_.push_back({action, pass_});
  if (node.actionSlot_ != Node::kNoSlot) return;
  node.actionSlot_ = nodes_.size();
  nodes_.push_back(&node);
}

void ActionRunner::forget(Node& node) {
  if (node.actionSlot_ != Node::kNoSlot) nodes_[std::exchange(node.actionSlot_, Node::kNoSlot)] = nullptr;
}

// Call-backs may start and stop anything, so the loops go by index and leave holes that are closed afterwards.
void ActionRunner::step(float seconds) {
  ++pass_;
  for (std::size_t i = 0, count = nodes_.size(); i < count; ++i) {
    if (nodes_[i] && !nodes_[i]->paused_) stepNode(*nodes_[i], seconds);
  }
  std::erase(nodes_, nullptr);
  for (std::size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->actionSlot_ = i;
}

void ActionRunner::stepNode(Node& node, float seconds) {
  const Retained<Node> alive = &node;
  for (std::size_t i = 0; i < node.actions_.size() && !node.paused_; ++i) {
    // A stopped action lives until the end of the frame.
    Action* action = node.actions_[i].action;
    if (action && action->getTarget() == &node && node.actions_[i].startPass != pass_) action->advance(seconds);
  }
  std::erase_if(node.actions_, [&](const auto& entry) { return !entry.action || entry.action->getTarget() != &node; });
  if (node.actions_.empty()) forget(node);
}

}  // namespace engine
