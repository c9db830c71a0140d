#include "fight/skills/formula.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace tolvar {
namespace {

constexpr float kLargestResult = 1e9F;

bool isProduct(char op) { return op == '*' || op == '/'; }

float apply(float left, char op, float right) {
  switch (op) {
    case '*':
      return left * right;
    case '/':
      return left / right;
    case '+':
      return left + right;
    default:
      return left - right;
  }
}

float leadingNumber(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
  // Only digits may begin a number: "inf" and "nan" are unknown names.
  if (text.find_first_of("0123456789.") != 0) return 0;
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

float operandValue(std::string_view text, const FormulaValues& values) {
  const std::pair<std::string_view, int> names[] = {{"strAtk", values.strAtk}, {"intAtk", values.intAtk},
                                                    {"str", values.str},       {"int", values.intelligence},
                                                    {"lv", values.lv},         {"lead", values.lead}};
  for (const auto& [name, value] : names) {
    if (text == name) return static_cast<float>(value);
  }
  return leadingNumber(text);
}

/// The operands and operators that wait inside one pair of parentheses.
struct Group {
  std::vector<float> values;
  std::string operators;

  float popValue() {
    if (values.empty()) return 0;
    const float value = values.back();
    values.pop_back();
    return value;
  }

  void addOperand(float value, char nextOperator) {
    while (!operators.empty() && (isProduct(operators.back()) || !isProduct(nextOperator))) {
      value = apply(popValue(), operators.back(), value);
      operators.pop_back();
    }
    values.push_back(value);
  }
};

}  // namespace

float evaluateFormula(std::string_view text, const FormulaValues& values) {
  std::vector<Group> groups(1);
  std::string buffer;
  const auto flush = [&](char nextOperator) {
    if (!buffer.empty()) groups.back().addOperand(operandValue(buffer, values), nextOperator);
    buffer.clear();
  };
  for (const char c : text) {
    if (c == '(') {
      groups.emplace_back();
    } else if (c == ')') {
      flush(c);
      const float result = groups.back().popValue();
      if (groups.size() > 1) groups.pop_back();
      groups.back().values.push_back(result);
    } else if (c == '+' || c == '-' || isProduct(c)) {
      flush(c);
      groups.back().operators.push_back(c);
    } else {
      buffer.push_back(c);
    }
  }
  flush('+');
  return groups.back().popValue();
}

int formulaResultToInt(float value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::clamp(value, -kLargestResult, kLargestResult));
}

}  // namespace tolvar
