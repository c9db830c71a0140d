#pragma once

#include <vector>

#include "engine/base/dictionary.h"
#include "screens/common/kit/slide_list.h"
#include "screens/heroes/hero_screen.h"
#include "screens/heroes/soldier_limits.h"

namespace engine {
class Slider;
}

namespace tolvar {

/// Picks the kind and number of soldiers for the model's edit cell. It sends nothing: the hero screen saves later.
class SelectedSoldierLayer : public HeroScreen, public SlideArrows {
 public:
  static SelectedSoldierLayer* create() { return engine::makeWithInit<SelectedSoldierLayer>(); }
  bool init();

  void selected(engine::Object* entry) override;
  /// The callback of a hero reload, for when the dialog is a scene of its own: it ends that scene.
  void loadInfoPlayerHeroList(int result, engine::Dictionary* heroes);

 private:
  enum Update { kClose = 1, kRefreshAndClose = 2 };

  std::vector<int> listedCodes() const;
  void addList(const std::vector<int>& codes);
  void addFormationMap();
  void addFigures();
  void addButtons();
  void addSlider();
  void choose(int code);
  int chosenCount() const;
  void handleUpdate(int code) override;

  void sliderActionCallBack();
  void menuSliderLeftMenuItemCallback();
  void menuSliderRightMenuItemCallback();
  void menuMaxMenuItemCallback();
  void menubianruMenuItemCallback();
  /// Leaves the formation as it was.
  void menucloseMenuItemCallback();
  /// The kind of a code's first digit: 2 and 3 stand for themselves, anything else for 1.
  static int getSoldierType(int type);

  Layout layout_{"SelectedSoldierLayerUIConfig.xml", "SelectedSoldierLayer"};
  SoldierLimits limits_;
  SelectedSoldierSlideLayer* list_ = nullptr;
  engine::Slider* slider_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::Label* hp_ = nullptr;
  engine::Label* attack_ = nullptr;
  engine::Label* defence_ = nullptr;
  engine::Label* available_ = nullptr;
  engine::Label* count_ = nullptr;
  engine::Retained<engine::Dictionary> reloadedHeroes_;
};

/// The dialog as a scene of its own.
class SelectedSoldierScene : public engine::Scene {
 public:
  static engine::Scene* scene() { return sceneWith(SelectedSoldierLayer::create()); }
};

}  // namespace tolvar
