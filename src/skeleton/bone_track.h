#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/action.h"

namespace engine {
class SpriteFrame;
}

namespace tolvar {

class Frame;
class Skin;

/// One bone's key frames, ready to play: read once and shared by every fighter that plays the movement.
struct BoneTrack {
  struct Key {
    engine::Point position;
    engine::Point anchor;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    int zOrder = 0;
    /// Into `imageIds`.
    std::size_t image = 0;
    /// From the key before; 0 for the first.
    float seconds = 0;
  };

  BoneTrack(const std::vector<Frame*>& frames, float frequency);

  std::vector<Key> keys;
  /// Each picture slot once, since a bone shows few.
  std::vector<std::string> imageIds;
  double passSeconds = 0;
};

/// Plays a bone's track by stepping through its keys as a sequence of tweens would, one per key, each reading its start
/// from the bone when it begins: the pose at every moment is that of the tweens, without an action for each of them.
/// The first key sets the anchor and the z-order too, at once; each later one turns the shorter way, moves (mirrored
/// within the parent's picture when flipped), scales, and shows its picture when the tween reaches it.
class PlayBoneTrack : public engine::Action {
 public:
  /// The skin's pictures are taken now, as they are.
  PlayBoneTrack(std::shared_ptr<const BoneTrack> track, const Skin* skin, bool loop, bool flipped);
  static PlayBoneTrack* create(std::shared_ptr<const BoneTrack> track, const Skin* skin, bool loop, bool flipped);

  engine::Action* copy() const override;
  double getDuration() const override;

 private:
  PlayBoneTrack(const PlayBoneTrack& other);

  void onStart(engine::Node& target) override;
  double step(engine::Node& target, double seconds) override;
  double stepPass(engine::Node& target, double seconds);
  void startKey(engine::Node& target, const BoneTrack::Key& key);
  double stepKey(engine::Node& target, const BoneTrack::Key& key, double seconds);

  std::shared_ptr<const BoneTrack> track_;
  std::vector<engine::Retained<engine::SpriteFrame>> pictures_;
  bool loop_;
  bool flipped_;

  bool passStarted_ = false;
  std::size_t key_ = 0;
  bool keyStarted_ = false;
  double elapsed_ = 0;
  float startRotation_ = 0;
  float turn_ = 0;
  engine::Point startPosition_;
  engine::Point endPosition_;
  engine::Point startScale_;
};

}  // namespace tolvar
