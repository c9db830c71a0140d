#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "fight/fight_listeners.h"

namespace tolvar {

class FightLayer;
class FightState;

/// What the field shows before the fighting: each side's banner and taunt, and the camera's pan between them.
class FightOpening {
 public:
  FightOpening(FightLayer* field, FightState* fight);

  void showStage(FightDefianceStage stage);

 private:
  void centreBanner(const char* frame, float scale);
  void popBanner(const char* frame, float fromScale);
  void taunt(FightUnit* hero, const std::string& words, engine::Point bubbleOffset, engine::Point wordOffset);
  void endTaunt(FightUnit* hero);
  std::string tauntText(const char* scriptedKey, const char* keyStem) const;

  FightLayer* field_;
  FightState* fight_;
  engine::Sprite* banner_;
  engine::Label* word_;
};

}  // namespace tolvar
