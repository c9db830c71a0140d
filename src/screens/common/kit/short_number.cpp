#include "screens/common/kit/short_number.h"

#include "data/language_mgr.h"

namespace tolvar {
namespace {

constexpr int kTenThousand = 10'000;
constexpr int kHundredMillion = 100'000'000;
constexpr char kSection[] = "GetItemsLayer";

/// `whole` units, then up to `places` further digits of the remainder, without trailing zeros.
std::string withDecimals(int value, int unit, int places, const char* unitKey) {
  std::string text = std::to_string(value / unit);
  std::string decimals;
  int rest = value % unit;
  for (int step = unit / 10, place = 0; place < places; ++place, step /= 10) {
    decimals += static_cast<char>('0' + rest / step);
    rest %= step;
  }
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (!decimals.empty()) text += "." + decimals;
  return text + languageText(kSection, unitKey);
}

}  // namespace

std::string shortNumberText(int value) {
  if (value < kTenThousand) return std::to_string(value);
  if (value < 10 * kTenThousand) return withDecimals(value, kTenThousand, 2, "TenThousand");
  if (value < 100 * kTenThousand) return withDecimals(value, kTenThousand, 1, "TenThousand");
  if (value < kHundredMillion) return withDecimals(value, kTenThousand, 0, "TenThousand");
  if (value < 10 * kHundredMillion) return withDecimals(value, kHundredMillion, 2, "OneHundredMillion");
  return withDecimals(value, kHundredMillion, 1, "OneHundredMillion");
}

}  // namespace tolvar
