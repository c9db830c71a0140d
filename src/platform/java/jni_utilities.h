#pragma once

#include <jni.h>

namespace kvo {

/// Small requests to the Java host. Each answers whether the Java call completed.
class JniUtilities {
 public:
  JniUtilities() = delete;

  /// The result is a local reference, so it is null on a thread that was not attached.
  static bool getActivity(jobject& out);
  static bool viewMarketByApp(const char* packageName);
  static bool viewMarketByBrowser(const char* packageName);
  static bool viewUrl(const char* url);
  /// The one-time install report.
  static bool sendRegister(const char* serverUri, int gameId, int version, const char* event);
};

}  // namespace kvo
