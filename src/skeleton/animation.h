#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/dictionary.h"

namespace engine {
class Action;
}

namespace tolvar {

class Skin;
struct BoneTrack;

/// The key frames of every bone for one movement of one skeleton.
class Animation : public engine::Object {
 public:
  static constexpr float kDefaultFrequency = 24;

  /// `framesByBone` holds an `engine::Array` of `Frame`s under each bone's name; without it the answer is null.
  /// A frequency of 0 or less stands for the default. The frames are read now.
  static Animation* create(const std::string& name, const std::string& skeletonName, float frequency,
                           engine::Dictionary* framesByBone);
  /// A new animation that shares these key frames, which nobody changes.
  Animation* clone() const;

  const std::string& getName() const { return name_; }
  const std::string& getSkeletonName() const { return skeletonName_; }
  /// Null when the bone has no frames. Without a skin the bone moves but shows nothing.
  engine::Action* getActionOfBone(const std::string& boneName, const Skin* skin, bool loop, bool flipped) const;

 private:
  using Tracks = std::unordered_map<std::string, std::shared_ptr<const BoneTrack>>;

  std::string name_;
  std::string skeletonName_;
  float frequency_ = kDefaultFrequency;
  engine::Retained<engine::Dictionary> framesByBone_;
  std::shared_ptr<const Tracks> tracks_;
};

}  // namespace tolvar
