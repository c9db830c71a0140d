/*
 * Runs frames over a stack of scenes. Stack calls edit `stack_` and put what leaves it into
 * `dropped_`, while `running_` stays as it is until `changeScene` compares it with the top of the
 * stack. `runFrame` measures the elapsed time, simulates, submits the running scene's picture,
 * drains the pool and presents; `advance` simulates a given time without drawing, and `drawFrame`
 * and `capture` draw without simulating.
 */
#include "engine/scene/director.h"

#include <algorithm>

#include "engine/graphics/bitmap_font.h"
#include "engine/graphics/device.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/action_runner.h"
#include "engine/scene/posted_events.h"
#include "engine/scene/typing_focus.h"
#include "engine/system/window.h"

namespace engine {
namespace {

void call(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

Director& Director::shared() {
  static auto* const instance = new Director;
  return *instance;
}

void Director::setFrameSize(PixelSize size) {
  // A size of 0 by 0 counts as 1 by 1, so the scale from `designToFrame` stays above zero.
  frameSize_ = PixelSize{std::max(1, size.width), std::max(1, size.height)};
}

void Director::runWithScene(Scene* scene) {
  ended_ = false;
  pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (stack_.empty()) return pushScene(scene);
  dropped_.push_back(std::exchange(stack_.back(), scene));
}

void Director::pushScene(Scene* scene) {
  if (scene) stack_.emplace_back(scene);
}

void Director::popScene() {
  if (stack_.empty()) return;
  dropped_.push_back(std::move(stack_.back()));
  stack_.pop_back();
}

void Director::popToRootScene() {
  while (stack_.size() > 1) popScene();
}

void Director::end() { ending_ = true; }

void Director::stopAnimation() {
  if (std::exchange(animating_, false)) call(hooks_.loopStopped);
}

void Director::startAnimation() {
  if (std::exchange(animating_, true)) return;
  // With no last time, the next `runFrame` falls back to `now` and simulates 0 seconds instead of
  // the whole pause.
  lastFrame_.reset();
  call(hooks_.loopStarted);
}

void Director::runFrame() {
  if (!animating_) return;
  call(hooks_.frameStart);
  const auto now = std::chrono::steady_clock::now();
  simulate(std::chrono::duration<float>(now - std::exchange(lastFrame_, now).value_or(now)).count());
  const bool draws = window::isOpen() && !ended_;
  if (draws) submitFrame();
  finishFrame();
  if (draws) device::present();
}

void Director::drawFrame() {
  if (!window::isOpen() || ended_) return;
  call(hooks_.frameStart);
  submitFrame();
  call(hooks_.frameEnd);
  device::present();
}

void Director::submitFrame() {
  const Node* field = typing::focus();
  device::setTextInput(field ? std::optional(field->getWorldBoundingBox()) : std::nullopt);
  constexpr bool kWaitForPictures = false;
  device::submit(buildPicture(getFrameSize()), kWaitForPictures);
  TextureCache::shared().uploadAhead();
}

void Director::advance(float seconds) {
  call(hooks_.frameStart);
  simulate(seconds);
  finishFrame();
}

void Director::simulate(float seconds) {
  posted::runAll();
  ActionRunner::shared().step(seconds);
  Scheduler::shared().tick(seconds);
  changeScene();
}

void Director::changeScene() {
  const bool ending = std::exchange(ending_, false);
  while (ending && !stack_.empty()) popScene();
  // An empty stack alone does not end the run: before the first scene, nothing was dropped and no
  // end was asked for.
  if (stack_.empty() && (ending || !dropped_.empty())) ended_ = true;

  const Retained<Scene> next = stack_.empty() ? nullptr : stack_.back();
  // Pushing B on a running A and popping it within one frame leaves A on top: A neither exits nor
  // enters, and B gets `cleanup` without having entered.
  const bool changes = next != running_;
  if (changes && running_) {
    running_->keepForFrame();
    running_->onExit();
  }
  // The list is swapped for an empty one first, so a scene dropped during a `cleanup` waits for
  // the next scene change and does not disturb this loop.
  for (Scene* scene : std::exchange(dropped_, {})) {
    scene->keepForFrame();
    // A scene pushed twice and popped once is still in the stack and must keep its state.
    if (std::ranges::count(stack_, scene, &Retained<Scene>::get) == 0) scene->cleanup();
  }
  if (!changes) return;
  running_ = next;
  if (!next) return;
  next->onEnter();
  next->onEnterFinished();
}

void Director::finishFrame() {
  drainPool();
  call(hooks_.frameEnd);
}

const Renderer& Director::buildPicture(PixelSize size) {
  renderer_.begin(size);
  if (running_) running_->visit(renderer_);
  renderer_.end();
  return renderer_;
}

Image Director::capture(PixelSize size) {
  call(hooks_.frameStart);
  Image image;
  if (window::isOpen() || window::open({.size = getFrameSize(), .headless = true}))
    image = device::capture(buildPicture(size));
  TextureCache::shared().uploadAhead();
  call(hooks_.frameEnd);
  return image;
}

bool Director::saveScreenshot(const std::string& pngPath, std::optional<PixelSize> size) {
  return capture(size.value_or(getFrameSize())).savePng(pngPath);
}

void Director::purgeCaches() {
  BitmapFont::purgeCache();
  SpriteFrameCache::shared().purge();
  TextureCache::shared().purge();
}

}  // namespace engine
