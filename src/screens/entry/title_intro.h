#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace tolvar {

/// The title's opening: a tour of the painting, then its ornaments, the logo and the buttons, one stage after another.
struct TitleIntro {
  void start();
  /// Ends the tour and brings in the logo and the buttons.
  void skip();
  void runStage(int stage);

  // Children of the title, which also holds this.
  engine::Node* background = nullptr;
  engine::Node* firstOrnament = nullptr;
  engine::Node* secondOrnament = nullptr;
  engine::Node* star = nullptr;
  engine::Node* motto = nullptr;
  engine::Node* logo = nullptr;
  engine::Node* login = nullptr;
  engine::Node* registration = nullptr;
  engine::Node* quickRegistration = nullptr;
  /// Called once the last button has come in.
  std::function<void()> ended;
};

}  // namespace tolvar
