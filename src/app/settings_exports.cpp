// The native methods of tolvar.host.Settings.
#include <exception>

#include "platform/java/jni_helper.h"
#include "platform/settings.h"

namespace {

/// Runs `change`, turning what it throws into an IllegalArgumentException with the same text.
void changeSettings(JNIEnv* env, auto change) {
  // A C++ exception must not leave a native method. ThrowNew only leaves the Java exception
  // pending, and it is raised once the native method has returned.
  try {
    change();
  } catch (const std::exception& error) {
    env->ThrowNew(env->FindClass("java/lang/IllegalArgumentException"), error.what());
  }
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_tolvar_host_Settings_load(JNIEnv* env, jclass, jobjectArray overrides) {
  kvo::Settings::Values values;
  for (const std::string& entry : kvo::fromJava(env, overrides)) {
    // Splits at the first equals sign, so a value may contain more of them: "a=b=c" sets a to
    // "b=c". A later entry with the same name replaces the earlier one.
    const std::size_t equals = entry.find('=');
    values[entry.substr(0, equals)] = entry.substr(equals + 1);
  }
  // If load throws, install is not reached.
  changeSettings(env, [&] { kvo::Settings::load(values).install(); });
}

JNIEXPORT void JNICALL Java_tolvar_host_Settings_set(JNIEnv* env, jclass, jstring name, jstring value) {
  changeSettings(env, [&] { kvo::Settings::current().set(kvo::fromJava(env, name), kvo::fromJava(env, value)); });
}

JNIEXPORT jstring JNICALL Java_tolvar_host_Settings_get(JNIEnv* env, jclass, jstring name) {
  const auto value = kvo::Settings::current().get(kvo::fromJava(env, name));
  // Null stands for a name without a value; an empty value still comes back as a string.
  return value ? kvo::toJava(env, *value) : nullptr;
}

}  // extern "C"
