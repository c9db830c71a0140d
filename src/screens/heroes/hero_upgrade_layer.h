#pragma once

#include "data/hero_state.h"
#include "screens/common/kit/screen.h"

namespace engine {
class Slider;
}

namespace tolvar {

/// Feeds pure spirit to a hero until they reach the next quality, whose attributes it previews.
class HeroUpgradeLayer : public Screen {
 public:
  static HeroUpgradeLayer* create(HeroState* hero) { return engine::makeWithInit<HeroUpgradeLayer>(hero); }
  bool init(HeroState* hero);

  void update(float dt) override;

 private:
  enum Update { kFed = 1 };

  void addPreview();
  void addSlider();

  void menuCallback(engine::Object* sender);
  void generalPromoteCallback(int result, bool advanced);
  void handleUpdate(int code) override;

  int chosenCount() const;
  void refresh();
  /// The slider's handler: what it would take, and what would be left.
  void changePureSpiritCountBySlider();
  /// The growth so far, and the slider's range.
  void showProgress();

  Layout layout_{"HeroUpgradeLayerUIConfig.xml", "HeroUpgradeLayer"};
  engine::Retained<HeroState> hero_;
  CommonBarNode* growthBar_ = nullptr;
  engine::Label* growth_ = nullptr;
  engine::Label* pureSpirit_ = nullptr;
  engine::Label* tip_ = nullptr;
  engine::Slider* slider_ = nullptr;
  engine::Menu* menu_ = nullptr;
  bool advanced_ = false;
  bool refreshAfterBuying_ = false;
};

}  // namespace tolvar
