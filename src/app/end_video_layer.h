#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace tolvar {

/// Has the host play the second intro video, and goes on to the kept city once the video is over and the textures are
/// back.
class EndVideoLayer : public engine::Layer {
 public:
  static EndVideoLayer* create() { return engine::make<EndVideoLayer>(); }
  static engine::Scene* scene() { return engine::Scene::create(create()); }

  void onEnter() override;
  void update(float dt) override;
};

/// Notes in the pre-game model that an intro video has ended. For the host's thread.
void noteVideoFinished(int video);

}  // namespace tolvar
