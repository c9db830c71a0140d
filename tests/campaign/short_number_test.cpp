/*
 * Checks the rankings' short numbers and square pictures, taking the unit words from the language
 * table so that the expected texts follow its wording.
 */
#include "data/language_mgr.h"
#include "screens/campaign/rankings/ranking_list_layer.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

using ShortNumbers = ScreenTest;

TEST_F(ShortNumbers, KeepAtMostThreeDigitsBeforeTheUnitAndCutTheRest) {
  const std::string tenThousand = languageText("GetItemsLayer", "TenThousand");
  const std::string hundredMillion = languageText("GetItemsLayer", "OneHundredMillion");
  // Digits past the limit are cut, not rounded: 10150 is 1.015 ten thousands and shows 1.01. A
  // closing zero is dropped, so 12000 shows 1.2.
  const std::pair<int, std::string> cases[] = {
      {-5, "-5"},
      {9999, "9999"},
      {10000, "1" + tenThousand},
      {10150, "1.01" + tenThousand},
      {12345, "1.23" + tenThousand},
      {12000, "1.2" + tenThousand},
      {123456, "12.3" + tenThousand},
      {2000000, "200" + tenThousand},
      {99999999, "9999" + tenThousand},
      {150000000, "1.5" + hundredMillion},
      {1999999999, "19.9" + hundredMillion},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(RankingListLayer::changeShowCount(value), text) << value;
  // A single digit is padded to two: 3 becomes 03.
  EXPECT_EQ(RankingListLayer::getSquarePicture(3), "u_05_03_01.png");
  EXPECT_EQ(RankingListLayer::getSquarePicture(12), "u_05_12_01.png");
}

}  // namespace
}  // namespace tolvar::test
