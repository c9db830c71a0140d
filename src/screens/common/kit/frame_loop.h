#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace tolvar {

/// Has a sprite loop frames for ever, and answers the running action; null for a null sprite.
engine::Action* loopFrames(engine::Node* sprite, const std::vector<std::string>& frames, float secondsEach);

}  // namespace tolvar
