#include "screens/common/kit/scroll_arrows.h"

#include "ui/scroll_menu.h"

namespace tolvar {
namespace {

constexpr int kAtStart = -1;
constexpr int kAtEnd = 1;

}  // namespace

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
  const int place = static_cast<int>(menu_->getmenuPos());
  towardsStart_->setVisible(scrolls && place != kAtStart);
  towardsEnd_->setVisible(scrolls && place != kAtEnd);
}

}  // namespace tolvar
