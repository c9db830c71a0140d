/*
 * Writes one number per formation cell for a side, picked by the kind asked for, with 0 for a cell
 * that no phalanx fills.
 */
#include "fight_view/display/soldier_strings.h"

#include <algorithm>
#include <array>

#include "fight/field.h"
#include "fight/units/fight_phalanx.h"

namespace tolvar {
namespace {

int numberOf(const FightPhalanx& phalanx, SoldierString kind) {
  if (kind == SoldierString::Types) return soldierCode(phalanx.getSoldierType(), phalanx.getSoldierRank());
  const int sent = phalanx.getSoldierPhalanxState()->getSoldierCount();
  // The count is capped at the number sent, so losses never go negative: 100 sent and 120 present
  // give 100 left and 0 lost.
  const int left = std::min(sent, phalanx.getSoldierCount());
  if (kind == SoldierString::Losses) return sent - left;
  return phalanx.isAlive() ? left : 0;
}

}  // namespace

std::string soldierString(const FightUnits& side, SoldierString kind) {
  std::array<int, kFormationCellCount> cells{};
  for (FightUnit* unit : side) {
    // Summon slots are skipped before their cell index is read.
    const FightPhalanx* phalanx = unit->isSummonSlot() ? nullptr : unit->asPhalanx();
    if (phalanx) cells.at(static_cast<std::size_t>(phalanx->getIndexPos())) = numberOf(*phalanx, kind);
  }
  std::string text;
  for (const int number : cells) text += (text.empty() ? "" : ",") + std::to_string(number);
  return text;
}

}  // namespace tolvar
