#pragma once

#include <string>

#include "screens/common/kit/screen.h"

namespace tolvar {

/// The base of the modal hero screens, which lie over one another on the running scene.
class HeroScreen : public Screen {
 protected:
  /// Dims what lies beneath and takes its touches. A lost session returns to the title, as on every screen.
  HeroScreen();

  /// Above the screen's content.
  void addToastAndBusyIndicator(int toastTag, int busyTag);
};

inline constexpr int kHeroToastZ = 100;

void openOnScene(engine::Node* screen, int tag = engine::kNoTag);

/// Gives a button this frame, grey while it is held, no larger than an icon.
void showOnButton(engine::SpriteItem* button, const std::string& frame);

/// The brown of a slider's empty track.
inline constexpr engine::Color3 kSliderTrackTint{132, 88, 52};

}  // namespace tolvar
