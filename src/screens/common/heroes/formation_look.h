// The pictures of a formation's cells.
#pragma once

#include <string>

namespace tolvar {

class SoldierInfo;

/// The soldier type whose pictures and figures stand for this number: 1 for any but 2 and 3.
constexpr int drawnSoldierType(int type) { return type == 2 || type == 3 ? type : 1; }

/// The record of a soldier code under its drawn type; null for a rank that does not exist.
const SoldierInfo* soldierInfoOfCode(int code);

std::string cellPicture(int code, int count);
std::string cellShade(int code, int count);

}  // namespace tolvar
