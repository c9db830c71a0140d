#pragma once

#include "screens/common/kit/layout.h"
#include "screens/common/kit/slide_list.h"

namespace tolvar {

/// The hall's third tab: every famous hero, numbered, and the story of the one chosen. Those not yet obtained keep
/// their secrets behind question marks. It takes no touch of its own: at the hall's priority, a tab added after the
/// hall's menu would be asked first and take the touches of the hall's tab buttons and Back.
class KingHeroRecordLayer : public engine::Layer, public SlideArrows {
 public:
  KingHeroRecordLayer();
  static KingHeroRecordLayer* create() { return engine::make<KingHeroRecordLayer>(); }

  void selected2(engine::Object* row) override;
  void menuCloseCallback();

 private:
  void setSlideList();
  void showHero(int heroType);
  void showUnknown();

  Layout layout_{"KingHeroRecordLayerUIConfig.xml", "KingHeroRecordLayer"};
  Layout rowLayout_{"KingHeroRecordLayerUIConfig.xml", "KingHeroRecordLayer", 1};
};

}  // namespace tolvar
