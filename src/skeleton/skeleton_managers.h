#pragma once

#include <memory>
#include <string>

#include "skeleton/animation.h"
#include "skeleton/skeleton.h"
#include "skeleton/skin.h"

// The readers of "xml/skeleton/NAME.xml". They keep nothing: every call gives a new autoreleased object, or null, with
// a content warning, when the file is missing or holds no skeleton.

namespace tolvar {

/// The file that holds the skeleton of this name, as the managers and the parsed files' cache know it.
std::string skeletonFileOf(const std::string& skeletonName);

/// The one instance of a manager, from its first use until it is purged.
template <class Manager>
class SharedManager {
 public:
  static Manager* sharedManager() {
    if (!instance_) instance_ = std::make_unique<Manager>();
    return instance_.get();
  }
  static void purgeManager() { instance_.reset(); }

 private:
  static inline std::unique_ptr<Manager> instance_;
};

class SkeletonManager : public SharedManager<SkeletonManager> {
 public:
  Skeleton* skeletonWithName(const std::string& skeletonName) const;
};

class SkinManager : public SharedManager<SkinManager> {
 public:
  /// The file's first skin, whatever name it is given. The standard name is the skeleton's with "_default".
  Skin* skinWithName(const std::string& skinName, const std::string& skeletonName) const;
};

class AnimationManager : public SharedManager<AnimationManager> {
 public:
  /// Also null, silently, when the skeleton has no such animation.
  Animation* animationWithName(const std::string& animationName, const std::string& skeletonName) const;
  /// Parses the skeleton's file and reads every animation in it, so that a fighter's first movement does not pay for
  /// them in the middle of a fight. They stay read for as long as the file stays parsed.
  void readAhead(const std::string& skeletonName) const;
};

}  // namespace tolvar
