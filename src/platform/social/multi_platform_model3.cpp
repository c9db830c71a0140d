#include "platform/social/multi_platform_model3.h"

#include "platform/social/platforms_jni.h"

namespace tolvar {
namespace {

MultiPlatformModel3* instance = nullptr;

}  // namespace

MultiPlatformModel3* MultiPlatformModel3::sharedPlatformModel3() {
  if (!instance) instance = new MultiPlatformModel3;
  return instance;
}

void MultiPlatformModel3::purgeSharedPlatformModel3() {
  if (instance) std::exchange(instance, nullptr)->release();
}

void MultiPlatformModel3::loginPlatform(int platform, const engine::Callback<engine::Object*>& /*success*/,
                                        const engine::Callback<>& /*failure*/) {
  CPlatfromsJNI::loginPlatforms(platform, this);
}

}  // namespace tolvar
