#pragma once

#include <string>
#include <vector>

#include "effects/special_effect_node.h"
#include "engine/base/dictionary.h"

namespace tolvar {

/// Makes the effects that the skill table names by six-digit ids. The sheets "plist/effects_0*" must be loaded.
class SpecialEffectManager {
 public:
  static SpecialEffectManager* sharedManager();

  SpecialEffectManager();
  virtual ~SpecialEffectManager() = default;

  /// A new autoreleased node; null for an id that stands for no effect, such as "" or "0".
  SpecialEffectNode* specialEffectNodeById(const std::string& id, int alpha) const;
  /// The families of the frames that the effect shows ("e_FF_..."); none for an id that stands for no effect.
  std::vector<int> familiesById(const std::string& id) const;

 private:
  static SpecialEffectManager* sm_sharedManager;

  engine::Dictionary builders_;
};

}  // namespace tolvar
