#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace tolvar {

/// Walks the engine's texture records and re-creates one texture with each call.
class CustomVolatile : public engine::TextureRecord {
 public:
  void reload(bool restart);
  void reloadTexture(engine::TextureRecord& record);
  bool getIsFinish() const { return finished_; }
  /// The share of the records that the pass has left behind, from 0 to 1; 100 when there are none.
  float getPercent() const;

 private:
  /// One for each record, null for a record without a texture. Holding them keeps the position valid.
  std::vector<engine::Retained<engine::Texture>> textures_;
  std::size_t passed_ = 0;
  bool finished_ = false;
};

/// Covers the game with the busy indicator while the textures come back after the drawing context was lost.
class LoadingTempLayer : public engine::Layer {
 public:
  /// A snapshot, if given, lies under the indicator.
  explicit LoadingTempLayer(engine::Texture* snapshot);
  static LoadingTempLayer* create(engine::Texture* snapshot = nullptr) {
    return engine::make<LoadingTempLayer>(snapshot);
  }
  static engine::Scene* scene(engine::Texture* snapshot = nullptr) { return engine::Scene::create(create(snapshot)); }

  /// Starts the pass again, after a further loss.
  void restart();

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void update(float dt) override;

 private:
  std::unique_ptr<CustomVolatile> reloader_;
  bool entered_ = false;
};

}  // namespace tolvar
