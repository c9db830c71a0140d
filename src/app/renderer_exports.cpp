// The native methods of tolvar.host.Renderer: the window, the frames and the application's life.
#include <utility>

#include "app/game_application.h"
#include "engine/scene/director.h"
#include "engine/system/message_box.h"
#include "engine/system/window.h"
#include "net/gate.h"
#include "platform/java/jni_helper.h"
#include "platform/settings.h"

namespace tolvar {
namespace {

using engine::Director;
using engine::WindowEvent;

// pumpEvents casts these values to jint unchanged, so a reordered enum would hand Java the wrong
// event; here it stops the build instead. An event added after ContextLost passes this check, so
// its number has to be matched in Renderer.java by hand.
static_assert(WindowEvent::Quit == WindowEvent{0} && WindowEvent::Minimized == WindowEvent{1} &&
                  WindowEvent::Restored == WindowEvent{2} && WindowEvent::ContextLost == WindowEvent{3},
              "Renderer.java knows the events by these numbers");

// Ended by shutDown, never by the exit of the process, when other threads may still be using the game.
GameApplication* application = nullptr;
// The first scene could not be made, and the log has said why.
bool launchFailed = false;

}  // namespace

extern "C" {

// Returns null when the window has opened, and otherwise the reason as text. The settings are read
// at this moment, so fullscreen, headless and mute must be set before the call to count for this
// window.
JNIEXPORT jstring JNICALL Java_tolvar_host_Renderer_openWindow(JNIEnv* env, jclass, jint width, jint height) {
  const kvo::Settings& settings = kvo::Settings::current();
  const engine::WindowOptions options{.title = "Tolvar",
                                      .size = {width, height},
                                      .fullscreen = settings.fullscreen,
                                      .headless = settings.headless,
                                      .mute = settings.mute};
  std::string problem;
  return engine::window::open(options, &problem) ? nullptr : kvo::toJava(env, problem);
}

JNIEXPORT void JNICALL Java_tolvar_host_Renderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
  const Gate::Hold hold;
  // An application that exists already means that the drawing context was made again: width and
  // height are then ignored, and no second application is made.
  if (application) return application->onContextRecreated();
  // The size goes to the director first, so that the application can rely on it while it is built
  // and run.
  Director::shared().setFrameSize({width, height});
  application = new GameApplication;
  if (!application->run()) {
    // The application is kept after a failed run, so shutDown still has to delete it.
    launchFailed = true;
    Director::shared().end();
  }
}

JNIEXPORT jint JNICALL Java_tolvar_host_Renderer_getFrameWidth(JNIEnv*, jclass) {
  return Director::shared().getFrameSize().width;
}

JNIEXPORT jint JNICALL Java_tolvar_host_Renderer_getFrameHeight(JNIEnv*, jclass) {
  return Director::shared().getFrameSize().height;
}

JNIEXPORT jintArray JNICALL Java_tolvar_host_Renderer_pumpEvents(JNIEnv* env, jclass) {
  std::vector<jint> codes;
  for (const WindowEvent event : engine::window::pumpEvents()) codes.push_back(static_cast<jint>(event));
  const auto count = static_cast<jsize>(codes.size());
  // The codes keep the order of the events: Minimized followed by Restored gives {1, 2}. No events
  // give an array of length zero, while null means that the allocation failed and an exception is
  // pending in Java.
  const jintArray events = env->NewIntArray(count);
  if (events) env->SetIntArrayRegion(events, 0, count, codes.data());
  return events;
}

JNIEXPORT void JNICALL Java_tolvar_host_Renderer_nativeFrame(JNIEnv*, jclass) { Director::shared().runFrame(); }

JNIEXPORT void JNICALL Java_tolvar_host_Renderer_nativePause(JNIEnv*, jclass) {
  // The hold comes before the pointer is read, since shutDown clears and deletes the application
  // under a hold as well.
  const Gate::Hold hold;
  if (application) application->onEnterBackground();
}

JNIEXPORT void JNICALL Java_tolvar_host_Renderer_nativeResume(JNIEnv*, jclass) {
  const Gate::Hold hold;
  if (application) application->onEnterForeground();
}

JNIEXPORT jdouble JNICALL Java_tolvar_host_Renderer_getFrameInterval(JNIEnv*, jclass) {
  return Director::shared().getAnimationInterval();
}

JNIEXPORT jboolean JNICALL Java_tolvar_host_Renderer_hasEnded(JNIEnv*, jclass) { return Director::shared().hasEnded(); }

JNIEXPORT jboolean JNICALL Java_tolvar_host_Renderer_hasFailed(JNIEnv*, jclass) { return launchFailed; }

JNIEXPORT jboolean JNICALL Java_tolvar_host_Renderer_saveScreenshot(JNIEnv* env, jclass, jstring path) {
  return Director::shared().saveScreenshot(kvo::fromJava(env, path));
}

JNIEXPORT void JNICALL Java_tolvar_host_Renderer_shutDown(JNIEnv*, jclass) {
  Director::shared().end();
  Director::shared().advance(0);
  Gate::shared().setLoopRunning(false);
  const Gate::Hold hold;
  // The pointer is already null when the destructor runs, so a later pause, resume or second
  // shutDown finds no application.
  delete std::exchange(application, nullptr);
  // What the deletion leaves in the pool goes now, while the window is still open; closing it
  // comes last.
  engine::drainPool();
  engine::window::close();
}

JNIEXPORT jint JNICALL Java_tolvar_host_Renderer_ask(JNIEnv* env, jclass, jstring title, jstring text,
                                                     jobjectArray buttons) {
  return engine::window::ask(kvo::fromJava(env, title), kvo::fromJava(env, text), kvo::fromJava(env, buttons));
}

JNIEXPORT void JNICALL Java_tolvar_host_Renderer_showMessageBox(JNIEnv* env, jclass, jstring title, jstring text) {
  engine::showMessageBox(kvo::fromJava(env, title), kvo::fromJava(env, text));
}

}  // extern "C"
}  // namespace tolvar
