#pragma once

#include <memory>

#include "engine/scene/scene.h"
#include "ui/layout/xml_config_cache.h"

namespace tolvar {

class FightParams;
class FightState;

/// Owns a fight and shows its field and its display. The fight runs only while this is the running scene.
class BaseFightScene : public engine::Scene {
 public:
  ~BaseFightScene() override;

  FightState* getFightState() const { return fight_.get(); }
  void onEnter() override;
  void onExit() override;

 protected:
  /// False for a null fight, or when a layer cannot be made.
  bool initWithFight(FightState* fight);

 private:
  engine::Retained<FightState> fight_;
  /// The skeleton files of this fight stay parsed when another fight ends before it.
  std::unique_ptr<XmlConfigCache::Hold> documents_ = std::make_unique<XmlConfigCache::Hold>();
};

/// Every fight but the scripted one.
class FightScene : public BaseFightScene {
 public:
  /// Null without the parameters or either hero.
  static FightScene* create(FightParams* params);
  /// The test fight of "temp/fight_config.ini", which needs no server. Its Restart button reads the tables again.
  static FightScene* create();
  ~FightScene() override;

 private:
  static void menuCallback();
};

/// A new player's scripted first fight.
class DemoFightScene : public BaseFightScene {
 public:
  /// Null without the parameters or either hero.
  static DemoFightScene* create(FightParams* params);
};

}  // namespace tolvar
