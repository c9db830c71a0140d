/*
 * Turns a hero, soldier or item record into the same small set of picture, shade, name and colour,
 * then draws that set into a cell from the layout entries the caller names.
 */
#include "screens/city/dialogs/card_face.h"

#include "data/hero_state.h"
#include "data/soldier_info.h"
#include "platform/ui_utilities.h"

namespace tolvar {
namespace {

constexpr int kNarrowPlateWidth = 5;

// The picture is a parameter because the records name its getter differently, such as getIcon for
// items and getSoldierPicture for soldiers.
template <class Record>
CardFace faceOf(const Record& record, const std::string& picture) {
  return {picture, record.getShade(), record.getName(), record.getColor()};
}

}  // namespace

CardFace CardFace::of(const HeroInfo* hero) { return hero ? faceOf(*hero, hero->getPicture()) : CardFace{}; }
CardFace CardFace::of(const HeroState* hero) {
  // This overload tests the hero's table record, not the pointer, so the hero itself must not be
  // null.
  return hero->getInfo() ? faceOf(*hero, hero->getPicture()) : CardFace{};
}
CardFace CardFace::of(const BaseItemInfo* item) { return item ? faceOf(*item, item->getIcon()) : CardFace{}; }

CardFace CardFace::of(const SoldierInfo* soldier) {
  return soldier ? faceOf(*soldier, soldier->getSoldierPicture()) : CardFace{};
}

CardFace CardFace::shortened() const {
  return {picture, shade, kvo::UIUtilities::getProperString(name, kNarrowPlateWidth), color};
}

engine::Sprite* CardFace::addTo(engine::Node* cell, const Layout& layout, const CardEntries& entries,
                                engine::Node* shadeHolder) const {
  // Within one cell the picture at -2 lies behind the shade at -1, and the name at 1 lies in front
  // of both.
  layout.icon(shadeHolder ? shadeHolder : cell, entries.shade, shade, {-1});
  layout.add(cell, entries.plate);
  layout.label(cell, entries.name, name, {1})->setColor(color);
  return layout.icon(cell, entries.icon, picture, {-2});
}

}  // namespace tolvar
