#pragma once

#include <string>
#include <vector>

#include "engine/scene/action.h"

namespace engine {

class SpriteFrame;

/// Shows frames on a `Sprite`, each for `delay` seconds, and keeps the last. A null frame draws nothing.
class Animate : public TimedAction {
 public:
  Animate(const std::vector<SpriteFrame*>& frames, float delay);
  ~Animate() override;

  static Animate* create(const std::vector<SpriteFrame*>& frames, float delay);
  static Animate* createWithFrameNames(const std::vector<std::string>& names, float delay);
  static Animate* createWithFiles(const std::vector<std::string>& fileNames, float delay);
  Action* copy() const override;

 private:
  void apply(Node& target, float progress) override;

  std::vector<Retained<SpriteFrame>> frames_;
  float delay_;
};

}  // namespace engine
