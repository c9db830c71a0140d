/*
 * Builds one portrait tile: a hero's picture with a frame, name plate, rank, name and level as its
 * children. A child inherits its parent's scale, so the children are given the inverse to cancel
 * the tile's scale. heroPictureOf supplies a fallback picture when the tables have none.
 */
#include "screens/campaign/arena/portrait_tile.h"

#include "data/game_info.h"

namespace tolvar {
namespace {

constexpr char kNoHeroPicture[] = "u_06_00.png";
constexpr float kFrameScale = 0.97f;

enum OnPortraitTag { kFrameTag = 22, kNamePlateTag = 23, kRankTag = 48, kNameTag = 49, kLevelTag = 50 };

void scaleBy(engine::Node* node, float scale) {
  if (node) node->setScale(scale);
}

}  // namespace

std::string heroPictureOf(int heroType) {
  const HeroInfo* hero = GameInfo::sharedInfo()->getHeroInfo(heroType);
  return hero && !hero->getPicture().empty() ? hero->getPicture() : kNoHeroPicture;
}

engine::Sprite* addPortraitTile(const Layout& layout, engine::Node* parent, const PortraitTile& tile) {
  const std::string picture = heroPictureOf(tile.heroType);
  engine::Sprite* portrait = tile.pictureEntry.empty() ? engine::Sprite::createWithFrameName(picture)
                                                       : layout.icon(nullptr, tile.pictureEntry, picture);
  portrait->setScale(tile.scale * tile.factor);
  portrait->setPosition(tile.at);
  addTo(parent, portrait, {.tag = tile.tag});

  // The factor is left out, so the children still grow with it: at scale 0.5 and factor 1.1 the
  // portrait has 0.55, and an undo of 2 brings a child to 1.1. The scale must not be 0.
  const float undo = 1 / tile.scale;
  if (tile.touched) {
    auto* menu = addTo(portrait, engine::Menu::createAtOrigin());
    scaleBy(layout.item(menu, "PicFrameSpriteMis", tile.touched, {.tag = tile.tag}), kFrameScale * undo);
  } else {
    scaleBy(layout.sprite(portrait, "PicFrameSprite", {.tag = kFrameTag}), kFrameScale * undo);
  }
  scaleBy(layout.sprite(portrait, "NameBgSprite", {.tag = kNamePlateTag}), undo);
  engine::Label* rank = layout.label(portrait, "GameRankLabel", std::to_string(tile.rank), {.tag = kRankTag});
  // Without a rankScale the label keeps the layout's scale and shrinks with the portrait.
  if (tile.rankScale) scaleBy(rank, *tile.rankScale * undo);
  scaleBy(layout.label(portrait, "GameNameLabel", tile.nickname, {.tag = kNameTag}), undo);
  scaleBy(layout.label(portrait, "GameLevelLabel", "Lv" + std::to_string(tile.level), {.tag = kLevelTag}),
          kTileNumberScale * undo);
  return portrait;
}

}  // namespace tolvar
