/*
 * Sets up a design-sized root that scales about its centre while its position means the
 * bottom-left corner.
 */
#include "engine/scene/scene.h"

namespace engine {

Scene::Scene() {
  setIgnoreAnchorForPosition(true);
  Node::setAnchorPoint({0.5F, 0.5F});
  Node::setContentSize(kDesignSize);
}

Scene* Scene::create(Node* content) {
  auto* scene = make<Scene>();
  scene->addChild(content);
  return scene;
}

}  // namespace engine
