/*
 * Assembles a hero's card as one sprite with its parts as children, so that moving or scaling the
 * card takes them all along. It is returned without a parent, for the caller to add.
 */
#include "screens/common/heroes/hero_card.h"

#include "data/hero_state.h"
#include "engine/widgets/bitmap_label.h"
#include "engine/widgets/font_label.h"
#include "screens/common/kit/layout.h"

namespace tolvar {
namespace {

constexpr float kPortraitScale = 0.643f;
constexpr float kShadeScale = 1.63f;
constexpr float kTextSize = 18;

}  // namespace

engine::Sprite* createHeroCard(const HeroState& hero) {
  using engine::Sprite;
  Sprite* card = Sprite::createWithFrameName("u_01_23.png");
  const engine::Size size = card->getContentSize();

  // The negative z values put the portrait lowest and the shade over it, both under the card's
  // other children.
  Sprite* portrait = addTo(card, Sprite::createWithFrameName(hero.getPicture()), {-2});
  portrait->setAnchorPoint({0, 0});
  portrait->setScale(kPortraitScale);
  centered(addTo(card, Sprite::createWithFrameName(hero.getShade()), {-1}))->setScale(kShadeScale);

  // A negative y places the plate below the card's lower edge, outside its content size.
  addTo(card, Sprite::createWithFrameName("u_01_289.png"))->setPosition(size.width / 2, -16);
  auto* name = addTo(card, engine::FontLabel::create(hero.getName(), kTextSize));
  name->setColor(hero.getColor());
  name->setPosition(size.width / 2, -15);

  auto* level = addTo(card, engine::BitmapLabel::create("Lv" + std::to_string(hero.getLv()), "font/NewWord3.fnt"));
  // Anchored by its upper-left corner, at the card's top.
  level->setAnchorPoint({0, 1});
  level->setPosition(2, size.height);
  level->setFontSize(kTextSize);
  return card;
}

}  // namespace tolvar
