#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {
class Scene;
}

namespace kvo {

/// Scene factories by name. A name that is not registered changes no scene.
class SceneManager {
 public:
  using Factory = std::function<engine::Scene*()>;

  /// The first registration of a name stays.
  void registerScene(const std::string& name, Factory factory) { factories_.try_emplace(name, std::move(factory)); }
  void registerLoadingScene(Factory factory) { registerScene("loading", std::move(factory)); }
  void registerTitleScene(Factory factory) { registerScene("title", std::move(factory)); }
  void registerLogoScene(Factory factory) { registerScene("logo", std::move(factory)); }

  void pushScene(const std::string& name) const;
  void replaceScene(const std::string& name) const;

  // Both also purge the engine's caches.
  void popScene() const;
  void popToRootScene() const;

 private:
  engine::Scene* makeScene(const std::string& name) const;

  std::map<std::string, Factory> factories_;
};

SceneManager& getSceneManager();

}  // namespace kvo
