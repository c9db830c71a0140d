/*
 * Builds a notice titled with one attribute name, which either visible button removes; a third
 * button with an empty callback stays hidden at the second one's place.
 */
#include "screens/heroes/hero_increase_tip_layer.h"

#include <array>

#include "engine/widgets/font_label.h"
#include "screens/common/kit/layout.h"

namespace tolvar {

bool HeroIncreaseTipLayer::init(int kind) {
  constexpr std::array kTitles{"CON", "INT", "Health", "Lead", "Skill"};
  // kind indexes the titles in the order of the header's Kind, so 3 gives "Lead"; anything outside
  // 0 to 4 fails before a node is added.
  if (kind < 0 || kind >= std::ssize(kTitles)) return false;
  addTo(this, engine::FontLabel::create(kTitles[kind], 32))->setPosition(400, 290);

  auto* menu = addTo(this, engine::Menu::createAtOrigin());
  const auto button = [menu](const char* file, engine::Point position, engine::MenuCallback callback) {
    auto* item = addTo(menu, engine::SpriteItem::createWithFiles(file, "", std::move(callback)));
    item->setPosition(position);
    return item;
  };
  const auto remove = [this] { removeFromParent(); };
  button("button/guanbi.png", {520, 310}, remove);
  button("button/queren.png", {400, 200}, {})->setVisible(false);
  button("button/buchongwuhun.png", {400, 200}, remove);
  enableTargetedTouches(engine::kMenuTouchPriority, false);
  return true;
}

}  // namespace tolvar
