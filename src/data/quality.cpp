/*
 * Looks up the name colour and frame picture of a grade in one table, whose row 0 serves as the
 * fallback.
 */
#include "data/quality.h"

#include <algorithm>

namespace tolvar {
namespace {

struct Look {
  engine::Color3 color;
  const char* shade;
};

constexpr Look kLooks[kHighestItemRank + 1] = {
    {kNoQualityColor, ""},
    {{255, 255, 255}, "u_01_201.png"},
    {{80, 255, 80}, "u_01_202.png"},
    {{80, 210, 255}, "u_01_200.png"},
    {{253, 116, 255}, "u_01_203.png"},
    {{255, 181, 101}, "u_01_199.png"},
    {{255, 0, 0}, "u_01_446.png"},
};

const Look& lookOf(int grade, int highest) {
  // Clamping `highest` keeps the index inside the table. Grade 6 is red by default but falls to
  // row 0 when `highest` is 5.
  return kLooks[grade >= 1 && grade <= std::min(highest, kHighestItemRank) ? grade : 0];
}

}  // namespace

engine::Color3 qualityColor(int grade, int highest) { return lookOf(grade, highest).color; }

std::string qualityShade(int grade, int highest) { return lookOf(grade, highest).shade; }

}  // namespace tolvar
