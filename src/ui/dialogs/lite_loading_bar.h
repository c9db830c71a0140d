#pragma once

#include "engine/scene/scene.h"
#include "ui/widgets/blocking_layer.h"

namespace tolvar {

enum class LiteLoadingBarType { Spinner = 1, HoppingMarker };

/// The busy indicator. While shown it blocks every touch, also those of dialogs. A new one is SHOWN: hide it at once.
class LiteLoadingBar : public BlockingLayer {
 public:
  LiteLoadingBar(LiteLoadingBarType type, engine::Color4 color);
  static LiteLoadingBar* loadingBarWithType(LiteLoadingBarType type = LiteLoadingBarType::Spinner,
                                            engine::Color4 color = kShadeColor);
  static engine::Scene* sceneWithType(LiteLoadingBarType type, engine::Color4 color);

  /// Seats the marker's ground below the centre and shows the pictures of the type.
  void initWithType(LiteLoadingBarType type);

  void show();
  void hide();
  void switchToType(LiteLoadingBarType type);
  void setIsVisible(bool visible) { setVisible(visible); }
  void setIsTouchEnabled(bool enabled) { setTouchEnabled(enabled); }

  /// Hops there and back.
  static engine::Action* actionAboutMonsterMove(float duration, float distance);

 private:
  Node* addPicture(const char* file, engine::Point position, int tag);

  Node* ground_;
  Node* marker_;
  Node* spinner_;
  LiteLoadingBarType type_ = LiteLoadingBarType::Spinner;
};

}  // namespace tolvar
