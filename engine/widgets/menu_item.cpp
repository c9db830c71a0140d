/*
 * Gives menu items their looks: one kind swaps between up to three nodes, the other rescales and
 * recolours a label. Selecting or enabling an item first lets the base class store the new state
 * and then works out the whole look from it. That order matters, since the look is read back
 * through `isSelected` and `isEnabled`. `activate` hands the item itself to the callback.
 */
#include "engine/widgets/menu_item.h"

#include "engine/widgets/font_label.h"
#include "engine/widgets/sprite.h"

namespace engine {
namespace {

SpriteItem* itemOf(Sprite* (*sprite)(const std::string&), const std::string& normal, const std::string& selected,
                   MenuCallback callback) {
  Sprite* held = sprite(selected.empty() ? normal : selected);
  // The tint goes to a second sprite of the same picture, so the normal one keeps its colours.
  if (selected.empty()) held->setColor(kGray);
  return SpriteItem::create(sprite(normal), held, std::move(callback));
}

}  // namespace

MenuItem::MenuItem(MenuCallback callback) : callback_(std::move(callback)) { Node::setAnchorPoint({0.5F, 0.5F}); }

void MenuItem::activate() {
  if (enabled_) callback_(this);
}

SpriteItem::SpriteItem(Node* normal, Node* selected, Node* disabled, MenuCallback callback)
    : MenuItem(std::move(callback)) {
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
}

SpriteItem* SpriteItem::create(Node* normal, Node* selected, MenuCallback callback) {
  return create(normal, selected, nullptr, std::move(callback));
}

SpriteItem* SpriteItem::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
  return make<SpriteItem>(normal, selected, disabled, std::move(callback));
}

SpriteItem* SpriteItem::createWithFrameNames(const std::string& normal, const std::string& selected,
                                             MenuCallback callback) {
  return itemOf(Sprite::createWithFrameName, normal, selected, std::move(callback));
}

SpriteItem* SpriteItem::createWithFiles(const std::string& normal, const std::string& selected, MenuCallback callback) {
  return itemOf(Sprite::create, normal, selected, std::move(callback));
}

void SpriteItem::setNormalImage(Node* image) {
  replaceImage(normal_, image);
  // A null image leaves the size as it was.
  if (image) setContentSize(image->getContentSize());
}

void SpriteItem::setSelectedImage(Node* image) { replaceImage(selected_, image); }
void SpriteItem::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

void SpriteItem::replaceImage(Retained<Node>& slot, Node* image) {
  const Retained<Node> old = std::exchange(slot, image);
  // One node may fill several slots, so the old one leaves the item once no slot holds it; the
  // slot being changed already has its new image here.
  if (old != normal_ && old != selected_ && old != disabled_) removeChild(old);
  if (image && image->getParent() != this) {
    image->setAnchorPoint({});
    addChild(image, 0);
    // Captions that were added before keep their place in front.
    drawFirstAmongEquals(image);
  }
  showCurrentImage();
}

void SpriteItem::showCurrentImage() {
  // The disabled image wins over the selected one. A disabled item without one still shows its
  // selected image while selected, and a null `special` falls back to the normal image.
  const Node* special = !isEnabled() && disabled_ ? disabled_.get() : isSelected() ? selected_.get() : nullptr;
  for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
    // Comparing nodes, not slots, gives a node shared by two slots the same answer both times.
    if (image) image->setVisible(image == (special ? special : normal_.get()));
  }
}

void SpriteItem::selected() {
  MenuItem::selected();
  showCurrentImage();
}

void SpriteItem::unselected() {
  MenuItem::unselected();
  showCurrentImage();
}

void SpriteItem::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  showCurrentImage();
}

void SpriteItem::setColor(Color3 color) {
  MenuItem::setColor(color);
  for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
    if (image) image->setColor(color);
  }
}

void SpriteItem::setOpacity(std::uint8_t opacity) {
  MenuItem::setOpacity(opacity);
  for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
    if (image) image->setOpacity(opacity);
  }
}

TextItem::TextItem(Label* label, MenuCallback callback)
    : MenuItem(std::move(callback)), label_(label), labelScale_(label->getScaleX(), label->getScaleY()) {
  // The item takes over the label's colour, because `updateLook` repaints an enabled label in the
  // item's colour.
  MenuItem::setColor(label->getColor());
  label->setAnchorPoint({0.5F, 0.5F});
  addChild(label);
  setString(label->getString());
}

TextItem* TextItem::create(Label* label, MenuCallback callback) { return make<TextItem>(label, std::move(callback)); }

TextItem* TextItem::create(const std::string& text, float fontSize, MenuCallback callback) {
  return create(FontLabel::create(text, fontSize), std::move(callback));
}

void TextItem::setString(const std::string& text) {
  label_->setString(text);
  const Size size = label_->getContentSize();
  // The size uses the scale without the hold, so text set during a hold does not enlarge the item.
  // A label of 100 by 20 at scale 2 gives 200 by 40, with its centre at (100, 20).
  setContentSize({size.width * labelScale_.x, size.height * labelScale_.y});
  label_->setPosition(getContentSize().center());
}

void TextItem::updateLook() {
  constexpr float kHeldScale = 1.1F;
  // Starting from the stored scale keeps repeated calls from adding up: a label at scale 2 goes to
  // 2.2 and back to 2.
  const Point scale = labelScale_ * (isSelected() ? kHeldScale : 1);
  label_->setScale(scale.x, scale.y);
  label_->setColor(isEnabled() ? getColor() : kGray);
}

void TextItem::selected() {
  MenuItem::selected();
  updateLook();
}

void TextItem::unselected() {
  MenuItem::unselected();
  updateLook();
}

void TextItem::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateLook();
}

void TextItem::setColor(Color3 color) {
  MenuItem::setColor(color);
  updateLook();
}

void TextItem::setOpacity(std::uint8_t opacity) {
  MenuItem::setOpacity(opacity);
  label_->setOpacity(opacity);
}

}  // namespace engine
