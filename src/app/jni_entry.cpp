#include <malloc.h>

#include <atomic>
#include <cstdlib>

#include "engine/system/java_vm.h"
#include "platform/java/jni_helper.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
#ifdef __GLIBC__
  // Left to itself the allocator keeps the freed pixels of whole sheets in its heaps. The game's own host settings
  // (host/memory_settings) keep them in the one heap instead, and give them back from the picture worker.
  constexpr int kOwnMappingFrom = 2 << 20;
  if (!std::getenv("MALLOC_MMAP_THRESHOLD_")) mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
  void* env = nullptr;
  if (vm->GetEnv(&env, kvo::JniHelper::kVersion) != JNI_OK) return -1;
  engine::java::setVm(vm);
  kvo::JniHelper::setJavaVM(vm);
  return kvo::JniHelper::kVersion;
}

/// What a thread wrote before calling this is seen by every thread that calls it later.
extern "C" JNIEXPORT void JNICALL Java_tolvar_host_Background_handOver(JNIEnv*, jclass) {
  static std::atomic<unsigned> handOvers;
  handOvers.fetch_add(1, std::memory_order_acq_rel);
}
