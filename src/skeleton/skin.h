#pragma once

#include <map>
#include <string>

#include "engine/base/object.h"

namespace engine {
class SpriteFrame;
}

namespace tolvar {

/// The picture that each slot of a skeleton shows. Dressing changes it, so every view needs its own.
class Skin : public engine::Object {
 public:
  using Images = std::map<std::string, std::string>;

  Skin(std::string name, std::string skeletonName) : name_(std::move(name)), skeletonName_(std::move(skeletonName)) {}
  static Skin* create(const std::string& name, const std::string& skeletonName, const Images& idToImage);

  const std::string& getName() const { return name_; }
  const std::string& getSkeletonName() const { return skeletonName_; }
  /// Null for an empty slot.
  engine::SpriteFrame* spriteFrameByImageId(const std::string& id) const;
  /// An empty or unknown image name empties the slot. It shows from the next `Skeleton::runAnimation`.
  void setImage(const std::string& id, const std::string& imageName);

 private:
  std::string name_;
  std::string skeletonName_;
  std::map<std::string, engine::Retained<engine::SpriteFrame>> frames_;
};

}  // namespace tolvar
