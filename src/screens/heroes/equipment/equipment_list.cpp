/*
 * Builds the parts that equipment lists share: a name with its level, a tappable list item and a
 * paired icon and rank frame. The functions keep no state; the caller passes in the layout, list
 * or sprites to work on.
 */
#include "screens/heroes/equipment/equipment_list.h"

#include "platform/ui_utilities.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

constexpr int kNameWidth = 5;

}  // namespace

std::string nameWithLevel(const EquipmentState& piece) {
  return piece.getName() + (piece.getStrengthen() != 0 ? "+" + std::to_string(piece.getStrengthen()) : "");
}

engine::MenuItem* addEquipmentItem(const Layout& layout, ScrollMenu* list, const EquipmentState& piece,
                                   engine::MenuCallback callback) {
  engine::SpriteItem* item = layout.item(nullptr, "pEquipmentMenuItem", std::move(callback));
  layout.icon(item, "sprEquipmentIcon", piece.getIcon());
  layout.icon(item, "sprShade", piece.getShade());
  layout.add(item, "sprEquipmentNameBG");
  layout.label(item, "pTtfEquipmentName", kvo::UIUtilities::getProperString(piece.getName(), kNameWidth))
      ->setColor(piece.getColor());
  // The tag is the only link from the item back to its piece: the shift dialog looks a tapped item
  // up in the bag by it.
  list->addChild(item, 1, piece.getUuid());
  return item;
}

void showPieceIcon(engine::Node* icon, engine::Node* shade, const EquipmentState* piece) {
  for (auto [node, frame] : {std::pair{icon, piece ? piece->getIcon() : ""}, {shade, piece ? piece->getShade() : ""}}) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite) continue;
    sprite->setVisible(piece != nullptr);
    // With no piece the sprite is only hidden and keeps its last frame.
    if (piece) sprite->setFrameName(frame);
  }
}

}  // namespace tolvar
