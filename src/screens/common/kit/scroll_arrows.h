#pragma once

#include "engine/scene/node.h"

namespace tolvar {

class ScrollMenu;

/// Each frame shows the arrow of every direction in which a scroll menu has more to show.
class ScrollArrows : public engine::Node {
 public:
  /// What a menu that cannot scroll does with its arrows: hides both, or hides the one towards the end and leaves the
  /// other as it is (as its layout shows it, until the menu has scrolled).
  enum class Unscrolled { kBothHidden, kStartLeft };

  ScrollArrows(ScrollMenu* menu, engine::Node* towardsStart, engine::Node* towardsEnd, Unscrolled unscrolled);

  /// `towardsStart` is the left or upper arrow. All three nodes already have a parent; this joins the menu's.
  static void attach(ScrollMenu* menu, engine::Node* towardsStart, engine::Node* towardsEnd,
                     Unscrolled unscrolled = Unscrolled::kBothHidden);

  void onEnter() override;
  void update(float dt) override;

 private:
  engine::Retained<ScrollMenu> menu_;
  engine::Retained<engine::Node> towardsStart_;
  engine::Retained<engine::Node> towardsEnd_;
  Unscrolled unscrolled_;
};

}  // namespace tolvar
