#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace tolvar::test {

/// The processor time that this thread has used.
double threadMilliseconds();

/// Plays the game as a person would, on a fixed-step clock: finds what is on screen by its layout name, touches it
/// through the real dispatch, and waits on conditions. It holds the gate except while it runs frames, so a test may
/// look at any node or cache. What cannot be done throws, with the texts on screen, and so ends the test.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  Driver();
  ~Driver();

  void runFrames(int count = 1, float seconds = kFrameSeconds);
  /// Game time. It stands still while a request is answered, unless that takes long.
  void runFor(float seconds);
  void waitUntil(const std::function<bool()>& condition, const std::string& what, float limitSeconds = 30);
  /// Until no request is in flight and the replies have been handled.
  void settle();
  /// The processor time of the longest frame since the last call.
  double takeLongestFrameMilliseconds() { return std::exchange(longestFrame_, 0); }
  /// While set, each frame is also drawn into the window and presented as in play, without read-back, and its
  /// processor time holds that drawing.
  bool drawsFrames = false;
  /// The processor time of each drawn frame since the last call.
  std::vector<double> takeDrawnFrameMilliseconds() { return std::exchange(drawnFrames_, {}); }
  /// For waiting on another thread that needs the gate.
  void withoutGate(const std::function<void()>& work);

  /// For runs that must replay alike. From now on the wall clock moves only with game time, from `startSeconds`; and
  /// before each frame and after the last, every reply that can come in has come, the requests taking their turns one
  /// by one, unless `heldOnPurpose` says that the server holds the request in flight. Replies then come at the same
  /// frames in every run.
  void runInLockStep(std::int64_t startSeconds);
  std::function<bool()> heldOnPurpose;
  /// While this says so, the frames that wait for a request in flight leave the game's clock where it is however long
  /// they wait: a request that waits out the game's time-out, which follows the wall clock, would otherwise see more
  /// game seconds pass on a busy machine than on an idle one.
  std::function<bool()> waitingOutTimeout;

  /// The visible nodes of the running scene, each before its children.
  std::vector<engine::Node*> visibleNodes() const;
  /// The same in the order in which the engine draws them: a node's children below z-order 0, then the node, then the
  /// rest of its children.
  std::vector<engine::Node*> drawOrder() const;
  /// The node drawn last of those that paint at this point of the window (a picture, a text or a tint, not a bare
  /// container or a clear layer), or null.
  engine::Node* topmostAt(engine::Point point) const;
  std::vector<engine::Node*> findAll(const std::string& name) const;
  /// The topmost visible node of that name (and tag), or null.
  engine::Node* find(const std::string& name, std::optional<int> tag = {}) const;
  /// The topmost visible node of a class, or null.
  template <class T>
  T* find() const {
    T* found = nullptr;
    for (engine::Node* node : visibleNodes()) {
      if (T* typed = dynamic_cast<T*>(node)) found = typed;
    }
    return found;
  }
  engine::Node* waitFor(const std::string& name, std::optional<int> tag = {});
  template <class T>
  T* waitFor(float limitSeconds = 30) {
    waitUntil([this] { return find<T>() != nullptr; }, typeid(T).name(), limitSeconds);
    return find<T>();
  }
  /// The text of the topmost visible label of that name.
  std::string textOf(const std::string& name);
  /// Whether a visible label, a toast's too, holds this text.
  bool shows(const std::string& text) const;
  bool showsText(const std::string& section, const std::string& key) const;
  bool showsErrorTip(int result) const;
  bool isBusy() const;

  /// A tap waits for its node, touches the middle of it, and settles.
  void tap(const std::string& name, std::optional<int> tag = {}) { tap(waitFor(name, tag)); }
  void tap(engine::Node* node) { tapAt(middleOf(node)); }
  void tapAt(engine::Point point);
  /// Taps the topmost label that shows exactly this text.
  void tapText(const std::string& text);
  /// A tap that does not settle: for looking at the screen while a request hangs.
  void press(const std::string& name, std::optional<int> tag = {}) { pressAt(middleOf(waitFor(name, tag))); }
  void pressAt(engine::Point point);
  void drag(engine::Point from, engine::Point to, int frames = 10);
  /// Types into the field that has the keyboard.
  void type(const std::string& text);
  void erase(int characters);
  void pressBack();

  /// Fails the test for a label that outgrows its box or button. With TOLVAR_GALLERY set, draws the frame into
  /// build/gallery/<name>.png, `size` pixels large (a window of another shape shows the screen between bars).
  void snapshot(const std::string& name, engine::PixelSize size = kSnapshotSize);
  /// Window shapes far from the design's, for a screen's pictures at each.
  static constexpr engine::PixelSize kOtherWindows[] = {{1260, 500}, {640, 760}, {1920, 1080}};

  static engine::Point middleOf(engine::Node* node);
  static constexpr engine::PixelSize kSnapshotSize{1200, 720};

 private:
  /// One frame; answers the game time that it took.
  float step();
  [[noreturn]] void giveUp(const std::string& what) const;

  /// Lets in each reply that the gate admits before the next frame, and waits for those still on their way.
  void deliverReplies();

  int framesInFlight_ = 0;
  double longestFrame_ = 0;
  std::vector<double> drawnFrames_;
  bool lockStep_ = false;
  std::shared_ptr<std::atomic<std::int64_t>> clockMicroseconds_;
};

}  // namespace tolvar::test
