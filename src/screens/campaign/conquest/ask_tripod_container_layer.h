#pragma once

#include "screens/common/kit/screen.h"

namespace tolvar {

class AskTripodLayer;

/// The window of one state over the map: the state's own tab and the refinement tab. Closing it on a state that the
/// player holds saves the formation first.
class AskTripodContainerLayer : public Screen {
 public:
  static AskTripodContainerLayer* create() { return engine::makeWithInit<AskTripodContainerLayer>(); }
  bool init();

  void update(float dt) override;

  void showStateTab();
  void showForgingTab();
  void back();

 private:
  void markTabs(bool stateTab);

  int currentTab_ = 0;
  int shownScreen_ = 0;
  engine::SpriteItem* stateTab_ = nullptr;
  engine::SpriteItem* forgingTab_ = nullptr;
  AskTripodLayer* stateScreen_ = nullptr;
  engine::Node* forgingScreen_ = nullptr;
};

}  // namespace tolvar
