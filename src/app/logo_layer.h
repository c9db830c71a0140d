#pragma once

#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace tolvar {

/// The first scene: the logo's frames on black, then the update.
class LogoLayer : public engine::ColorLayer {
 public:
  LogoLayer();
  ~LogoLayer() override;
  static LogoLayer* layer() { return engine::make<LogoLayer>(); }
  static engine::Scene* scene() { return engine::Scene::create(layer()); }

  engine::Action* actionAboutLogoAnimation();
  void actionCallbackAboutLogoAnimationFinished();

 private:
  std::vector<std::string> frameFiles_;
};

}  // namespace tolvar
