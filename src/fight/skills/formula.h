#pragma once

#include <string_view>

namespace tolvar {

/// What the names of a skill formula stand for.
struct FormulaValues {
  int strAtk = 0;
  int intAtk = 0;
  int str = 0;
  int intelligence = 0;  ///< Spelled "int" in a formula.
  int lv = 0;
  int lead = 0;
};

/// Evaluates a formula of the skill table: numbers, names, + - * / and parentheses, without unary
/// minus. An unknown name or a missing operand counts as 0.
///
/// Operators pending before a group are applied only at the next operand, so 2*(1+1)+1 is 6 and
/// 3*(2+2) is 4. Stored tables rely on this: open a group only at the very start of a formula.
float evaluateFormula(std::string_view text, const FormulaValues& values);

/// Truncates toward zero; a value that is not finite gives 0 and a huge one is capped.
int formulaResultToInt(float value);

}  // namespace tolvar
