#pragma once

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

/// The way into every fight, a step a frame: readies the field's pictures as it enters, reads the skeletons of one side
/// and then of the other, and in its fourth frame builds the fight's scene, puts its pictures on the device and gives
/// way to it.
class FightLoadingLayer : public engine::Layer {
 public:
  /// Null without the parameters or the layout.
  static FightLoadingLayer* create(FightParams* params) { return engine::makeWithInit<FightLoadingLayer>(params); }
  /// The scene to push; it is bare when the layer cannot be made.
  /// Null, with an error tip, when a side has nobody who could fall: such a fight would never end.
  static engine::Scene* fightScene(FightParams* params);
  static engine::Scene* demoFightScene();

  bool init(FightParams* params);
  /// The pictures that the fight's field and sheets take, asked for as the screen enters.
  std::vector<const engine::Texture*> picturesOfTheFight() const;
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

 private:
  enum Step { kBegin, kOwnHero, kEnemyHero, kOpenFight };

  void updatePercentage(unsigned percent);
  void readyTheField();
  void readyFirstFrame(engine::Scene& scene);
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
  /// The fight's map, made early so that the worker decodes its pictures while this screen shows.
  engine::Retained<engine::TileMap> field_;
  /// The picture files of the fight's sheets.
  std::vector<std::string> sheets_;
};

}  // namespace tolvar
