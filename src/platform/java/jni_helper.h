#pragma once

#include <jni.h>

#include <atomic>
#include <string>
#include <vector>

namespace kvo {

/// Where the library meets the Java VM. Every operation may be called from any thread, answers
/// whether it succeeded, logs its failure and leaves no Java exception pending. `attached` is set
/// when the call attached the thread; the caller must then detach it.
class JniHelper {
 public:
  /// Filled by the first successful lookup of a method.
  using MethodCell = std::atomic<jmethodID>;

  static constexpr jint kVersion = JNI_VERSION_1_6;

  JniHelper() = delete;

  static bool setJavaVM(JavaVM* vm);
  static bool getJavaVM(JavaVM*& vm);
  static bool getJNIEnv(JNIEnv*& env, bool& attached);
  /// The environment of a thread that is attached already; null for any other.
  static JNIEnv* attachedEnv();
  static bool detachCurrentThread();

  static bool prepareClass(JNIEnv* env, jclass& clazz, const char* className);
  static bool prepareMethod(JNIEnv* env, jclass clazz, MethodCell& cell, const char* name, const char* signature);
  static bool prepareEnvAndMethod(JNIEnv*& env, jclass clazz, MethodCell& cell, const char* name, const char* signature,
                                  bool& attached);
  static bool prepareEnvAndClass(JNIEnv*& env, jclass& clazz, const char* className, bool& attached);
  static bool prepareClassAndMethod(JNIEnv* env, jclass& clazz, const char* className, MethodCell& cell,
                                    const char* name, const char* signature);
  static bool prepareEnvAndClassAndMethod(JNIEnv*& env, jclass& clazz, const char* className, MethodCell& cell,
                                          const char* name, const char* signature, bool& attached);

  static bool callVoidVoidMethod(jobject object, const char* className, const char* methodName);

  /// Describes and clears a pending exception; true when there was one.
  static bool clearException(JNIEnv* env);

  // Texts are real UTF-8, not the VM's modified form. A Java string made without an environment is
  // of use only on a thread that was attached before the call.
  static bool jstringToString(JNIEnv* env, jstring text, std::string& out);
  static bool jstringToString(jstring text, std::string& out);
  static bool cstringToJstring(JNIEnv* env, const char* text, jstring& out);
  static bool cstringToJstring(const char* text, jstring& out);
  static bool stringToJstring(JNIEnv* env, const std::string& text, jstring& out);
  static bool stringToJString(const std::string& text, jstring& out);
};

/// The calling thread's environment for one scope; a thread that it had to attach is detached again.
class ScopedJniEnv {
 public:
  ScopedJniEnv() { JniHelper::getJNIEnv(env_, attached_); }
  ~ScopedJniEnv() {
    if (attached_) JniHelper::detachCurrentThread();
  }
  ScopedJniEnv(const ScopedJniEnv&) = delete;
  ScopedJniEnv& operator=(const ScopedJniEnv&) = delete;

  /// Null when there is no VM or it refused the thread.
  JNIEnv* get() const { return env_; }
  bool attachedHere() const { return attached_; }

 private:
  JNIEnv* env_ = nullptr;
  bool attached_ = false;
};

/// For exports: a Java argument as text, empty for null.
std::string fromJava(JNIEnv* env, jstring text);
std::vector<std::string> fromJava(JNIEnv* env, jobjectArray texts);
/// For exports: a result as a Java string, null when it cannot be made.
jstring toJava(JNIEnv* env, const std::string& text);

/// Logs "operation: problem" at the fatal priority and returns false.
bool logJniFailure(const char* tag, const char* operation, const std::string& problem);

}  // namespace kvo
