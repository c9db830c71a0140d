#pragma once

#include "engine/scene/layer.h"

namespace tolvar {

/// A small notice about one attribute, which lets touches through. No screen opens it at present.
class HeroIncreaseTipLayer : public engine::Layer {
 public:
  enum Kind { kVitality, kIntelligence, kHealth, kLeadership, kSkillPoints };
  static HeroIncreaseTipLayer* create(int kind) { return engine::makeWithInit<HeroIncreaseTipLayer>(kind); }
  bool init(int kind);

  bool onTouchBegan(const engine::Touch&) override { return true; }
};

}  // namespace tolvar
