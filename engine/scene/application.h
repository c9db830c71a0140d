#pragma once

namespace engine {

/// The base of the game's one application object. The host calls `run`, then drives the frames.
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  /// The living application, or null.
  static Application* current();

  /// Launches and returns at once, with whether the launch worked.
  bool run() { return onLaunch(); }

  virtual bool onLaunch() = 0;
  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;
};

}  // namespace engine
