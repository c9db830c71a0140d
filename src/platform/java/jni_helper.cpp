/*
 * Wraps the raw JNI calls that the rest of the bridge builds on. The VM pointer is stored once
 * through setJavaVM, and getJNIEnv derives each thread's environment from it, attaching the thread
 * when necessary. The prepare functions chain environment, class and method lookups and stop at
 * the first failure, while the string functions convert between UTF-8 and Java's UTF-16. Failures
 * are reported through logJniFailure, whose constant false result lets a function log and return
 * in one expression.
 */
#include "platform/java/jni_helper.h"

#include "engine/base/log.h"
#include "platform/utf8.h"

namespace kvo {
namespace {

std::atomic<JavaVM*> javaVm;

bool fail(const char* operation, const char* problem) {
  return logJniFailure("com.quellmarrow.JniHelper", operation, problem);
}

}  // namespace

bool JniHelper::setJavaVM(JavaVM* vm) {
  javaVm = vm;
  return vm != nullptr;
}

bool JniHelper::getJavaVM(JavaVM*& vm) {
  vm = javaVm;
  return vm != nullptr;
}

bool JniHelper::getJNIEnv(JNIEnv*& env, bool& attached) {
  // Cleared first, so that a failure before attaching leaves the caller nothing to detach. On
  // failure env is not written, which is why ScopedJniEnv starts with a null pointer.
  attached = false;
  JavaVM* vm = nullptr;
  if (!getJavaVM(vm)) return fail(__func__, "getJavaVM() returned false");
  void* found = nullptr;
  const jint status = vm->GetEnv(&found, kVersion);
  // Only a detached thread is attached here. A thread that already has an environment keeps
  // attached at false and must not be detached by the caller, since Java code may still be running
  // further up its stack.
  if (status == JNI_EDETACHED) {
    attached = vm->AttachCurrentThread(&found, nullptr) == JNI_OK;
    if (!attached) return fail(__func__, "AttachCurrentThread() returned false");
  } else if (status != JNI_OK) {
    return fail(__func__, "GetEnv() returned false");
  }
  env = static_cast<JNIEnv*>(found);
  return true;
}

JNIEnv* JniHelper::attachedEnv() {
  JavaVM* vm = nullptr;
  void* env = nullptr;
  // Asks without attaching and without logging, because a detached thread is an ordinary answer
  // here.
  return getJavaVM(vm) && vm->GetEnv(&env, kVersion) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

bool JniHelper::detachCurrentThread() {
  JavaVM* vm = nullptr;
  if (!getJavaVM(vm)) return fail(__func__, "getJavaVM() returned false");
  return vm->DetachCurrentThread() == JNI_OK;
}

bool JniHelper::prepareClass(JNIEnv* env, jclass& clazz, const char* className) {
  clazz = env->FindClass(className);
  // A failed FindClass leaves an exception pending, and most JNI calls are not allowed until it is
  // cleared. The class found is a local reference that the caller has to release or let end with
  // its frame.
  env->ExceptionClear();
  return clazz || fail(__func__, "clazz == 0");
}

bool JniHelper::prepareMethod(JNIEnv* env, jclass clazz, MethodCell& cell, const char* name, const char* signature) {
  // A filled cell is accepted without comparing class, name or signature, so each cell must serve
  // a single method. Two threads may both do the first lookup, but they store the same id. A
  // failed lookup stores null, so the next call tries again.
  if (cell) return true;
  cell = env->GetStaticMethodID(clazz, name, signature);
  env->ExceptionClear();
  return cell || fail(__func__, "methodId == 0");
}

bool JniHelper::prepareEnvAndMethod(JNIEnv*& env, jclass clazz, MethodCell& cell, const char* name,
                                    const char* signature, bool& attached) {
  // The attachment comes first, so attached can be true even when the lookup fails and this
  // returns false; the caller must detach in that case too.
  return getJNIEnv(env, attached) && prepareMethod(env, clazz, cell, name, signature);
}

bool JniHelper::prepareEnvAndClass(JNIEnv*& env, jclass& clazz, const char* className, bool& attached) {
  return getJNIEnv(env, attached) && prepareClass(env, clazz, className);
}

bool JniHelper::prepareClassAndMethod(JNIEnv* env, jclass& clazz, const char* className, MethodCell& cell,
                                      const char* name, const char* signature) {
  return prepareClass(env, clazz, className) && prepareMethod(env, clazz, cell, name, signature);
}

bool JniHelper::prepareEnvAndClassAndMethod(JNIEnv*& env, jclass& clazz, const char* className, MethodCell& cell,
                                            const char* name, const char* signature, bool& attached) {
  return getJNIEnv(env, attached) && prepareClassAndMethod(env, clazz, className, cell, name, signature);
}

bool JniHelper::callVoidVoidMethod(jobject object, const char* className, const char* methodName) {
  const ScopedJniEnv scope;
  JNIEnv* env = scope.get();
  jclass clazz = nullptr;
  if (!env || !prepareClass(env, clazz, className)) return false;
  const jmethodID method = env->GetMethodID(clazz, methodName, "()V");
  env->ExceptionClear();
  // On a thread that stays in native code, local references would pile up until it detaches. The
  // method id does not depend on this reference, as object keeps its class loaded.
  env->DeleteLocalRef(clazz);
  if (!method) return fail(__func__, "methodId == 0");
  env->CallVoidMethod(object, method);
  return !clearException(env) || fail(__func__, "exception thrown");
}

bool JniHelper::clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionDescribe();
  env->ExceptionClear();
  return true;
}

bool JniHelper::jstringToString(JNIEnv* env, jstring text, std::string& out) {
  if (!text) return fail(__func__, "chars == 0");
  // The length counts UTF-16 units, not characters: "ab" followed by one emoji gives 4. The region
  // call copies into our own buffer, so there is nothing to release afterwards.
  std::u16string units(env->GetStringLength(text), u'\0');
  env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
  out = utf16_to_utf8(units);
  return true;
}

bool JniHelper::jstringToString(jstring text, std::string& out) {
  const ScopedJniEnv scope;
  return scope.get() && jstringToString(scope.get(), text, out);
}

bool JniHelper::cstringToJstring(JNIEnv* env, const char* text, jstring& out) {
  return text ? stringToJstring(env, text, out) : fail(__func__, "jstr == 0");
}

bool JniHelper::cstringToJstring(const char* text, jstring& out) {
  const ScopedJniEnv scope;
  return scope.get() && cstringToJstring(scope.get(), text, out);
}

bool JniHelper::stringToJstring(JNIEnv* env, const std::string& text, jstring& out) {
  if (!env) return fail(__func__, "env == 0");
  const std::u16string units = utf8_to_utf16(text);
  // NewString takes UTF-16 with an explicit length, so characters outside the basic plane and
  // embedded zeros survive; NewStringUTF would expect the VM's modified form.
  out = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  return !clearException(env) || fail(__func__, "jstr == 0");
}

bool JniHelper::stringToJString(const std::string& text, jstring& out) {
  const ScopedJniEnv scope;
  return scope.get() && stringToJstring(scope.get(), text, out);
}

std::string fromJava(JNIEnv* env, jstring text) {
  std::string result;
  if (text) JniHelper::jstringToString(env, text, result);
  return result;
}

std::vector<std::string> fromJava(JNIEnv* env, jobjectArray texts) {
  // The array itself must not be null, and its elements must be strings. A null element becomes an
  // empty text, so indexes match the Java array.
  std::vector<std::string> result(env->GetArrayLength(texts));
  for (jsize i = 0; i < std::ssize(result); ++i) {
    const jobject text = env->GetObjectArrayElement(texts, i);
    result[i] = fromJava(env, static_cast<jstring>(text));
    // Without this, a long array would hold one local reference per element until the native
    // method returns.
    env->DeleteLocalRef(text);
  }
  return result;
}

jstring toJava(JNIEnv* env, const std::string& text) {
  jstring result = nullptr;
  JniHelper::stringToJstring(env, text, result);
  return result;
}

bool logJniFailure(const char* tag, const char* operation, const std::string& problem) {
  // The parentheses build a std::string first, since operation and ": " are both plain C strings
  // and cannot be added. A result reads "getJNIEnv: GetEnv() returned false".
  engine::log(engine::LogPriority::Fatal, tag, operation + (": " + problem));
  return false;
}

}  // namespace kvo
