/*
 * Sends small requests to one Java host class, each through its own static JavaMethod, so a method
 * id is looked up once and then reused. The class has to register through nativeInit first; until
 * then the calls fail and log it.
 */
#include "platform/java/jni_utilities.h"

#include "platform/java/java_method.h"

namespace kvo {
namespace {

constinit JavaClass utilities("com.quellmarrow.JniUtilities");

bool viewMarket(const char* packageName) {
  static JavaMethod method(utilities, __func__, "viewMarket", "(Ljava/lang/String;)V");
  return method.call({{packageName, "packageName == 0"}});
}

}  // namespace

bool JniUtilities::getActivity(jobject& out) {
  static JavaMethod method(utilities, __func__, "getActivity", "()Landroid/app/Activity;");
  const auto result = method.invoke();
  // The caller's object is overwritten only on success, so a failed call leaves its earlier value
  // in place.
  if (result) out = result->value.l;
  return result.has_value();
}

bool JniUtilities::viewMarketByApp(const char* packageName) { return viewMarket(packageName); }

bool JniUtilities::viewMarketByBrowser(const char* packageName) { return viewMarket(packageName); }

bool JniUtilities::viewUrl(const char* url) {
  static JavaMethod method(utilities, __func__, "viewUrl", "(Ljava/lang/String;)V");
  return method.call({{url, "url == 0"}});
}

bool JniUtilities::sendRegister(const char* serverUri, int gameId, int version, const char* event) {
  static JavaMethod method(utilities, __func__, "register", "(Ljava/lang/String;IILjava/lang/String;)V");
  // The order follows the signature: text, two ints, text. A null event also fails the call, but
  // is logged with JavaArgument's default message.
  return method.call({{serverUri, "serverUri == 0"}, gameId, version, event});
}

extern "C" JNIEXPORT void JNICALL Java_com_quellmarrow_JniUtilities_nativeInit(JNIEnv* env, jclass clazz) {
  utilities.setJclass(env, clazz);
}

}  // namespace kvo
