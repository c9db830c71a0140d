/*
 * Picks the frame to show from the progress of a timed action. The three create paths meet in one
 * constructor, which retains the frames for as long as the action lives.
 */
#include "engine/actions/animate.h"

#include <algorithm>

#include "engine/widgets/sprite.h"

namespace engine {

// The run lasts one delay per frame: 4 frames at 0.1 take 0.4 seconds.
Animate::Animate(const std::vector<SpriteFrame*>& frames, float delay)
    : TimedAction(delay * static_cast<float>(frames.size())), frames_(frames.begin(), frames.end()), delay_(delay) {}

Animate::~Animate() = default;

Animate* Animate::create(const std::vector<SpriteFrame*>& frames, float delay) { return make<Animate>(frames, delay); }

Animate* Animate::createWithFrameNames(const std::vector<std::string>& names, float delay) {
  std::vector<SpriteFrame*> frames;
  for (const std::string& name : names) frames.push_back(SpriteFrameCache::shared().require(name));
  return create(frames, delay);
}

Animate* Animate::createWithFiles(const std::vector<std::string>& fileNames, float delay) {
  std::vector<SpriteFrame*> frames;
  for (const std::string& name : fileNames) frames.push_back(SpriteFrame::createWithFile(name));
  return create(frames, delay);
}

Action* Animate::copy() const { return create({frames_.begin(), frames_.end()}, delay_); }

void Animate::apply(Node& target, float progress) {
  auto* sprite = dynamic_cast<Sprite*>(&target);
  if (!sprite || frames_.empty()) return;
  // With 4 frames, progress 0.5 gives index 2. Progress 1 gives 4, one past the end, so the next
  // line clamps it to 3.
  const auto index = static_cast<std::size_t>(progress * static_cast<float>(frames_.size()));
  sprite->setFrame(frames_[std::min(index, frames_.size() - 1)]);
}

}  // namespace engine
