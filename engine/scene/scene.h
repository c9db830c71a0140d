#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The window-sized root of a tree that the director can run.
class Scene : public Node {
 public:
  Scene();
  /// With `content` as its one child, when given.
  static Scene* create(Node* content = nullptr);
};

}  // namespace engine
