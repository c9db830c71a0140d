/*
 * Buys goods and cash packs through the shop's windows and checks what is shown, what the server
 * was sent and what the player owns afterwards. The helper of the fixture sets the cash before the
 * city is entered, so the expected sums can be worked out from it. Injected answers and faults are
 * placed right before the tap that asks for them. Purchases are settled before their results are
 * read, and payments also need the host's tasks to finish.
 */
#include "data/game_info.h"
#include "platform/ui_utilities.h"
#include "screens/common/routes.h"
#include "screens/social/shop/buy_dialog.h"
#include "screens/social/shop/shop_layer.h"
#include "tests/paths.h"
#include "tests/support/java_vm.h"
#include "tests/support/journey.h"
#include "ui/widgets/scroll_menu.h"
#include "ui/widgets/text_field_ttf_with_cursor.h"

namespace tolvar::test {
namespace {

using sandbox::Fault;

// Passed into the injected refusal and expected back in the error tip.
constexpr int kRefused = 44;

class Shop : public Journey {
 protected:
  void openShop(int cash) {
    signIn(sandbox::Stage::Veteran, [cash](sandbox::Player& player) { player.cash = cash; });
    enterCity();
    tap("pShopMenuItemSprite");
  }
  // Replaces the answer to the next list request. The entries are JSON objects separated by
  // commas, without the brackets, and no entries at all give an empty list.
  void answerListWith(const std::string& entries) {
    server->inject("get_shop_list", Fault::answer(R"({"errorcode":2,"shop_info":[)" + entries + "]}"));
  }
  // Needs an open purchase dialog, because the text field is used without a check for null.
  std::string quantity() { return find<TextFieldTTFWithCursor>()->getString(); }
  // The cast is unchecked, so the name must belong to a menu item that is on the screen.
  bool isMarked(const std::string& tab) { return static_cast<engine::MenuItem*>(find(tab))->isSelected(); }
};

// The shop's, the bag's and the tavern's cells, and the skill book lists, cut names to ten narrow characters.
TEST(CellNames, EveryGoodHeroAndSkillIsNamedWholeInItsCell) {
  constexpr int kCellWidth = 5;
  const std::unique_ptr<GameInfo> tables = GameInfo::fromContentFolder(contentDir());
  std::vector<std::string> names;
  const auto take = [&](const auto& table) {
    for (const auto& [id, info] : table) names.push_back(info->getName());
  };
  take(tables->getItemInfoList());
  take(tables->getEquipmentInfoList());
  take(tables->getTreasureInfoList());
  take(tables->getHeroInfoList());
  take(tables->getSkillInfoList());
  // If the tables failed to fill, the loop below would have nothing to compare and pass.
  ASSERT_GT(names.size(), 100u);
  // A name that comes back unchanged was short enough for the cell.
  for (const std::string& name : names) EXPECT_EQ(kvo::UIUtilities::getProperString(name, kCellWidth), name);
}

TEST_F(Shop, SellsWhatThePlayerCanAffordAndThenRecharges) {
  openShop(100);
  snapshot("shop");
  tap("pItemMenuItem");
  EXPECT_EQ(textOf("pBMFontPageCount"), "1/2");
  EXPECT_FALSE(find("sprArrowLeft"));
  EXPECT_TRUE(find("sprArrowRight"));
  tapText("Truce Flag");

  tap("pBuyMenuItemSprite");
  // The quantity starts at 1, so three taps make it 4. At 30 each that costs 120, more than the
  // 100 in cash, and the dialog refuses before anything is sent.
  for (int step = 0; step < 3; ++step) tap("pAddMenuItemSprite");
  EXPECT_EQ(textOf("pTtfTotalPrice"), "120");
  snapshot("shop_purchase");
  tap("pConfirmMenuItem");
  EXPECT_TRUE(showsText("commonTips", "notEnoughCash"));
  EXPECT_EQ(sent("shop_purchase"), 0u);

  // One piece less costs 90, which leaves 10 on the panel. The refused attempt must have left the
  // dialog open for this.
  tap("pSubMenuItemSprite");
  tap("pConfirmMenuItem");
  settle();
  EXPECT_EQ(lastField("shop_purchase", "pay_type"), "1");
  EXPECT_EQ(lastField("shop_purchase", "quantity"), "3");
  EXPECT_FALSE(find<BuyDialog>());
  EXPECT_TRUE(showsText("BuyDialog", "tip"));
  EXPECT_EQ(textOf("pTtfMoney"), "10");
  EXPECT_EQ(textOf("pTtfCommodityName"), "Truce Flag");

  tap("pRechargeMenuItem");
  EXPECT_TRUE(showsText("RechargeDialog", "tip1"));
  runFor(3);
  snapshot("recharge");
  tap("pRechargeMenuItemSprite", 0);
  // The payment finishes in tasks of the Java host, so these are awaited before the panel is
  // watched: 10 and the pack's 60 make 70.
  withoutGate(JavaVm::awaitHostTasks);
  waitUntil([&] { return textOf("pTtfMoney") == "70"; }, "the cash on the panel");
  EXPECT_TRUE(showsText("RechargeDialog", "tip4"));

  // The recharge dialog and the shop beneath it use the same name for their close button, so each
  // tap closes the upper one.
  tap("pCancelMenuItem");
  tap("pCancelMenuItem");
  EXPECT_FALSE(find<ShopLayer>());
}

TEST_F(Shop, AGoodOnALaterPageStaysInViewAfterItsPurchase) {
  openShop(1000);
  tap("pItemMenuItem");
  // Dragging to the left turns to the second page, which must still be in view after the purchase.
  drag({460, 250}, {100, 250});
  runFor(1);
  tapText("Soulstone");
  EXPECT_EQ(textOf("pTtfCommodityName"), "Soulstone");
  tap("pBuyMenuItemSprite");
  tap("pConfirmMenuItem");
  settle();
  // One piece at 45 leaves 955 of the 1000.
  EXPECT_EQ(player().cash, 955);
  EXPECT_EQ(textOf("pTtfCommodityName"), "Soulstone");
  EXPECT_EQ(textOf("pBMFontPageCount"), "2/2");
  EXPECT_TRUE(find("sprArrowLeft"));
  runFor(3);
  snapshot("shop_second_page");
}

TEST_F(Shop, KeepsTypedQuantitiesWithinTheStack) {
  openShop(1000);
  tap("pItemMenuItem");
  tap("pBuyMenuItemSprite");
  tap("sprCountBG");
  type("99999999999999");
  EXPECT_EQ(quantity(), "99");
  EXPECT_EQ(textOf("pTtfTotalPrice"), "99");

  // This empties the field. Neither an empty quantity nor a typed 0 may send a purchase.
  erase(2);
  tap("pConfirmMenuItem");
  type("0");
  tap("pConfirmMenuItem");
  EXPECT_EQ(sent("shop_purchase"), 0u);
  erase(1);
  // A tap beside the field ends the typing. Subtracting from the empty field then stops at the
  // lowest quantity, 1.
  tap("sprIconFrame");
  tap("pSubMenuItemSprite");
  EXPECT_EQ(quantity(), "1");
  tap("pMaxMenuItemSprite");
  // The quantity is already at the limit of 99, so adding changes nothing.
  tap("pAddMenuItemSprite");
  EXPECT_EQ(quantity(), "99");

  server->inject("shop_purchase", Fault::refuse(kRefused));
  tap("pConfirmMenuItem");
  EXPECT_TRUE(showsErrorTip(kRefused));
  // After a refusal the dialog stays open and keeps its quantity.
  EXPECT_EQ(quantity(), "99");
  tap("pMinMenuItemSprite");
  EXPECT_EQ(quantity(), "1");
}

TEST_F(Shop, AFailedTabChangeKeepsTheOldGoodsAndTheirCurrency) {
  openShop(1000);
  // Injected after the shop has opened, so that it strikes the request of the tab change.
  server->inject("get_shop_list", Fault::httpError());
  tap("pGoldMenuItem");
  EXPECT_TRUE(showsErrorTip(result::kFailed));
  EXPECT_TRUE(isMarked("pHotMenuItem"));
  EXPECT_FALSE(isMarked("pGoldMenuItem"));

  tap("pBuyMenuItemSprite");
  tap("pConfirmMenuItem");
  settle();
  // Both fields must be those of the tab that stayed marked, not of the one that failed to load.
  EXPECT_EQ(lastField("shop_purchase", "pay_type"), "1");
  EXPECT_EQ(lastField("get_shop_list", "classify"), "1");
}

TEST_F(Shop, CopesWithSoldOutUnknownAndMissingGoods) {
  openShop(0);
  // The first good is free and has none in reserve. The second gives nothing but a key and an id,
  // so the list also has to cope with the other members being absent.
  answerListWith(R"({"key":1,"id":410007,"money_price":0,"special":4,"reserve":0},{"key":2,"id":419999})");
  tap("pItemMenuItem");
  EXPECT_EQ(textOf("pBMFontCount"), "0");
  EXPECT_EQ(find("pBMFontCount")->getColor(), (engine::Color3{255, 0, 0}));
  tap("pBuyMenuItemSprite");
  tap("pConfirmMenuItem");
  EXPECT_EQ(sent("shop_purchase"), 1u) << "a price of 0 is affordable, and the server judges the stock";
  tap("pCancelMenuItem");

  // An injected answer serves one request, so it is set again. Tapping the tab that is already
  // open must ask for the list once more.
  answerListWith("");
  tap("pItemMenuItem");
  EXPECT_EQ(textOf("pTtfCommodityName"), "");
  EXPECT_FALSE(find("sprCommodityIcon"));
  // With no good selected the button must neither open the dialog nor leave the shop busy.
  tap("pBuyMenuItemSprite");
  EXPECT_FALSE(find<BuyDialog>());
  EXPECT_FALSE(isBusy());
}

TEST_F(Shop, APackCannotBeBoughtWhereTheListHidesIt) {
  signIn();
  show(routes().recharge({1, 2, 3, 4, 5, 6}, {60, 320, 680, 1400, 3600, 7500}, {1, 5, 10, 20, 50, 100}, true));
  EXPECT_TRUE(showsText("RechargeDialog", "tip6"));
  for (const auto& [pack, amount] : {std::pair{1, "X60"}, std::pair{3, "X680"}}) {
    EXPECT_EQ(find("pMenuItemSprite", pack)->findByName<engine::Label>("pBMFontCash")->getString(), amount);
  }
  // Waits for the host's tasks before counting, so that a result of 0 means that no payment came
  // rather than that it was still on its way. The button's tag counts from 0: tag 4 is the fifth
  // pack, worth 3600.
  const auto paidAfterTap = [&] {
    const int before = player().cash;
    tap("pRechargeMenuItemSprite", 4);
    withoutGate(JavaVm::awaitHostTasks);
    return player().cash - before;
  };
  // If the button were already in view, the missing payment below would say nothing about hidden
  // ones.
  ASSERT_FALSE(find<ScrollMenu>()->getVisitRect().contains(middleOf(find("pRechargeMenuItemSprite", 4))));
  EXPECT_EQ(paidAfterTap(), 0);

  drag({300, 80}, {300, 300});
  runFor(1);
  EXPECT_TRUE(find("sprArrowUp"));
  EXPECT_FALSE(find("sprArrowDown"));
  EXPECT_EQ(paidAfterTap(), 3600);
}

}  // namespace
}  // namespace tolvar::test
