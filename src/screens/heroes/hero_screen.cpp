/*
 * Gives hero screens their shared set-up: a shaded modal base, a toast and busy indicator,
 * placement on the running scene, and icons on buttons.
 */
#include "screens/heroes/hero_screen.h"

#include "engine/scene/director.h"

namespace tolvar {
namespace {

constexpr int kScreenZ = 11;
constexpr float kIconSize = 56;

engine::Sprite* icon(const std::string& frame, engine::Color3 tint) {
  engine::Sprite* sprite = engine::Sprite::createWithFrameName(frame);
  sprite->setColor(tint);
  // Only shrinks: a frame 112 wide is scaled by 0.5, while narrower ones keep their size.
  if (sprite->getContentSize().width > kIconSize) sprite->setScale(kIconSize / sprite->getContentSize().width);
  return sprite;
}

}  // namespace

HeroScreen::HeroScreen() {
  addShade();
  makeModal();
}

void HeroScreen::addToastAndBusyIndicator(int toastTag, int busyTag) {
  addToast({kHeroToastZ, toastTag});
  addBusyIndicator({kHeroToastZ, busyTag});
}

void openOnScene(engine::Node* screen, int tag) {
  addTo(engine::Director::shared().getRunningScene(), screen, {kScreenZ, tag});
}

void showOnButton(engine::SpriteItem* button, const std::string& frame) {
  button->setNormalImage(icon(frame, engine::kWhite));
  button->setSelectedImage(icon(frame, engine::kGray));
  // Fixes the button at 56 by 56, whatever the size of the frame.
  button->setContentSize({kIconSize, kIconSize});
}

}  // namespace tolvar
