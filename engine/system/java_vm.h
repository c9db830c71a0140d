#pragma once

#include <jni.h>

/// The process's Java VM, for the engine's side of the host.
namespace engine::java {

void setVm(JavaVM* vm);
JavaVM* vm();

/// A static method ready to call. It owns its local reference to the class.
struct StaticMethod {
  StaticMethod() = default;
  StaticMethod(const StaticMethod&) = delete;
  StaticMethod& operator=(const StaticMethod&) = delete;
  ~StaticMethod();

  JNIEnv* env = nullptr;
  jclass owner = nullptr;
  jmethodID id = nullptr;
};

/// False, with no exception left pending, when there is no VM, the calling thread is not attached
/// to it, or the class ("a/b/C") or method is missing.
bool findStaticMethod(StaticMethod& method, const char* className, const char* name, const char* signature);

}  // namespace engine::java
