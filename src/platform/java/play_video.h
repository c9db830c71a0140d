#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kvo {

/// The host's video-player class, which also reports the facts of device and installation. A fact
/// that the host does not report has a fixed default.
class PlayVideo {
 public:
  PlayVideo() = delete;

  static std::string getChannelId();
  static std::string getGameVersion();
  static std::string getEvent();
  static std::string getPackageName();
  static std::string getMacAddress();
  /// The kind of network, such as "wifi"; it has no default.
  static std::optional<std::string> getAPNType();

  static bool playVideoByIndex(int index);
  static bool loginUC();

  /// Set at start-up. Runs on a Java thread, with the video's number, when a video has ended.
  static void setFinishHandler(std::function<void(int)> handler);
};

}  // namespace kvo
