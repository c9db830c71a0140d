/*
 * Shortens a number by handing it, with two unit words in the current language, to the reward
 * amount rule.
 */
#include "screens/common/kit/short_number.h"

#include "data/language_mgr.h"
#include "data/rules/item_rules.h"

namespace tolvar {

std::string shortNumberText(int value) {
  constexpr char kSection[] = "GetItemsLayer";
  return rules::rewardAmountText(value, languageText(kSection, "TenThousand"),
                                 languageText(kSection, "OneHundredMillion"));
}

}  // namespace tolvar
