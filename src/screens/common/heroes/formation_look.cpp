/*
 * Chooses the frame names for a formation cell from its soldier code and count, with fixed frames
 * for empty cells and for codes without a drawable record.
 */
#include "screens/common/heroes/formation_look.h"

#include "data/game_info.h"

namespace tolvar {
namespace {

constexpr int kFirstDrawnCode = 11;
constexpr int kLastDrawnCode = 44;
constexpr const char* kNothing = "u_01_287.png";

const SoldierInfo* drawnSoldier(int code) {
  // The range is checked before the lookup, so other codes never reach the game data.
  return code >= kFirstDrawnCode && code <= kLastDrawnCode ? soldierInfoOfCode(code) : nullptr;
}

}  // namespace

const SoldierInfo* soldierInfoOfCode(int code) {
  // The tens digit is the type: 34 is drawn as type 3, but 42 as type 1.
  const auto type = static_cast<SoldierType>(drawnSoldierType(code / 10));
  return GameInfo::sharedInfo()->getSoldierInfo(type, soldierRankOfCode(code));
}

std::string cellPicture(int code, int count) {
  if (code == 0 || count == 0) return kNothing;
  const SoldierInfo* soldier = drawnSoldier(code);
  return soldier ? soldier->getSoldierPicture() : "u_06_13.png";
}

std::string cellShade(int code, int count) {
  if (code == 0 || count == 0) return "u_01_201.png";
  const SoldierInfo* soldier = drawnSoldier(code);
  return soldier ? soldier->getShade() : kNothing;
}

}  // namespace tolvar
