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

/// One reading of a formula, a character at a time; a name or number gathers in the buffer until an operator ends it.
class ExpressionParser {
 public:
  explicit ExpressionParser(const FormulaValues& values) : values_(values) {}

  float parse(std::string_view text) {
    for (const char c : text) {
      if (c == '(') {
        groups_.emplace_back();
      } else if (c == ')') {
        _dealWithBuffer(c);
        const float result = groups_.back().popValue();
        if (groups_.size() > 1) groups_.pop_back();
        groups_.back().values.push_back(result);
      } else if (c == '+' || c == '-' || isProduct(c)) {
        _dealWithBuffer(c);
        groups_.back().operators.push_back(c);
      } else {
        buffer_.push_back(c);
      }
    }
    _dealWithBuffer('+');
    return groups_.back().popValue();
  }

 private:
  /// Turns the gathered name or number into an operand, applying what it closes before `nextOperator`.
  void _dealWithBuffer(char nextOperator) {
    if (!buffer_.empty()) groups_.back().addOperand(operandValue(buffer_, values_), nextOperator);
    buffer_.clear();
  }

  const FormulaValues& values_;
  std::vector<Group> groups_ = std::vector<Group>(1);
  std::string buffer_;
};

}  // namespace

float evaluateFormula(std::string_view text, const FormulaValues& values) {
  return ExpressionParser(values).parse(text);
}

int formulaResultToInt(float value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::clamp(value, -kLargestResult, kLargestResult));
}

}  // namespace tolvar
