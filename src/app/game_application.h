#pragma once

#include "app/texture_reload.h"
#include "engine/scene/application.h"

namespace tolvar {

/// A frame size the content is drawn for, and the folder that holds it.
struct ResourceEntry {
  int width;
  int height;
  char directory[100];
};

/// The four content folders, in the order they are known.
extern const ResourceEntry kResourceEntries[4];

/// The game's one application object. The host's exports call it on the main thread with the gate held.
class GameApplication : public engine::Application {
 public:
  ~GameApplication() override;

  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;
  /// The drawing context is new, and every texture is gone.
  void onContextRecreated();
  /// Pushes the scene that brings the textures back; while that is still up, it only starts again.
  void showLoadingTempScene();

  /// Where the content for a frame of this height is looked for first.
  static const char* resourceDirectoryFor(int frameHeight);

 private:
  engine::Retained<LoadingTempLayer> reloadLayer_;
};

}  // namespace tolvar
