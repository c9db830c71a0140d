#pragma once

#include "screens/common/kit/layout.h"
#include "ui/widgets/selected_delegate.h"

namespace tolvar {

/// The hall's first tab: the player's VIP, level, grade and record, and his free soldiers by kind and rank. It reads
/// the king model once. It claims every touch that reaches it, below the hall's buttons and its soldier grid.
class KingInformationLayer : public engine::Layer, public SelectedDelegate {
 public:
  KingInformationLayer();
  static KingInformationLayer* create() { return engine::make<KingInformationLayer>(); }

  void menuLeftCallback() {}
  void menuRightCallback() {}
  bool onTouchBegan(const engine::Touch&) override { return true; }

 private:
  void addPlayer();
  void addVip();
  void addFacts();
  void addSoldierGrid();

  Layout layout_{"KingInformationLayerUIConfig.xml", "KingInformationLayer"};
};

}  // namespace tolvar
