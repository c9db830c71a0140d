/*
 * Gives engine tests a director with a running scene, a temporary content folder and a trace of
 * what was called. A test adds nodes, posts touches or advances time, and then looks at the nodes,
 * the trace or the collected warnings. The director is shared between tests, so the destructor
 * ends the scene, purges the caches and closes the window.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/system/window.h"
#include "tests/paths.h"

namespace engine {

inline void PrintTo(Point point, std::ostream* out) { *out << '{' << point.x << ',' << point.y << '}'; }
// The unary plus prints the channels as numbers; as bytes they would come out as characters.
inline void PrintTo(Color4 c, std::ostream* out) { *out << +c.r << ',' << +c.g << ',' << +c.b << ',' << +c.a; }

/// A running scene over an empty content folder, with the warnings collected.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    files::setContentRoot(folder.path());
    setLogSink([this](LogPriority priority, std::string_view, std::string_view message) {
      if (priority >= LogPriority::Warning) warnings.emplace_back(message);
    });
    director.runWithScene(scene);
    frame();
  }

  ~EngineTest() override {
    director.end();
    frame();
    director.purgeCaches();
    window::close();
    // The sink captures this fixture and writes to warnings, which is destroyed before the scene,
    // so it must be gone by then.
    setLogSink({});
  }

  // With 0 seconds a frame still handles pending work, such as posted input, without moving time
  // on.
  void frame(float seconds = 0) { director.advance(seconds); }

  void touch(TouchPhase phase, Point location) {
    input::postTouch(phase, location);
    frame();
  }

  void tap(Point location) {
    input::postTap(location);
    frame();
  }

  template <class T>
  T* add(T* node, Point position = {}, int z = 0) {
    node->setPosition(position);
    scene->addChild(node, z);
    return node;
  }

  // The temporary stream closes at the end of the statement, so the file is complete for the next
  // read.
  void write(const std::string& name, const std::string& text) { std::ofstream(folder.path() / name) << text; }

  /// Something to call that leaves `name` in the trace.
  auto note(std::string name) {
    return [this, name] { trace += name + " "; };
  }
  std::string takeTrace() { return std::exchange(trace, {}); }

  std::string trace;  // first, since dying nodes write to it
  tolvar::test::TempDir folder;
  Director& director = Director::shared();
  Retained<Scene> scene = Scene::create();
  std::vector<std::string> warnings;
};

}  // namespace engine
