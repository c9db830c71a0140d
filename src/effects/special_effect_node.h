#pragma once

#include <vector>

#include "engine/base/array.h"
#include "engine/scene/node.h"

namespace tolvar {

/// A skill's visual effect: sprites around the node's position, each with an action of its own.
class SpecialEffectNode : public engine::Node {
 public:
  /// Null when an array is null or their lengths differ. A sprite without a z-order gets 0.
  static SpecialEffectNode* create(engine::Array* sprites, engine::Array* actions, const std::vector<int>& zOrders);
  virtual bool initWithParams(engine::Array* sprites, engine::Array* actions, const std::vector<int>& zOrders);

  /// Starts every track. `flip` mirrors the whole effect about the node's position.
  virtual void play(bool flip, bool loop);
  /// Freezes the tracks as they are; the node's own actions go on.
  virtual void stop();

 private:
  engine::Retained<engine::Array> sprites_;
  engine::Retained<engine::Array> actions_;
};

}  // namespace tolvar
