#pragma once

#include "engine/widgets/slider.h"
#include "screens/common/kit/layout.h"

namespace tolvar {

/// The slider with its minus and plus buttons that chooses a number of soldiers, and shows the number and its price.
class AmountSlider {
 public:
  /// The slider joins the menu's parent.
  void build(const Layout& layout, engine::Menu* menu, engine::Label* amount, engine::Label* cost);
  /// Back to 0, with a new range and price for one.
  void reset(int maximum, int price);
  int amount() const { return static_cast<int>(slider_->getValue()); }

 private:
  void changeSoldierCountBySlider();

  engine::Slider* slider_ = nullptr;
  engine::Label* amount_ = nullptr;
  engine::Label* cost_ = nullptr;
  int price_ = 0;
};

}  // namespace tolvar
