/*
 * Joins a dictionary of bone sprites into one node and plays animations on it bone by bone. The
 * skin and the flip state are remembered and reach the poses only when `runAnimation` or `pose`
 * asks for the actions, so both must be set before. Skins and animations are matched to the
 * skeleton by its name.
 */
#include "skeleton/skeleton.h"

#include <algorithm>

#include "engine/scene/action.h"
#include "engine/widgets/sprite.h"
#include "skeleton/animation.h"
#include "skeleton/skin.h"

namespace tolvar {

using engine::Sprite;

Skeleton* Skeleton::create(const std::string& name, engine::Dictionary* boneDictionary) {
  if (!boneDictionary) return nullptr;
  auto* skeleton = engine::make<Skeleton>();
  skeleton->skeletonName_ = name;
  skeleton->setName(name);
  skeleton->bones_ = boneDictionary;
  for (Sprite* bone : boneDictionary->all<Sprite>()) {
    // A bone with a parent already hangs in the tree; only the roots go under the skeleton itself.
    if (!bone->getParent()) skeleton->addChild(bone);
  }
  return skeleton;
}

Sprite* Skeleton::getBone(const std::string& name) const { return bones_->get<Sprite>(name); }

void Skeleton::setSkin(Skin* skin) {
  if (skin && skin->getSkeletonName() == skeletonName_) skin_ = skin;
}

// Parents start first, so that a child finds the picture in which it is mirrored.
void Skeleton::runAnimation(const Animation* animation, bool loop) {
  if (!animation || animation->getSkeletonName() != skeletonName_) return;
  for (const auto& [name, bone] : bones_->entries<Sprite, std::string>()) {
    if (engine::Action* action = animation->getActionOfBone(name, skin_, loop, flipped_)) bone->runAction(action);
  }
}

void Skeleton::pose(const Animation* animation) {
  if (!animation || animation->getSkeletonName() != skeletonName_) return;
  for (const auto& [name, bone] : bones_->entries<Sprite, std::string>()) {
    engine::Action* action = animation->getActionOfBone(name, skin_, false, flipped_);
    if (!action) continue;
    action->start(bone);
    // No time passes, yet a `PlayBoneTrack` takes its whole first key, as that key lasts 0
    // seconds.
    action->advance(0);
    action->stop();
  }
}

void Skeleton::stopAnimation() {
  for (Sprite* bone : bones_->all<Sprite>()) bone->stopAllActions();
}

bool Skeleton::isRunningAnimation() const {
  // One bone with any action is enough, also one that was not started here.
  return std::ranges::any_of(bones_->all<Sprite>(),
                             [](const Sprite* bone) { return bone->getRunningActionCount() > 0; });
}

void Skeleton::flip(bool flipped) {
  if (flipped == flipped_) return;
  flipped_ = flipped;
  for (Sprite* bone : bones_->all<Sprite>()) bone->setFlipX(flipped);
}

}  // namespace tolvar
