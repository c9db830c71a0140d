/*
 * Holds the VM pointer in an atomic, so any thread can read it, and looks up static methods
 * through the calling thread's environment.
 */
#include "engine/system/java_vm.h"

#include <atomic>

namespace engine::java {
namespace {

std::atomic<JavaVM*> theVm = nullptr;

}  // namespace

void setVm(JavaVM* vm) { theVm = vm; }
JavaVM* vm() { return theVm; }

StaticMethod::~StaticMethod() {
  if (owner) env->DeleteLocalRef(owner);
}

bool findStaticMethod(StaticMethod& method, const char* className, const char* name, const char* signature) {
  method.id = nullptr;
  // The old reference goes through the old `env`, before GetEnv() replaces it.
  if (method.owner) method.env->DeleteLocalRef(method.owner);
  method.owner = nullptr;
  if (!vm() || vm()->GetEnv(reinterpret_cast<void**>(&method.env), JNI_VERSION_1_6) != JNI_OK) return false;
  method.owner = method.env->FindClass(className);
  if (method.owner) method.id = method.env->GetStaticMethodID(method.owner, name, signature);
  // A failed look-up leaves a Java exception pending, which would upset the next JNI call.
  if (method.env->ExceptionCheck()) method.env->ExceptionClear();
  return method.id != nullptr;
}

}  // namespace engine::java
