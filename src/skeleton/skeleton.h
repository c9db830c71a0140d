#pragma once

#include <string>

#include "engine/base/dictionary.h"
#include "engine/scene/node.h"

namespace engine {
class Sprite;
}

namespace tolvar {

class Animation;
class Skin;

/// A tree of bone sprites with its feet at the origin, facing right unless flipped.
class Skeleton : public engine::Node {
 public:
  /// `boneDictionary` holds each bone's sprite under its name, parents first; without it the answer is null.
  static Skeleton* create(const std::string& name, engine::Dictionary* boneDictionary);

  /// The node's own name is the skeleton's too, until a screen gives it another.
  const std::string& getName() const { return skeletonName_; }
  engine::Sprite* getBone(const std::string& name) const;

  /// Ignores a null skin and one made for another skeleton.
  void setSkin(Skin* skin);
  Skin* getSkin() const { return skin_; }

  /// Ignores a null animation and one of another skeleton. It does not stop the running one: call `stopAnimation`.
  void runAnimation(const Animation* animation, bool loop);
  /// Takes the animation's first pose at once, for a skeleton that is drawn before its actions have run.
  void pose(const Animation* animation);
  void stopAnimation();
  bool isRunningAnimation() const;

  /// Mirrors the pictures now, and the poses from the next `runAnimation`.
  void flip(bool flipped);
  bool isFlipped() const { return flipped_; }

 private:
  std::string skeletonName_;
  engine::Retained<engine::Dictionary> bones_;
  engine::Retained<Skin> skin_;
  bool flipped_ = false;
};

}  // namespace tolvar
