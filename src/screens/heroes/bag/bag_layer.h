#pragma once

#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

class PlayerState;

/// The bag window over the city: four tabs, of which one page is alive at a time.
class BagLayer : public Screen {
 public:
  enum Tag : int {
    kTagAllTab = 3,
    kTagPropsTab = 4,
    kTagEquipmentTab = 5,
    kTagTreasureTab = 6,
    kTagClose = 7,
    kTagMenu = 8,
    kTagAllPage = 9,
    kTagPropsPage = 10,
    kTagEquipmentPage = 11,
    kTagTreasurePage = 12,
  };

  static BagLayer* create(engine::Dictionary* items, engine::Dictionary* equipment, engine::Dictionary* treasures,
                          PlayerState* playerState, bool fromAcademy);

  bool init(engine::Dictionary* items, engine::Dictionary* equipment, engine::Dictionary* treasures,
            PlayerState* playerState, bool fromAcademy);

  void menuAllProAndEquAndTreLayerMenuItemCallback() { showTab(kTagAllTab); }
  void menuPropsMenuItemCallback() { showTab(kTagPropsTab); }
  void menuEquipmentMenuItemCallback() { showTab(kTagEquipmentTab); }
  void menuTreasureMenuItemCallback() { showTab(kTagTreasureTab); }
  void menucloseMenuItemCallback();

 private:
  void showTab(int tabTag);
};

/// A scene that holds a bag alone, scaled to the window.
class BagScene {
 public:
  static engine::Scene* scene(engine::Dictionary* items, engine::Dictionary* equipment, engine::Dictionary* treasures,
                              PlayerState* playerState);
};

}  // namespace tolvar
