/*
 * Links C++ requests and the Java helper's answers in both directions. A request goes through a
 * JavaMethod to a void Java method, so its bool says nothing about the outcome, which arrives
 * later through one of the exported functions at the end. Those convert the Java arguments and
 * pass them to the shared CPlatformsCallback, which forwards them to the listener that the request
 * registered there. There is a single listener for all kinds of request, so a second request
 * changes who hears the answer to one still running.
 */
#include "platform/social/platforms_jni.h"

#include "platform/java/java_method.h"
#include "platform/social/platforms_callback.h"

namespace tolvar {
namespace {

using kvo::JavaMethod;

// constinit has this object initialised at compile time, so it is ready even for code that runs
// during static initialisation.
constinit kvo::JavaClass helper("com/quellmarrow/jni/jniutilities/GameHelperJNIUtilities",
                                kvo::JavaClass::Lookup::ByNameOnAttachedThread);

// Requests and the exported functions must reach the same object, or a result would not find the
// listener that its request registered.
CPlatformsCallback& results() { return *CPlatformsCallback::sharedPlatformsCallback(); }

// The listener is registered from the callback given to call() and not before it, so that a
// request which never reaches Java leaves the previous listener in place.
bool request(JavaMethod& method, JavaMethod::Arguments arguments, IIPlatformsCallback* listener) {
  return method.call(arguments, [listener] { results().setListener(listener); });
}

}  // namespace

bool CPlatfromsJNI::loginPlatforms(int platform, IIPlatformsCallback* listener) {
  // Being static, the JavaMethod is built on the first request and reused by later ones. The
  // signature "(I)V" stands for one int and no return value; the braced arguments below have to
  // match it in number, order and type.
  static JavaMethod method(helper, __func__, "kvoLogin", "(I)V");
  return request(method, {platform}, listener);
}

bool CPlatfromsJNI::getMyInfo(int platform, IIPlatformsCallback* listener) {
  static JavaMethod method(helper, __func__, "getMyInfo", "(I)V");
  return request(method, {platform}, listener);
}

bool CPlatfromsJNI::getMyFace(int platform, const char* path, IIPlatformsCallback* listener) {
  static JavaMethod method(helper, __func__, "getMyFace", "(ILjava/lang/String;)V");
  return request(method, {platform, path}, listener);
}

bool CPlatfromsJNI::getFriendsFace(int platform, const char* path, IIPlatformsCallback* listener) {
  static JavaMethod method(helper, __func__, "getFriendsFace", "(ILjava/lang/String;)V");
  return request(method, {platform, path}, listener);
}

bool CPlatfromsJNI::publish(int platform, const char* mentions, const char* title, const char* text, const char* link,
                            const char* picture, IIPlatformsCallback* listener) {
  // One int and five strings: the order is platform, mentions, title, text, link, picture. Since
  // the five share a type, swapping two of them would still compile and still match the signature.
  static JavaMethod method(helper, __func__, "publish",
                           "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                           "Ljava/lang/String;Ljava/lang/String;)V");
  return request(method, {platform, mentions, title, text, link, picture}, listener);
}

bool CPlatfromsJNI::savePicture(const char* url, const char* path, IIPlatformsCallback* listener) {
  static JavaMethod method(helper, __func__, "savePicture", "(Ljava/lang/String;Ljava/lang/String;)V");
  return request(method, {url, path}, listener);
}

bool CPlatfromsJNI::getPlatformsFriends(int platform, int friendType, const char* filterFriendUrl,
                                        IIPlatformsCallback* listener) {
  static JavaMethod method(helper, __func__, "kvoGetAllFriends", "(I)V");
  // Java receives only the platform; the friend type and the filter address stay on this side, to
  // be applied as the friends come in. Friends arrive one per call and are collected in lists, so
  // the lists are emptied for each new request, or the friends of an earlier fetch would be mixed
  // with the new ones.
  return method.call({platform}, [&] {
    results().setFriendTypeAndFilterFriendUrl(friendType, filterFriendUrl);
    results().setListener(listener);
    results().cleanFriends();
  });
}

bool CPlatfromsJNI::prepareJni(jclass& clazz, const char* className, kvo::JniHelper::MethodCell& method,
                               const char* methodName, const char* signature) {
  JNIEnv* env = kvo::JniHelper::attachedEnv();
  // Without an environment for this thread the result is false, and neither the class nor the
  // method cell is touched.
  return env && kvo::JniHelper::prepareClassAndMethod(env, clazz, className, method, methodName, signature);
}

extern "C" {

// The Java VM finds these functions by name: "Java_", then the package, class and method joined by
// underscores. Renaming or moving the KVONative class or one of its native methods therefore needs
// the same change here, or the first call to it fails in Java. extern "C" keeps the names
// unmangled.
JNIEXPORT void JNICALL Java_com_quellmarrow_sns_platforms_utils_KVONative_kvoLogin(JNIEnv*, jclass, jint platform) {
  results().kvoLogin(platform);
}

JNIEXPORT void JNICALL Java_com_quellmarrow_sns_platforms_utils_KVONative_kvoLoginError(JNIEnv*, jclass,
                                                                                        jint platform) {
  results().kvoLoginError(platform);
}

JNIEXPORT void JNICALL Java_com_quellmarrow_sns_platforms_utils_KVONative_kvoGetMe(JNIEnv* env, jclass, jint platform,
                                                                                   jstring json) {
  results().kvoGetMe(platform, kvo::fromJava(env, json));
}

JNIEXPORT void JNICALL Java_com_quellmarrow_sns_platforms_utils_KVONative_kvoGetMeError(JNIEnv*, jclass, jint platform,
                                                                                        jint flag) {
  // Only the flag value 1 counts as a timeout; 0, 2 or another number is reported as an ordinary
  // error. The friends and publish errors below follow the same rule.
  results().kvoGetMeError(platform, flag == 1);
}

JNIEXPORT void JNICALL Java_com_quellmarrow_sns_platforms_utils_KVONative_kvoGetFriends(JNIEnv* env, jclass,
                                                                                        jint platform, jstring json,
                                                                                        jint count) {
  results().kvoGetFriends(platform, kvo::fromJava(env, json), count);
}

JNIEXPORT void JNICALL Java_com_quellmarrow_sns_platforms_utils_KVONative_kvoGetFriendsError(JNIEnv*, jclass,
                                                                                             jint platform, jint flag) {
  results().kvoGetFriendsError(platform, flag == 1);
}

JNIEXPORT void JNICALL Java_com_quellmarrow_sns_platforms_utils_KVONative_kvoPublish(JNIEnv*, jclass, jint platform) {
  results().kvoPublish(platform);
}

JNIEXPORT void JNICALL Java_com_quellmarrow_sns_platforms_utils_KVONative_kvoPublishError(JNIEnv*, jclass,
                                                                                          jint platform, jint flag) {
  results().kvoPublishError(platform, flag == 1);
}

JNIEXPORT void JNICALL Java_com_quellmarrow_sns_platforms_utils_KVONative_kvoGetFriendsFace(JNIEnv*, jclass,
                                                                                            jint platform) {
  results().kvoGetFriendsFace(platform);
}

JNIEXPORT void JNICALL Java_com_quellmarrow_sns_platforms_utils_KVONative_kvoGetMyFace(JNIEnv*, jclass, jint platform) {
  results().kvoGetMyFace(platform);
}

JNIEXPORT void JNICALL Java_com_quellmarrow_sns_platforms_utils_KVONative_savePictureSucceed(JNIEnv* env, jclass,
                                                                                             jstring path) {
  // The converted string is a temporary that dies at the end of this statement, so a listener that
  // wants the path later must copy the text, not keep the pointer.
  results().savePictureSucceed(kvo::fromJava(env, path).c_str());
}

JNIEXPORT void JNICALL Java_com_quellmarrow_sns_platforms_utils_KVONative_savePictureFailed(JNIEnv*, jclass,
                                                                                            jint code) {
  results().savePictureFailed(code);
}

}  // extern "C"
}  // namespace tolvar
