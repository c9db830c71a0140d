/*
 * Builds one animation from the frame names, showing each for `secondsEach`, and repeats it
 * without end on the sprite.
 */
#include "screens/common/kit/frame_loop.h"

#include "engine/actions/actions.h"

namespace tolvar {

engine::Action* loopFrames(engine::Node* sprite, const std::vector<std::string>& frames, float secondsEach) {
  if (!sprite) return nullptr;
  return sprite->runAction(engine::RepeatForever::create(engine::Animate::createWithFrameNames(frames, secondsEach)));
}

}  // namespace tolvar
