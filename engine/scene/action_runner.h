#pragma once

#include <vector>

#include "engine/base/object.h"

namespace engine {

class Action;
class Node;

/// Steps the nodes that have actions, in the order in which each got its first. An action started
/// during a step first runs in the next.
class ActionRunner {
 public:
  static ActionRunner& shared();
  void step(float seconds);

 private:
  friend class Node;
  void add(Node& node, Action* action);
  void forget(Node& node);
  void stepNode(Node& node, float seconds);

  std::vector<Node*> nodes_;
  unsigned pass_ = 0;
};

}  // namespace engine
