#pragma once

#include <jni.h>

#include "platform/java/jni_helper.h"
#include "platform/social/platforms_listener.h"

namespace tolvar {

/// Requests to the host's social-platform helper, for threads that the Java VM knows. A request
/// that reaches Java makes its listener the one that hears every later result.
class CPlatfromsJNI {
 public:
  CPlatfromsJNI() = delete;

  /// After a successful login the helper reports the profile by itself.
  static bool loginPlatforms(int platform, IIPlatformsCallback* listener);
  static bool getMyInfo(int platform, IIPlatformsCallback* listener);
  static bool getMyFace(int platform, const char* path, IIPlatformsCallback* listener);
  static bool getPlatformsFriends(int platform, int friendType, const char* filterFriendUrl,
                                  IIPlatformsCallback* listener);
  static bool getFriendsFace(int platform, const char* path, IIPlatformsCallback* listener);
  static bool publish(int platform, const char* mentions, const char* title, const char* text, const char* link,
                      const char* picture, IIPlatformsCallback* listener);
  static bool savePicture(const char* url, const char* path, IIPlatformsCallback* listener);

  /// Finds the class by name, on a thread that the VM knows already, and the static method unless the cell holds it.
  static bool prepareJni(jclass& clazz, const char* className, kvo::JniHelper::MethodCell& method,
                         const char* methodName, const char* signature);
};

}  // namespace tolvar
