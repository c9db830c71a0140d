#include <gmock/gmock.h>

#include <cstdlib>

// The Java VM handles segmentation faults of its own, and neither it nor the graphics driver frees or locks in a way
// that the sanitizers can follow. The sanitizers look these functions up by their reserved names.
//
// The address sanitizer's runtime records where each thread-local block of a loaded library lies, from what
// __tls_get_addr returns; a block that lands 16 bytes past a page boundary it takes for one of an older C library and
// reads its bounds from the 16 bytes before, which here are the heap's own header. The leak checker then scans that
// garbage range and dies after the test has passed ("Tracer caught signal 11"), in whichever process the graphics
// driver's block happens to land there. Those blocks are allocations of the dynamic loader, which the leak checker
// counts as reachable and scans all the same, so nothing is lost by not recording them.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1:intercept_tls_get_addr=0"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __lsan_default_suppressions() {
  return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libjimage.so\nleak:libnio.so\nleak:_dri.so\n"
         "leak:libEGL\n";
}
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Closing the window unloads the graphics driver, and a suppression cannot name a library that is gone: the thread
// sanitizer stops the test when one goes.
int dlclose(void*) noexcept { return 0; }
#endif
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __tsan_default_options() { return "handle_segv=0:report_signal_unsafe=0:report_thread_leaks=0"; }
const char* __tsan_default_suppressions() {
  return "called_from_lib:libjvm.so\nrace:libjimage.so\ncalled_from_lib:swrast_dri.so\nrace:swrast_dri.so\n";
}
}
// NOLINTEND(bugprone-reserved-identifier)

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Tests already run side by side; the rasteriser's own threads would only compete with them.
  setenv("LP_NUM_THREADS", "0", 0);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
