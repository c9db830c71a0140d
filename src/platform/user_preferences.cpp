/*
 * Forwards each read and write to a method of a Java class through JNI. Every operation keeps its
 * own JavaMethod in a function-local static, built at the first call, and all of them share the
 * class held in store, which nativeInit receives from the Java side. Reads fall back to the
 * caller's default when the call fails; writes pass through written, which moves the revision that
 * readers compare.
 */
#include "platform/user_preferences.h"

#include <atomic>

#include "platform/java/java_method.h"

namespace kvo {
namespace {

// Constant-initialised, so it exists before any dynamic initialisation or Java call can reach it.
constinit JavaClass store("com.quellmarrow.UserPreferences");

constinit std::atomic<unsigned> writes = 0;

/// Counts a write once it is over, so that a value read under the new revision is never the old one.
bool written(bool completed) {
  // Failed calls count too: they cost a reader one needless reread, while a missed change would
  // leave a stale copy in use.
  ++writes;
  return completed;
}

JavaArgument keyArgument(const char* key) { return {key, "key == 0"}; }

}  // namespace

bool UserPreferences::getString(const char* key, const std::string& fallback, std::string& out) {
  static JavaMethod method(store, __func__, "getPreferencesString",
                           "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
  const auto result = method.invoke({keyArgument(key), fallback});
  out = result ? result->text : fallback;
  return result.has_value();
}

bool UserPreferences::getInt32(const char* key, int fallback, int& out) {
  static JavaMethod method(store, __func__, "getPreferencesInt32", "(Ljava/lang/String;I)I");
  const auto result = method.invoke({keyArgument(key), fallback});
  out = result ? result->value.i : fallback;
  return result.has_value();
}

bool UserPreferences::getInt64(const char* key, std::int64_t fallback, std::int64_t& out) {
  static JavaMethod method(store, __func__, "getPreferencesInt64", "(Ljava/lang/String;J)J");
  const auto result = method.invoke({keyArgument(key), fallback});
  out = result ? result->value.j : fallback;
  return result.has_value();
}

bool UserPreferences::getFloat(const char* key, float fallback, float& out) {
  static JavaMethod method(store, __func__, "getPreferencesFloat", "(Ljava/lang/String;F)F");
  const auto result = method.invoke({keyArgument(key), fallback});
  out = result ? result->value.f : fallback;
  return result.has_value();
}

bool UserPreferences::getBoolean(const char* key, bool fallback, bool& out) {
  static JavaMethod method(store, __func__, "getPreferencesBoolean", "(Ljava/lang/String;Z)Z");
  const auto result = method.invoke({keyArgument(key), fallback});
  // A jboolean is an unsigned byte, so it is compared with JNI_FALSE to get a bool.
  out = result ? result->value.z != JNI_FALSE : fallback;
  return result.has_value();
}

std::string UserPreferences::getString(const char* key, const std::string& fallback) {
  std::string value{};
  // The result can be dropped because the call sets value on success and failure alike.
  getString(key, fallback, value);
  return value;
}

int UserPreferences::getInt32(const char* key, int fallback) {
  int value{};
  getInt32(key, fallback, value);
  return value;
}

std::int64_t UserPreferences::getInt64(const char* key, std::int64_t fallback) {
  std::int64_t value{};
  getInt64(key, fallback, value);
  return value;
}

bool UserPreferences::putString(const char* key, const std::string& value) {
  static JavaMethod method(store, __func__, "putPreferencesString", "(Ljava/lang/String;Ljava/lang/String;)Z");
  // The Java call is an argument, so it is over before written raises the counter.
  return written(method.call({keyArgument(key), value}));
}

bool UserPreferences::putInt32(const char* key, int value) {
  static JavaMethod method(store, __func__, "putPreferencesInt32", "(Ljava/lang/String;I)Z");
  return written(method.call({keyArgument(key), value}));
}

bool UserPreferences::putInt64(const char* key, std::int64_t value) {
  static JavaMethod method(store, __func__, "putPreferencesInt64", "(Ljava/lang/String;J)Z");
  return written(method.call({keyArgument(key), value}));
}

bool UserPreferences::putFloat(const char* key, float value) {
  static JavaMethod method(store, __func__, "putPreferencesFloat", "(Ljava/lang/String;F)Z");
  return written(method.call({keyArgument(key), value}));
}

bool UserPreferences::putBoolean(const char* key, bool value) {
  static JavaMethod method(store, __func__, "putPreferencesBoolean", "(Ljava/lang/String;Z)Z");
  return written(method.call({keyArgument(key), value}));
}

bool UserPreferences::remove(const char* key) {
  static JavaMethod method(store, __func__, "preferencesRemove", "(Ljava/lang/String;)Z");
  return written(method.call({keyArgument(key)}));
}

bool UserPreferences::clear() {
  static JavaMethod method(store, __func__, "preferencesClear", "()Z");
  return written(method.call());
}

// Compare it for inequality, not order: the unsigned counter wraps to 0 after its largest value.
unsigned UserPreferences::revision() { return writes; }

// The exported name encodes the Java package, class and method, so renaming any of them breaks the
// lookup.
extern "C" JNIEXPORT void JNICALL Java_com_quellmarrow_UserPreferences_nativeInit(JNIEnv* env, jclass clazz) {
  store.setJclass(env, clazz);
}

}  // namespace kvo
