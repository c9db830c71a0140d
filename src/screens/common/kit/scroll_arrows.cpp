#include "screens/common/kit/scroll_arrows.h"

#include "ui/widgets/scroll_menu.h"

namespace tolvar {

ScrollArrows::ScrollArrows(ScrollMenu* menu, engine::Node* towardsStart, engine::Node* towardsEnd)
    : menu_(menu), towardsStart_(towardsStart), towardsEnd_(towardsEnd) {}

void ScrollArrows::attach(ScrollMenu* menu, engine::Node* towardsStart, engine::Node* towardsEnd) {
  menu->getParent()->addChild(engine::make<ScrollArrows>(menu, towardsStart, towardsEnd));
}

void ScrollArrows::onEnter() {
  Node::onEnter();
  scheduleUpdate();
  update(0);
}

void ScrollArrows::update(float) {
  const bool scrolls = menu_->isMoveMenu() && menu_->isVisible();
  const int place = menu_->getmenuPos();
  towardsStart_->setVisible(scrolls && place != ScrollMenu::kAtStart);
  towardsEnd_->setVisible(scrolls && place != ScrollMenu::kAtEnd);
}

}  // namespace tolvar
