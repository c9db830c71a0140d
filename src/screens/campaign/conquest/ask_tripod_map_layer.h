#pragma once

#include <array>
#include <string>

#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

/// The map of the nine states: a touch on a state that the player may enter opens its window.
class AskTripodMapLayer : public Screen {
 public:
  static engine::Scene* scene();
  static AskTripodMapLayer* create() { return engine::makeWithInit<AskTripodMapLayer>(); }
  bool init();

  bool onTouchBegan(const engine::Touch& touch) override;
  void update(float dt) override;

  void GetAllStateInfoCallback(int result, engine::Dictionary* states);
  void GetStateMenuItemCallback(int result, engine::Dictionary* record);

 private:
  void showOwners();
  void openState(int cityIndex);
  void handleUpdate(int code) override;

  std::array<engine::Sprite*, 9> regions_{};
  std::array<engine::Sprite*, 9> icons_{};
  std::array<engine::Label*, 9> owners_{};
  std::string refusal_;
  engine::Retained<engine::Dictionary> record_;
  engine::Retained<engine::Dictionary> states_;
};

}  // namespace tolvar
