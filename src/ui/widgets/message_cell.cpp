/*
 * Builds one row out of child nodes and turns touches on it into a tap or a deletion. A press is
 * noted when the touch begins and used up when it ends; a tap swaps the icon first and then calls
 * the owner's callback. Deletion goes through the parent list, which finds the row by its tag, so
 * the tag has to match the row's place there.
 */
#include "ui/widgets/message_cell.h"

#include <cmath>

#include "engine/widgets/font_label.h"
#include "ui/widgets/scroll_message_show_controller.h"

namespace tolvar {
namespace {

constexpr int kTouchPriority = -100;
constexpr int kIconTag = 1;
constexpr engine::Rect kTapArea{0, 0, 557, 54};
constexpr float kLowestTapY = 80;
constexpr float kTapTravel = 10;

}  // namespace

MessageCell::MessageCell(const std::string& normalIcon, std::string selectedIcon, const std::string& text,
                         engine::MenuCallback onTap)
    : icon_(engine::Sprite::create(normalIcon)), selectedIcon_(std::move(selectedIcon)), onTap_(std::move(onTap)) {
  const auto atCorner = [](auto* node, engine::Point corner) {
    node->setAnchorPoint({0, 0});
    node->setPosition(corner);
    return node;
  };
  auto* label = engine::FontLabel::create(text, "", 25, {500, 40}, engine::HAlign::Center, engine::VAlign::Center);
  label->setColor(engine::kBlack);
  auto* remove =
      engine::SpriteItem::createWithFrameNames("u_02_21.png", "u_02_21.png", {this, &MessageCell::menuDeleteCallback});
  setAnchorPoint({0, 0});
  addChild(atCorner(icon_, {0, 0}), 0, kIconTag);
  addChild(atCorner(engine::Sprite::create("button/wenben2.png"), {70, 0}));
  addChild(atCorner(label, {90, 8}));
  addChild(engine::Menu::createAtOrigin({atCorner(remove, {630, 0})}));
  enableTargetedTouches(kTouchPriority, false);
}

MessageCell* MessageCell::create(const std::string& normalIcon, const std::string& selectedIcon,
                                 const std::string& text, int, engine::MenuCallback onTap) {
  return engine::make<MessageCell>(normalIcon, selectedIcon, text, std::move(onTap));
}

void MessageCell::menuDeleteCallback() {
  // Does nothing unless the direct parent is the list. The call takes this row out of the list, so
  // nothing after it should rely on the row.
  if (auto* list = dynamic_cast<ScrollMessageShowController*>(getParent())) list->removeRow(getTag());
}

bool MessageCell::onTouchBegan(const engine::Touch& touch) {
  // The height limit is tested in the touch's own coordinates and the area in the row's: a touch
  // at y 79 presses no row, wherever the list has scrolled.
  pressed_ = touch.location.y >= kLowestTapY && kTapArea.contains(convertToNodeSpace(touch.location));
  return true;
}

void MessageCell::onTouchEnded(const engine::Touch& touch) {
  // The press is cleared on a drag too. Only vertical travel counts: from y 200 to 209 is a tap,
  // to 210 is not.
  if (!std::exchange(pressed_, false) || std::abs(touch.location.y - touch.startLocation.y) >= kTapTravel) return;
  changeHeadIcon();
  onTap_(this);
}

}  // namespace tolvar
