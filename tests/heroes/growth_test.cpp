/*
 * Tests the two ways a hero grows: training single attributes with spirit, and promotion with pure
 * spirit. Both follow the same path: a window opened from the hero screen, a shop opened from that
 * window when more is needed, a purchase, and then the spending, whose result has to reach the
 * hero panel. Labels are compared with the requests sent, the server's player and the game's own
 * data. Further tests pin the drawing order of the training window and its shop, what a refused
 * purchase leaves behind, and which parts the hero windows must not show.
 */
#include "data/game_info.h"
#include "screens/heroes/buy_pure_spirit_dialog.h"
#include "screens/heroes/hero_upgrade_layer.h"
#include "tests/heroes/hero_journey.h"

namespace tolvar::test {
namespace {

using sandbox::Fault;
using sandbox::Player;
using sandbox::Stage;
using std::to_string;
using Training = HeroJourney;
using Promotion = HeroJourney;

// Takes the price from the game data, so the expected labels follow it. Steps count from 1: a hero
// without training pays the price of step 1 first.
int costOfStep(int step) { return GameInfo::sharedInfo()->getAddSpriteInfo(step)->getNeedSprite(); }

TEST_F(Training, OffersSpiritWhenItIsShortAndThenRaisesTheAttribute) {
  signIn(Stage::Veteran, [](Player& player) {
    player.spirit = 0;
    // Clears earlier training, so that the next steps are known to be 1, 2 and 3.
    player.heroes[0].trained = {};
  });
  openHeroes();
  const int strength = heroModel().hero().getTotalStr();
  tap("misExercise");
  EXPECT_EQ(sent("attr_soul_add_count"), 1u);
  tap("misSTRIncreaseMenuItem");
  // Without spirit the button opens the shop instead of asking the server for a step it could not
  // pay for.
  EXPECT_EQ(sent("soul_add_attribute"), 0u);
  tap("pMaxMenuItemSprite");
  // The most one purchase offers is 100 units, confirmed by the request below, and they cost 418
  // together.
  EXPECT_EQ(textOf("TotalPriceNum"), "418");
  EXPECT_TRUE(find("TotalPriceNum", 24));
  EXPECT_TRUE(find("sprCountBG", 2));
  snapshot("hero_buy_spirit");
  tap("mitBuy");
  EXPECT_EQ(lastField("purchase_soul", "quantity"), "100");
  EXPECT_FALSE(find("mitBuy"));
  EXPECT_EQ(textOf("GeneralHeartLabel"), "100");
  EXPECT_EQ(takeCityCode(), city_code::kReloadPlayer);

  tap("misSTRIncreaseMenuItem");
  EXPECT_EQ(lastField("soul_add_attribute", "type"), "1");
  EXPECT_EQ(textOf("STRNumLabel"), to_string(strength + 1));
  // One step has been paid from the 100 bought, and the row already shows the price of the step
  // after it.
  EXPECT_EQ(textOf("GeneralHeartLabel"), to_string(100 - costOfStep(1)));
  EXPECT_EQ(textOf("STRNextStepNeedSpiritLabel"), to_string(costOfStep(2)));
  EXPECT_EQ(takeCityCode(), city_code::kRefreshPanel);
  snapshot("hero_training");

  // Steps that are still under way when the dialog closes reach the panel.
  server->inject("soul_add_attribute", Fault::hang());
  // Two steps are pressed and the window is closed while the first answer is still held back.
  press("misSTRIncreaseMenuItem");
  press("misSTRIncreaseMenuItem");
  press("misCloseMenuItem");
  // The count includes the step made earlier, so 2 means that one of the two new steps has reached
  // the server.
  waitUntil([&] { return sent("soul_add_attribute") == 2; }, "the held request");
  server->releaseHung();
  settle();
  // One earlier step and two pending ones make three. The window is gone, so this label is the
  // panel's, and the model has to agree with it.
  EXPECT_EQ(textOf("STRNumLabel"), to_string(strength + 3));
  EXPECT_EQ(heroModel().getStr_Add_Num(), 3);
}

// The rows come before the menu, whose buttons are the more-spirit one, the five rows' and close; the spirit shop's
// form lies in its shading layer, the input after it, and its buttons stand on the dialog.
TEST_F(Training, IsBuiltInItsOrder) {
  signIn(Stage::Veteran, [](Player& player) { player.spirit = 0; });
  openHeroes();
  tap("misExercise");
  // The hero screen has a close button of the same name, so the tag picks out the one in this
  // window. Its parent is the menu and the menu's parent the window.
  engine::Node* dialog = waitFor("misCloseMenuItem", 31)->getParent()->getParent();
  std::vector<std::string> added{"scale9SpriteBg", "scale9SpriteBgInside", "sprGeneralHeartBg", "GeneralHeartSprite",
                                 "GeneralHeartLabel"};
  for (const char* prefix : {"CON", "LEAD", "STR", "INT", "SP"}) {
    for (const char* entry : {"NameLabel", "NumLabel", "ArrowLabel", "Num2Label", "NextStepNeedSpiritLabel"}) {
      added.push_back(prefix + std::string(entry));
    }
  }
  added.emplace_back("#32");
  EXPECT_EQ(drawingOrder(dialog, added), orderOfAdding(dialog, added));
  std::vector<int> buttons;
  for (const engine::Node* button : dialog->getChildByTag(32)->getChildren()) buttons.push_back(button->getTag());
  EXPECT_EQ(buttons, (std::vector<int>{25, 26, 27, 28, 29, 30, 31}));

  tap("misSTRIncreaseMenuItem");
  // With no spirit the button above has opened the shop, whose parts are children of the training
  // window: 34 holds the form and 33 the buttons.
  engine::Node* shop = dialog->getChildByTag(34);
  const std::vector<std::string> form{"sprBg",          "sprIcon",       "sprNameBG",    "spiritName",
                                      "UnitPriceBMF",   "UnitPriceIcon", "UnitPriceNum", "TotalPriceBMF",
                                      "TotalPriceIcon", "TotalPriceNum", "sprCountBG",   "#35"};
  EXPECT_EQ(drawingOrder(shop, form), orderOfAdding(shop, form));
  ASSERT_TRUE(dialog->getChildByTag(33));
  EXPECT_EQ(dialog->getChildByTag(33)->getChildrenCount(), 6u);
  tap("mitClose");
  // Both parts hang directly on the training window, so closing the shop must remove each of them;
  // a menu left behind would stay over the rows.
  EXPECT_FALSE(dialog->getChildByTag(33));
  EXPECT_FALSE(dialog->getChildByTag(34));
}

TEST_F(Training, BuysTheTypedCountAndKeepsItAfterARefusal) {
  signIn();
  openHeroes();
  tap("misExercise");
  tap("misGeneralHeartIncreaseMenuItem");
  // Three erasures clear a count of up to three digits, enough for the largest purchase of 100,
  // before the new one is typed.
  const auto typeCount = [&](const std::string& count) {
    tap("sprCountBG");
    erase(3);
    type(count);
  };
  typeCount("250");
  // A tap away from the field ends the input. The typed 250 is then cut to 100, as the price of
  // 418 shows, the same as for the maximum.
  tapAt({20, 20});
  EXPECT_EQ(textOf("TotalPriceNum"), "418");

  typeCount("40");
  server->inject("purchase_soul", Fault::refuse(31));
  tap("mitBuy");
  EXPECT_EQ(lastField("purchase_soul", "quantity"), "40");
  EXPECT_TRUE(showsErrorTip(31));
  // The shop is still open with the typed 40 and its price. Prices are not proportional to the
  // count: 40 cost 199, while 100 cost 418.
  EXPECT_EQ(textOf("TotalPriceNum"), "199");

  bool toTitle = false;
  // Replaces the route to the title with an empty scene and records that it was taken. The flag is
  // held by reference and must outlive the route's use here.
  routes().titleScene = [&] {
    toTitle = true;
    return sceneWith(engine::Layer::create());
  };
  // Unlike the refusal before, a lost session does not leave the player in the shop but leads to
  // the title.
  server->inject("purchase_soul", Fault::refuse(result::kSessionLost));
  tap("mitBuy");
  runFrames(2);
  EXPECT_TRUE(toTitle);
}

TEST_F(Promotion, ReachesThePreviewedAttributesWithBoughtPureSpirit) {
  signIn(Stage::Veteran, [](Player& player) {
    player.heroes[0].quality = 3;
    // Puts the hero three points short of the growth that the game data asks for at quality 3, so
    // a small amount of pure spirit is enough.
    player.heroes[0].promotion = GameInfo::sharedInfo()->getParameter("upgradeHeroGrowth", 3) - 3;
    player.heroes[1].quality = 9;
    player.pureSpirit = 0;
    // At 10 a unit, 505 buys 50 units for 500; the odd 5 shows that the maximum is rounded down to
    // whole units.
    player.cash = 505;
  });
  openHeroes();
  tap("misImprove");
  // Kept from before any spending, to be compared with the panel once the promotion is done.
  const std::string previewed = textOf("pTtfDestStr");
  EXPECT_NE(previewed, textOf("pTtfSourStr"));
  // Pictures of equal depth draw in the order they were added; the glows, added after the menu, lie beneath it.
  std::vector<std::string> added{"pBG",
                                 "pBG2",
                                 "pMenu",
                                 "sprPureSpiritBG",
                                 "sprPureSpiritIcon",
                                 "pBMFontGrowth",
                                 "pCommonBarNodeExpBg",
                                 "pCommonBarNodeExp"};
  for (const char* name : {"Vit", "Lead", "Str", "Int"}) {
    for (const char* entry : {"pBMFont%", "pTtfSour%", "pTtf%Arrow", "pTtfDest%"}) {
      std::string text = entry;
      // The percent sign marks where the attribute's name goes: with Vit, the entry with the arrow
      // becomes pTtfVitArrow.
      added.push_back(text.replace(text.find('%'), 1, name));
    }
  }
  added.insert(added.end(), {"sprLeftBG", "sprRightBG"});
  auto* promotion = find<HeroUpgradeLayer>();
  EXPECT_EQ(drawingOrder(promotion, added), orderOfAdding(promotion, added));
  tap("pAddMenuItem");
  auto* shop = waitFor<BuyPureSpiritDialog>();
  const std::vector<std::string> form{"sprBg",          "sprIcon",       "sprNameBG",    "spiritName",
                                      "UnitPriceBMF",   "UnitPriceIcon", "UnitPriceNum", "TotalPriceBMF",
                                      "TotalPriceIcon", "TotalPriceNum", "sprCountBG"};
  EXPECT_EQ(drawingOrder(shop, form), orderOfAdding(shop, form));
  tap("pMaxMenuItemSprite");
  EXPECT_EQ(textOf("TotalPriceNum"), "500");
  snapshot("hero_buy_pure_spirit");
  tap("mitBuy");
  EXPECT_FALSE(find<BuyPureSpiritDialog>());
  EXPECT_EQ(takeCityCode(), city_code::kRefreshPanel);
  EXPECT_EQ(textOf("pTtfPureSpirit"), "50");

  tap("pRightMenuItem");
  tap("pTrainMenuItem");
  ASSERT_TRUE(find<HeroUpgradeLayer>());
  tap("pRightMenuItem");
  // Three below the 50 bought, matching the three points that were missing. The first training has
  // left the window open for the second.
  EXPECT_EQ(textOf("pTtfPureSpirit"), "47");
  snapshot("hero_promotion");
  tap("pTrainMenuItem");
  EXPECT_FALSE(find<HeroUpgradeLayer>());
  // Two qualities above the starting 3. The panel's strength must now equal the preview taken at
  // quality 3.
  EXPECT_EQ(player().heroes[0].quality, 5);
  EXPECT_EQ(textOf("STRNumLabel"), previewed);

  tap("misNextOneMenuItem");
  // The second hero was given quality 9, at which the button answers with a tip.
  tap("misImprove");
  EXPECT_TRUE(showsText("HeroInfoLayer", "tip"));
}

// Each hero window shows only its own parts: the frames carry the titles, and the buttons their words.
TEST_F(Training, EveryHeroWindowShowsOnlyItsOwnParts) {
  signIn(Stage::Veteran);
  openHeroes();
  struct Window {
    const char* name;
    // Pressed in order from the hero screen; a window reached through another one lists both
    // buttons.
    std::vector<const char*> taps;
    // Pressed innermost first, so that each round ends on the hero screen where the next one
    // starts. The names are matched as written: the soldier dialog's close button has a small c,
    // the training window's a capital one.
    std::vector<const char*> closes;
    std::vector<const char*> extras;
  };
  const Window windows[] = {
      {"hero screen",
       {},
       {},
       {"TitleLabel", "sprFront", "FrontLabel", "nickNameLabel", "sprDivider", "HPIcon", "STRIcon", "LevelIcon"}},
      {"history", {"misHead"}, {"mitClose"}, {"sprTitle", "sprPortrait"}},
      {"training",
       {"misExercise"},
       {"misCloseMenuItem"},
       {"sprTitle", "titleLabel", "GeneralHeartNameLabel", "CONRowBg", "CONIcon", "CONCostIcon"}},
      {"spirit",
       {"misExercise", "misGeneralHeartIncreaseMenuItem"},
       {"mitClose", "misCloseMenuItem"},
       {"sprGlow", "MinBMF", "MaxBMF"}},
      {"promotion",
       {"misImprove"},
       {"pCancelMenuItem"},
       {"sprTitle", "pBMFontTitle", "sprPortrait", "sprNextShade", "sprVitIcon"}},
      {"soldiers",
       {"misSoldierPhalanx11MenuItem"},
       {"miscloseMenuItem"},
       {"sprTitle", "TitleLabel", "HPIcon", "MaxBFM"}},
  };
  for (const Window& window : windows) {
    for (const char* button : window.taps) tap(button);
    // Checked while the window is open, and before its buttons close it; the message names both
    // the window and the part.
    for (const char* extra : window.extras) EXPECT_FALSE(find(extra)) << window.name << " " << extra;
    for (const char* close : window.closes) {
      tap(close);
      // Gives a closing window time to go before the next button is looked for, since several
      // windows share button names.
      runFor(0.5f);
    }
  }
}

}  // namespace
}  // namespace tolvar::test
