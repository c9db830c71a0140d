/*
 * Evaluates formula texts against one hero's values and compares the results, cut to whole
 * numbers, with a table that also pins down the evaluator's peculiar handling of groups, blanks
 * and malformed input.
 */
#include "fight/skills/formula.h"

#include <gtest/gtest.h>

#include <utility>

namespace tolvar {
namespace {

TEST(Formula, GivesTheWorkedResults) {
  const FormulaValues hero{.strAtk = 100, .intAtk = 200, .str = 40, .intelligence = 30, .lv = 5, .lead = 7};
  // Groups do not follow school rules, and the table fixes that: "10-(2)-3" is worked out as
  // 10-(2-3) = 11, and in "3*(2+2)" no operand follows the group, so the 3 is dropped and 4
  // remains. The names case gives 150+200-30+7 = 327. In "lv +1" the blank becomes part of the
  // name, which is then unknown and counts as 0, while blanks around a number do no harm.
  // Fractions are cut towards zero.
  const std::pair<const char*, int> cases[] = {{"1+2*3", 7},
                                               {"10-2-3", 5},
                                               {"8/2/2", 2},
                                               {"lv*10+str/2", 70},
                                               {"strAtk*1.5+intAtk-int+lead", 327},
                                               {" 99.9 ", 99},
                                               {"0-3.7", -3},
                                               // Operators before a group wait for the next operand.
                                               {"(1+1)*2-1", 3},
                                               {"2*(1+1)+1", 6},
                                               {"10-(2)-3", 11},
                                               {"3*(2+2)", 4},
                                               // Unknown names and values that are not finite count as 0.
                                               {"", 0},
                                               {"Str", 0},
                                               {"lv +1", 1},
                                               {"inf+1", 1},
                                               {"1/0", 0},
                                               {"0/0", 0},
                                               // Malformed texts are harmless.
                                               {"-5", -5},
                                               {"2))", 2},
                                               {"((", 0},
                                               {"()*3", 0},
                                               {"1e30", 1000000000}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(formulaResultToInt(evaluateFormula(text, hero)), expected) << text;
  }
}

}  // namespace
}  // namespace tolvar
