#pragma once

#include <optional>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "ui/layout/xml_config_cache.h"

namespace tolvar {

class CommonBarNode;
class FightParams;

/// The way into every fight: reads both heroes' skeletons, a step a frame, and then gives way to the fight's scene.
class FightLoadingLayer : public engine::Layer {
 public:
  /// Null without the parameters or the layout.
  static FightLoadingLayer* create(FightParams* params) { return engine::makeWithInit<FightLoadingLayer>(params); }
  /// The scene to push; it is bare when the layer cannot be made.
  /// Null, with an error tip, when a side has nobody who could fall: such a fight would never end.
  static engine::Scene* fightScene(FightParams* params);
  static engine::Scene* demoFightScene();

  bool init(FightParams* params);
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

 private:
  enum Step { kBegin, kOwnHero, kEnemyHero, kOpenFight };

  void updatePercentage(unsigned percent);
  void openFight();

  engine::Retained<FightParams> params_;
  int step_ = kBegin;
  CommonBarNode* bar_ = nullptr;
  Node* marker_ = nullptr;
  /// Applied a frame late, when the bar shows its new length.
  std::optional<float> markerX_;
  std::vector<Node*> dots_;
  std::size_t dotsShown_ = 0;
  /// The fight that this one follows may end while it loads; what both use stays parsed.
  XmlConfigCache::Hold documents_;
};

}  // namespace tolvar
