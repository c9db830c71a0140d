#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/java/java_method.h"
#include "platform/settings.h"

namespace tolvar::test {

/// The process's real Java VM, run with -Xcheck:jni, with the host's classes and the libtolvar.so that the test links.
/// Whatever fails throws std::runtime_error.
class JavaVm {
 public:
  JavaVm() = delete;

  /// Before the first `start`: the VM runs with these options in place of the tests' small and checked ones.
  static void useOptions(std::vector<std::string> options);

  /// Starts the host as `./play --headless --home HOME` would, with these settings on top and the stand-ins for payment
  /// and outside logins on, but opens no window and launches nothing. The calling thread becomes a Java thread. A
  /// second call keeps the VM and starts the host afresh.
  static void start(const std::filesystem::path& home, kvo::Settings::Values settings = {});

  /// Calls a static method, be it private or an export: `call("tolvar/host/Renderer", "nativeInit", "(II)V", {800,
  /// 480})`.
  static kvo::JavaResult call(const char* className, const char* name, const char* signature,
                              kvo::JavaMethod::Arguments arguments = {});

  /// The renderer's init: the first call launches the game, a later one reports a new drawing context.
  static void initRenderer(int width = 800, int height = 480);
  /// Ends the game as the host does at its exit: the application, its gateway and tables go, and the next
  /// `initRenderer` launches afresh.
  static void shutDown();
  static void enterBackground();
  static void enterForeground();

  /// Waits for the host's background thread: purchases, outside logins, the install report.
  static void awaitHostTasks();
  /// The last address that the game sent to the browser; empty before the first.
  static std::string lastOpenedAddress();
  /// What the host reports as the kind of network; "wifi" at first.
  static void setNetworkType(const std::string& type);

  /// What the VM has complained of so far in the use of JNI; empty when all is well.
  static std::string jniWarnings();
};

}  // namespace tolvar::test
