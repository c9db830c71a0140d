/*
 * Keeps two arrow nodes in step with a scroll menu by checking its position every frame, so the
 * menu need not report its moves.
 */
#include "screens/common/kit/scroll_arrows.h"

#include "ui/widgets/scroll_menu.h"

namespace tolvar {

ScrollArrows::ScrollArrows(ScrollMenu* menu, engine::Node* towardsStart, engine::Node* towardsEnd,
                           Unscrolled unscrolled)
    : menu_(menu), towardsStart_(towardsStart), towardsEnd_(towardsEnd), unscrolled_(unscrolled) {}

void ScrollArrows::attach(ScrollMenu* menu, engine::Node* towardsStart, engine::Node* towardsEnd,
                          Unscrolled unscrolled) {
  // The menu must already have a parent, which takes this node as a child.
  menu->getParent()->addChild(engine::make<ScrollArrows>(menu, towardsStart, towardsEnd, unscrolled));
}

void ScrollArrows::onEnter() {
  Node::onEnter();
  scheduleUpdate();
  // Sets the arrows at once instead of waiting for the first scheduled update.
  update(0);
}

void ScrollArrows::update(float) {
  const bool scrolls = menu_->isMoveMenu() && menu_->isVisible();
  // In this mode the start arrow keeps its present visibility.
  if (!scrolls && unscrolled_ == Unscrolled::kStartLeft) return towardsEnd_->setVisible(false);
  const int place = menu_->getmenuPos();
  // Between the two ends both arrows show.
  towardsStart_->setVisible(scrolls && place != ScrollMenu::kAtStart);
  towardsEnd_->setVisible(scrolls && place != ScrollMenu::kAtEnd);
}

}  // namespace tolvar
