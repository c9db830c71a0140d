#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"

namespace engine {

/// Calls around the frame loop, for a host that shares the scene with other threads. Any may be empty.
struct FrameHooks {
  std::function<void()> frameStart;  ///< before input
  std::function<void()> frameEnd;    ///< after the pool drain, before the picture is presented
  std::function<void()> loopStopped;
  std::function<void()> loopStarted;
};

/// Owns the scene stack and runs frames: input, actions, updates and timers, scene change, draw, pool drain.
class Director {
 public:
  static Director& shared();

  /// Always the design size.
  Size getWindowSize() const { return kDesignSize; }
  PixelSize getFrameSize() const { return frameSize_; }
  void setFrameSize(PixelSize size);
  /// Frame pixels per design point, the same both ways.
  float getScaleX() const { return designToFrame(getFrameSize()).a; }
  float getScaleY() const { return getScaleX(); }

  /// Scene changes take effect after the updates of the current frame, or of the next one.
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  void pushScene(Scene* scene);
  /// Popping the last scene ends the run.
  void popScene();
  void popToRootScene();
  /// Drops all scenes and makes `hasEnded` true; the host then leaves its loop.
  void end();
  bool hasEnded() const { return ended_; }
  Scene* getRunningScene() const { return running_.get(); }
  std::size_t getSceneCount() const { return stack_.size(); }

  /// While the loop is stopped `runFrame` does nothing, and that time is not counted.
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return animating_; }
  /// The seconds that the host should leave between frames.
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double getAnimationInterval() const { return interval_; }
  void setFrameHooks(FrameHooks hooks) { hooks_ = std::move(hooks); }

  /// One frame of the real time since the last, drawn and presented if the window is open. It never sleeps.
  void runFrame();
  /// One frame of `seconds`, not drawn.
  void advance(float seconds);
  /// Draws the running scene into the window and presents it, as a frame of `runFrame` does, with no read-back.
  /// Nothing without a window. Call it from outside a frame.
  void drawFrame();
  /// Walks the running scene into vertices for a frame of that size, without touching the device.
  const Renderer& buildPicture(PixelSize size);
  /// The running scene as it stands, drawn off screen; opens a headless window if none is open.
  /// Empty when nothing can draw. Runs between the frame hooks, so call it from outside a frame.
  Image capture(PixelSize size);
  bool saveScreenshot(const std::string& pngPath, std::optional<PixelSize> size = {});

  /// Empties the texture, frame and bitmap-font caches; live nodes keep what they show.
  void purgeCaches();

 private:
  void simulate(float seconds);
  void changeScene();
  void finishFrame();
  void submitFrame();

  std::vector<Retained<Scene>> stack_;
  std::vector<Retained<Scene>> dropped_;
  Retained<Scene> running_;
  Renderer renderer_;
  FrameHooks hooks_;
  std::atomic<PixelSize> frameSize_{PixelSize{800, 480}};
  std::optional<std::chrono::steady_clock::time_point> lastFrame_;
  double interval_ = 1.0 / 60;
  bool animating_ = true;
  bool ending_ = false;
  bool ended_ = false;
};

}  // namespace engine
