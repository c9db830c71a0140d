#pragma once

#include "engine/scene/node.h"

namespace tolvar {

class ScrollMenu;

/// Each frame shows the arrow of every direction in which a scroll menu has more to show.
class ScrollArrows : public engine::Node {
 public:
  ScrollArrows(ScrollMenu* menu, engine::Node* towardsStart, engine::Node* towardsEnd);

  /// `towardsStart` is the left or upper arrow. All three nodes already have a parent; this joins the menu's.
  static void attach(ScrollMenu* menu, engine::Node* towardsStart, engine::Node* towardsEnd);

  void onEnter() override;
  void update(float dt) override;

 private:
  engine::Retained<ScrollMenu> menu_;
  engine::Retained<engine::Node> towardsStart_;
  engine::Retained<engine::Node> towardsEnd_;
};

}  // namespace tolvar
