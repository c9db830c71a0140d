#pragma once

#include "screens/common/kit/screen.h"

namespace engine {
class Slider;
}

namespace tolvar {

/// Buys soldiers of one kind for the garrison of the state that the player holds.
class AskTripodBuySoldierLayer : public Screen {
 public:
  /// For the kind that the model names now; it keeps that kind, whatever the model says later.
  static AskTripodBuySoldierLayer* create() { return engine::makeWithInit<AskTripodBuySoldierLayer>(); }
  bool init();

  void update(float dt) override;
  void StateRecruitSoldierCallback(int result);
  /// Nothing needs refreshing while the dialog is open.
  void UpdateBaseInfo() {}

  int count() const { return count_; }
  int maximum() const;

 private:
  void buildSoldier(const Layout& layout);
  void buildSlider(const Layout& layout);
  void handleUpdate(int code) override;

  int code_ = 0;
  int price_ = 1;
  int count_ = 0;
  engine::Slider* slider_ = nullptr;
  engine::Label* countLabel_ = nullptr;
  engine::Label* cost_ = nullptr;
};

}  // namespace tolvar
