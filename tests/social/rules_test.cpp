/*
 * Calls the calculating and text-building functions of the shop and the achievements directly,
 * without playing through their windows.
 */
#include "screens/social/achievements/achievement_list_layer.h"
#include "screens/social/shop/recharge_dialog.h"
#include "screens/social/shop/shop_rules.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

using SocialRules = ScreenTest;

TEST_F(SocialRules, QuantitiesAndPricesNeverOverflow) {
  EXPECT_EQ(stackLimitOf(410001), 99);
  EXPECT_EQ(stackLimitOf(421001), 1);
  EXPECT_EQ(stackLimitOf(430001), 9999);
  // Empty input counts as 0, leading zeros are dropped and anything above the limit becomes 99.
  // The last entry has twenty digits, more than 64 bits can hold, so it must be capped rather than
  // wrapped.
  const std::pair<const char*, int> typed[] = {
      {"", 0}, {"0", 0}, {"007", 7}, {"999", 99}, {"99999999999999999999", 99}};
  for (const auto& [digits, quantity] : typed) EXPECT_EQ(quantityOf(digits, 99), quantity) << digits;

  EXPECT_TRUE(canAfford(90, 30, 3));
  EXPECT_FALSE(canAfford(89, 30, 3));
  EXPECT_TRUE(canAfford(0, 0, 99));
  // 2^30 times 4 is 2^32, which wraps to 0 in 32 bits and would then look affordable.
  EXPECT_FALSE(canAfford(100, 1 << 30, 4));
}

TEST_F(SocialRules, APaymentOrderNamesThePackAndItsPrice) {
  const PaymentOrder order = paymentOrder(7, 60, 6.0);
  EXPECT_EQ(order.productId, "7");
  EXPECT_EQ(order.subject, "60 cash");
  EXPECT_EQ(order.body, "A pack of 60 cash");
  // A whole price is written without decimals.
  EXPECT_EQ(order.price, "6");
  EXPECT_EQ(paymentOrder(7, 60, 12.5).price, "12.5");
}

TEST_F(SocialRules, ARewardNamesAwardsAndItemsAndSurvivesUnknownOnes) {
  EXPECT_EQ(achievementRewardText({1, 500, 410001, 3, 434001, 1}), "Coin +500\nHorn +3\nInn Card +1\n");
  // The list is read as pairs of id and count. Unknown ids keep their count but have no name, and
  // the 5 at the end has no partner and is left out.
  EXPECT_EQ(achievementRewardText({998, 1, 400001, 2, 5}), " +1\n +2\n");
}

}  // namespace
}  // namespace tolvar::test
