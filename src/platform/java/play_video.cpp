#include "platform/java/play_video.h"

#include "platform/java/java_method.h"

namespace kvo {
namespace {

constexpr const char* kReturnsText = "()Ljava/lang/String;";
constexpr const char* kDefaultPackage = "com.kvogame.ironbannerwars.win32";

constinit JavaClass player("com/orbelune/video/PlayVideo", JavaClass::Lookup::ByName);
std::function<void(int)> finishHandler;

std::string textOr(JavaMethod& method, const char* fallback) {
  const auto result = method.invoke();
  return result ? result->text : fallback;
}

}  // namespace

std::string PlayVideo::getChannelId() {
  static JavaMethod method(player, __func__, "getChannelId", kReturnsText);
  return textOr(method, "kvo");
}

std::string PlayVideo::getGameVersion() {
  static JavaMethod method(player, __func__, "getGameVersion", kReturnsText);
  return textOr(method, "100");
}

std::string PlayVideo::getEvent() {
  static JavaMethod method(player, __func__, "getEvent", kReturnsText);
  return textOr(method, "3");
}

std::string PlayVideo::getPackageName() {
  static JavaMethod method(player, __func__, "getPackageName", kReturnsText);
  return textOr(method, kDefaultPackage);
}

std::string PlayVideo::getMacAddress() {
  static JavaMethod method(player, __func__, "getMacAddress", kReturnsText);
  return textOr(method, kDefaultPackage);
}

std::optional<std::string> PlayVideo::getAPNType() {
  static JavaMethod method(player, __func__, "getAPNType", kReturnsText);
  const auto result = method.invoke();
  return result ? std::optional(result->text) : std::nullopt;
}

bool PlayVideo::playVideoByIndex(int index) {
  static JavaMethod method(player, __func__, "playVideoByIndex", "(I)V");
  return method.call({index});
}

bool PlayVideo::loginUC() {
  static JavaMethod method(player, __func__, "loginUC", "()V");
  return method.call();
}

void PlayVideo::setFinishHandler(std::function<void(int)> handler) { finishHandler = std::move(handler); }

extern "C" JNIEXPORT void JNICALL Java_com_orbelune_video_PlayVideo_playFinish(JNIEnv*, jclass, jint which) {
  if (finishHandler) finishHandler(which);
}

}  // namespace kvo
