#pragma once

#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace tolvar {

/// The z of a screen that is opened over another one.
inline constexpr int kOverScreenZ = 11;

inline engine::Scene* runningScene() { return engine::Director::shared().getRunningScene(); }

}  // namespace tolvar
