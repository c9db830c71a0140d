/*
 * Computes the prices, shift levels and display texts of items. Strengthening and shifting share
 * one growth curve, `grown`, but derive its base differently. All results are truncated, not
 * rounded.
 */
#include "data/rules/item_rules.h"

#include <cmath>

#include "platform/ini_file.h"

namespace tolvar::rules {
namespace {

// Powers of 1.13 land just below whole numbers in binary, so 100 x 1.13 would read 112.
constexpr double kRoundingAllowance = 1e-9;
constexpr double kStepGrowth = 1.13;
constexpr int kCostDivisor = 10000;

constexpr int kTenThousand = 10000;
constexpr int kHundredMillion = 100000000;

std::int64_t grown(double base, int step) {
  return static_cast<std::int64_t>(base * std::pow(kStepGrowth, step) + kRoundingAllowance);
}

/// The base of a shift step: the product divided in integers, unlike the strengthen dialog's.
std::int64_t shiftBase(StrengthenFactors factors) {
  // The 64-bit first factor keeps the product from overflowing int. Factors 125, 100 and 3 give 3
  // here, where strengthenCost starts from 3.75.
  return std::int64_t{factors.bracket} * factors.weight * factors.rank / kCostDivisor;
}

/// The whole units, then up to two further digits that are not both 0, each from its own divisor.
std::string withDecimals(int amount, int unit, int firstDigit, int secondDigit) {
  // For 12345 with divisors 1000 and 100 this is 1, then 2, then 3: "1.23". A first digit of 0 is
  // kept when the second is not, so 10500 gives "1.05". A nonzero `secondDigit` needs a nonzero
  // `firstDigit`, which it divides by.
  std::string text = std::to_string(amount / unit);
  const int first = firstDigit ? amount % unit / firstDigit : 0;
  const int second = secondDigit ? amount % firstDigit / secondDigit : 0;
  if (first != 0 || second != 0) text += "." + std::to_string(first) + (second != 0 ? std::to_string(second) : "");
  return text;
}

}  // namespace

std::string rewardAmountText(int amount, const std::string& tenThousand, const std::string& hundredMillion) {
  if (amount <= 9999) return std::to_string(amount);
  if (amount <= 99999) return withDecimals(amount, kTenThousand, 1000, 100) + tenThousand;
  // From here one decimal is enough: 123456 reads 12.3 before the unit.
  if (amount <= 999999) return withDecimals(amount, kTenThousand, 1000, 0) + tenThousand;
  if (amount <= 99999999) return std::to_string(amount / kTenThousand) + tenThousand;
  if (amount <= 999999999) return withDecimals(amount, kHundredMillion, 10000000, 1000000) + hundredMillion;
  return withDecimals(amount, kHundredMillion, 10000000, 0) + hundredMillion;
}

StrengthenFactors StrengthenFactors::of(const kvo::KVOIniFile* parameters, int useLevel, int equipmentType, int rank) {
  // Without a file the factors stay 0, which makes every price 0.
  if (!parameters) return {};
  return {parameters->getInt("equipmentLv", std::to_string(useLevel / 10)),
          parameters->getInt("weighing", std::to_string(equipmentType)),
          parameters->getInt("rank", std::to_string(rank))};
}

std::int64_t strengthenCost(StrengthenFactors factors, int level) {
  // Single precision, the division first, as the price has always been shown.
  const float base = static_cast<float>(factors.bracket) / static_cast<float>(kCostDivisor) *
                     static_cast<float>(factors.weight) * static_cast<float>(factors.rank);
  return grown(base, level);
}

int shiftLevel(StrengthenFactors source, int sourceLevel, StrengthenFactors destination, int destinationLimit) {
  const auto stepCost = [](StrengthenFactors factors, int step) {
    return grown(static_cast<float>(shiftBase(factors)), step);
  };
  // Adds up what the source's levels cost, from step 0 to the one before `sourceLevel`.
  std::int64_t sourceTotal = 0;
  for (int step = 0; step < sourceLevel; ++step) sourceTotal += stepCost(source, step);

  int step = 0;
  std::int64_t reached = 0;
  // Spends that total on the destination's steps. The step that meets the total is not counted:
  // with equal bases of 100 and a source level of 3, both sides reach 340 at step 2, so the result
  // is 2. It never exceeds `sourceLevel`, however cheap the destination is.
  while (step < sourceLevel) {
    reached += stepCost(destination, step);
    if (reached >= sourceTotal) break;
    if (++step == destinationLimit) break;
  }
  return step;
}

std::string refinementTimeText(int seconds) {
  const auto padded = [](int value) { return (value < 10 ? " " : "") + std::to_string(value); };
  // 3725 seconds give "1h: 2m: 5s". Hours are not wrapped into days, so 90000 seconds start with
  // "25h".
  return std::to_string(seconds / 3600) + "h:" + padded(seconds / 60 % 60) + "m:" + padded(seconds % 60) + "s";
}

}  // namespace tolvar::rules
