#include "platform/scene_manager.h"

#include "engine/scene/director.h"

namespace kvo {

using engine::Director;

void SceneManager::pushScene(const std::string& name) const {
  if (engine::Scene* scene = makeScene(name)) Director::shared().pushScene(scene);
}

void SceneManager::replaceScene(const std::string& name) const {
  if (engine::Scene* scene = makeScene(name)) Director::shared().replaceScene(scene);
}

void SceneManager::popScene() const {
  Director::shared().popScene();
  Director::shared().purgeCaches();
}

void SceneManager::popToRootScene() const {
  Director::shared().popToRootScene();
  Director::shared().purgeCaches();
}

engine::Scene* SceneManager::makeScene(const std::string& name) const {
  const auto found = factories_.find(name);
  return found == factories_.end() ? nullptr : found->second();
}

SceneManager& getSceneManager() {
  static SceneManager manager;
  return manager;
}

}  // namespace kvo
