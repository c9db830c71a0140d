#include "skeleton/animation.h"

#include "engine/actions/composite_actions.h"
#include "engine/base/array.h"
#include "skeleton/bone_actions.h"
#include "skeleton/frame.h"
#include "skeleton/skin.h"

namespace tolvar {
namespace {

engine::Action* tweenTo(const Frame& frame, float seconds, const Skin* skin, bool flipped) {
  engine::SpriteFrame* picture = skin ? skin->spriteFrameByImageId(frame.getImageId()) : nullptr;
  return engine::Spawn::create(engine::RotateTo::create(seconds, flipped ? -frame.getRotation() : frame.getRotation()),
                               ChangePosition::create(seconds, frame.getPosition(), flipped),
                               engine::ScaleTo::create(seconds, frame.getScaleX(), frame.getScaleY()),
                               engine::Sequence::create(engine::Delay::create(seconds), ChangeSprite::create(picture)));
}

}  // namespace

Animation* Animation::create(const std::string& name, const std::string& skeletonName, float frequency,
                             engine::Dictionary* framesByBone) {
  if (!framesByBone) return nullptr;
  auto* animation = engine::make<Animation>();
  animation->name_ = name;
  animation->skeletonName_ = skeletonName;
  if (frequency > 0) animation->frequency_ = frequency;
  animation->framesByBone_ = framesByBone;
  return animation;
}

engine::Action* Animation::getActionOfBone(const std::string& boneName, const Skin* skin, bool loop,
                                           bool flipped) const {
  const auto* list = framesByBone_->get<engine::Array>(boneName);
  const auto frames = list ? list->all<Frame>() : std::vector<Frame*>{};
  if (frames.empty()) return nullptr;

  // Only the first frame sets the anchor and the z-order, and its number adds no delay.
  const Frame& first = *frames.front();
  engine::Point anchor = first.getAnchorPoint();
  if (flipped) anchor.x = 1 - anchor.x;
  std::vector<engine::Action*> steps{ChangeAnchorPoint::create(anchor), ChangeZOrder::create(first.getZOrder()),
                                     tweenTo(first, 0, skin, flipped)};
  for (std::size_t i = 1; i < frames.size(); ++i) {
    const float frameCount = static_cast<float>(frames[i]->getNo()) - static_cast<float>(frames[i - 1]->getNo());
    steps.push_back(tweenTo(*frames[i], frameCount / frequency_, skin, flipped));
  }
  engine::Action* pass = engine::Sequence::create(steps);
  return loop ? engine::RepeatForever::create(pass) : pass;
}

}  // namespace tolvar
