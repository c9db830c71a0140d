#pragma once

#include <string>

#include "data/item_state.h"
#include "screens/common/kit/layout.h"

namespace tolvar {

class ScrollMenu;

/// "Name+3", or the bare name of a piece at level 0, as the equipment screens write it.
std::string nameWithLevel(const EquipmentState& piece);

/// A piece can take another's levels only while it has none of its own.
inline bool canShiftOnto(const EquipmentState* piece) { return piece && piece->getStrengthen() == 0; }

/// The item of a piece in a list of the layout's "pEquipmentMenuItem", tagged with the piece's client id.
engine::MenuItem* addEquipmentItem(const Layout& layout, ScrollMenu* list, const EquipmentState& piece,
                                   engine::MenuCallback callback);

/// Shows a piece's icon and rank frame in two sprites, or hides both.
void showPieceIcon(engine::Node* icon, engine::Node* shade, const EquipmentState* piece);

}  // namespace tolvar
