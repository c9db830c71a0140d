#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/widgets/tile_map.h"
#include "ui/layout/xml_config_cache.h"

namespace tolvar {

class CommonBarNode;
class FightParams;

/// The way into every fight: reads the skeletons of both sides, a file a frame, builds the fight's scene, and gives way
/// to it once the pictures of its first frames are on the device.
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
  enum Step { kBegin, kOwnHero, kEnemyHero, kSoldiers, kBuildScene, kOpenFight };

  void updatePercentage(unsigned percent);
  void readyTheField();
  /// Whether the field's pictures are decoded, so that the fight's first frame can show them.
  bool isFieldReady() const;
  /// The skeletons of the soldiers on both sides, each once.
  std::vector<std::string> soldierSkeletons() const;
  void readSoldiers();
  void buildScene();
  void readyFirstFrame();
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
  /// The fight's map, made early so that its pictures are decoded, and uploaded when frames are drawn, while this
  /// screen shows.
  engine::Retained<engine::TileMap> field_;
  std::vector<std::string> soldiers_;
  std::size_t soldiersRead_ = 0;
  /// Built by a frame of its own, so that the frame which shows it has only itself to draw.
  engine::Retained<engine::Scene> scene_;
  /// When the loading began to wait for the pictures, in microseconds.
  std::optional<std::int64_t> waitingSince_;
  std::uint64_t uploadRoundsAtWait_ = 0;
  int framesWaited_ = 0;
};

}  // namespace tolvar
