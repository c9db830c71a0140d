#include "engine/system/java_vm.h"
#include "platform/java/jni_helper.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  void* env = nullptr;
  if (vm->GetEnv(&env, kvo::JniHelper::kVersion) != JNI_OK) return -1;
  engine::java::setVm(vm);
  kvo::JniHelper::setJavaVM(vm);
  return kvo::JniHelper::kVersion;
}
