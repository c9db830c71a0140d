/*
 * Turns the frame lists of a movement into one track per bone at creation, from which actions are
 * later made by bone name.
 */
#include "skeleton/animation.h"

#include "engine/base/array.h"
#include "skeleton/bone_track.h"
#include "skeleton/frame.h"

namespace tolvar {

Animation* Animation::create(const std::string& name, const std::string& skeletonName, float frequency,
                             engine::Dictionary* framesByBone) {
  if (!framesByBone) return nullptr;
  auto* animation = engine::make<Animation>();
  animation->name_ = name;
  animation->skeletonName_ = skeletonName;
  // Must be settled before the loop below, since each track is built with it; a frequency of 0
  // leaves 24.
  if (frequency > 0) animation->frequency_ = frequency;
  animation->framesByBone_ = framesByBone;
  auto tracks = std::make_shared<Tracks>();
  for (const auto& [bone, list] : framesByBone->entries<engine::Array, std::string>()) {
    const auto frames = list ? list->all<Frame>() : std::vector<Frame*>{};
    // A bone with a null or empty list gets no track, so getActionOfBone answers null for it.
    if (!frames.empty()) (*tracks)[bone] = std::make_shared<const BoneTrack>(frames, animation->frequency_);
  }
  animation->tracks_ = std::move(tracks);
  return animation;
}

Animation* Animation::clone() const {
  auto* animation = engine::make<Animation>();
  animation->name_ = name_;
  animation->skeletonName_ = skeletonName_;
  animation->frequency_ = frequency_;
  animation->framesByBone_ = framesByBone_;
  // Copies only the pointer; the map and its tracks are const, so neither animation can change the
  // other's.
  animation->tracks_ = tracks_;
  return animation;
}

engine::Action* Animation::getActionOfBone(const std::string& boneName, const Skin* skin, bool loop,
                                           bool flipped) const {
  if (!tracks_) return nullptr;
  const auto found = tracks_->find(boneName);
  if (found == tracks_->end()) return nullptr;
  return PlayBoneTrack::create(found->second, skin, loop, flipped);
}

}  // namespace tolvar
