#include "data/game_info.h"
#include "data/ids.h"
#include "data/language_mgr.h"
#include "engine/input/input.h"
#include "engine/system/sound.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/sprite.h"
#include "sandbox/rules/city.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/heroes/bag/bag_layer.h"
#include "screens/heroes/bag/bag_model.h"
#include "screens/heroes/bag/bag_page.h"
#include "screens/heroes/bag/get_rewards_layer.h"
#include "tests/heroes/hero_journey.h"
#include "tests/support/city_steps.h"
#include "tests/support/journey.h"
#include "tests/support/shade.h"
#include "ui/dialogs/custom_dialog.h"

namespace tolvar::test {
namespace {

using sandbox::Piece;
using sandbox::Player;
using sandbox::Stack;
using sandbox::Stage;

constexpr int kHelmChest = 412006;
constexpr int kIronCap = 422001;
constexpr int kSteel = 430001;

constexpr int kFirstCellTag = 100;

class Bag : public Journey {
 protected:
  BagPage* page() { return find<BagPage>(); }
  /// Taps grid cell `index` of the page shown.
  void tapCell(int index) {
    for (const char* name : {"sprItemBg", "sprEquipmentBg", "sprTreasureBg", "sprBg"}) {
      if (engine::Node* cell = find(name, kFirstCellTag + index)) return tap(cell);
    }
    ADD_FAILURE() << "no cell " << index;
  }
};

TEST_F(Bag, UsingAStackOfChestsShowsItsGainsAndTheButtonsFollowTheSelection) {
  signIn(Stage::Veteran, [](Player& player) {
    player.stacks.clear();
    player.pieces.clear();
    player.stacks.push_back(Stack{900001, kHelmChest, 3});
    player.stacks.push_back(Stack{900002, kSteel, 5});
    player.pieces.push_back(Piece{900003, 422003, 0});
    player.coin = 1000;
  });
  enterCity();
  openFunction("mitBag");
  EXPECT_TRUE(hasShade(waitFor<BagLayer>()));
  // The tabs' menu and the page, added after it, stand at the depth of a plain add.
  for (const int tag : {BagLayer::kTagMenu, BagLayer::kTagAllPage}) {
    EXPECT_EQ(find<BagLayer>()->getChildByTag(tag)->getZOrder(), 0) << tag;
  }
  runFrames(2);
  // The first cell is chosen as the bag opens: a chest, which can be used and thrown away.
  EXPECT_TRUE(find("misuseMenuItem"));
  EXPECT_TRUE(find("misdiscardMenuItem"));
  EXPECT_FALSE(find("misSellMenuItem"));
  EXPECT_EQ(textOf("alreadyUseLabel"), "3");
  EXPECT_EQ(textOf("pageIndexRightLabel"), "/10");
  snapshot("bag_all");

  tap("misuseMenuItem");
  EXPECT_EQ(lastField("use_item", "count"), "3");
  EXPECT_TRUE(showsText("AllProAndEquAndTreLayer", "UsingSuccess"));
  auto* gains = waitFor<GetRewardsLayer>();
  EXPECT_EQ(gains->getZOrder(), 2);
  EXPECT_FALSE(hasShade(gains)) << "the bag's own dimming is the rewards' backdrop";
  EXPECT_EQ(gains->rewardCount(), 2);
  EXPECT_TRUE(shows("1.23" + languageText("GetItemsLayer", "TenThousand")));
  EXPECT_TRUE(find("reward8"));
  for (engine::Node* count : findAll("labelNum")) {
    const engine::Rect text = count->getWorldBoundingBox();
    const engine::Rect cell = count->getParent()->getWorldBoundingBox();
    EXPECT_LE(text.size.width, cell.size.width)
        << static_cast<engine::Label*>(count)->getString() << " stays on its cell";
  }
  snapshot("bag_rewards");
  tap("misOkMenuItem");
  EXPECT_FALSE(find<GetRewardsLayer>());
  EXPECT_EQ(player().coin, 1000 + 12345);
  EXPECT_EQ(textOf("alreadyUseLabel"), "5");  // the chests went, and each of the three caps takes a place

  // A tap on an empty cell takes the frame and the detail away, and the helm chosen before is no longer the tapped
  // cell: that hides every button but "TakeApart", which still answers for the helm.
  ASSERT_TRUE(find("soldierSelected"));
  ASSERT_TRUE(find("misSellMenuItem"));
  tapCell(10);
  EXPECT_FALSE(find("soldierSelected"));
  EXPECT_EQ(textOf("nameLabel"), "");
  EXPECT_FALSE(find("misSellMenuItem"));
  EXPECT_TRUE(find("misTakeApartMenuItem"));
  EXPECT_EQ(page()->selectedKind(), 2);  // equipment

  // The rank-3 helm can be sold and taken apart.
  tapCell(0);
  EXPECT_TRUE(find("misSellMenuItem"));
  EXPECT_TRUE(find("misTakeApartMenuItem"));
  EXPECT_FALSE(find("misuseMenuItem"));
  tap("misSellMenuItem");
  const auto* piece = GameInfo::sharedInfo()->getEquipmentInfo(422003);
  EXPECT_TRUE(shows("Sell this piece for " + std::to_string(piece->getUseLv() * piece->getRank() * 10) + " coin?"));
  tap("misOkMenuItem");
  EXPECT_EQ(sent("sell_equipment"), 1u);
  EXPECT_EQ(textOf("alreadyUseLabel"), "4");
  EXPECT_EQ(BagModel3Object::sharedBagModel3Object()->getArrayEquipmentCount(), 3);
  EXPECT_EQ(player().coin, 1000 + 12345 + piece->getUseLv() * piece->getRank() * 10);

  // Over the bag and its question the back key is the city's, which asks whether to leave; both stay.
  tapCell(0);
  tap("misSellMenuItem");
  expectBackAsksToLeave("the bag's question", [this] { return find<CustomDialog>() && find<BagLayer>(); });
}

// A use whose reply grants nothing says it worked and opens no rewards dialog.
TEST_F(Bag, AUseThatGrantsNothingOpensNoRewards) {
  signIn(Stage::Veteran, [](Player& player) {
    player.stacks = {Stack{900001, kHelmChest, 1}};
    player.pieces.clear();
  });
  enterCity();
  openFunction("mitBag");
  waitFor<BagLayer>();
  runFrames(2);
  server->inject("use_item", sandbox::Fault::answer(R"({"errorcode":2})"));
  tap("misuseMenuItem");
  EXPECT_EQ(sent("use_item"), 1u);
  EXPECT_TRUE(showsText("AllProAndEquAndTreLayer", "UsingSuccess"));
  runFrames(3);
  EXPECT_FALSE(find<GetRewardsLayer>());
}

// An empty bag still shows its whole grid of ten pages, locked from the bag's size on, and chooses nothing.
TEST_F(Bag, AnEmptyBagShowsEveryCellAndLocksThoseBeyondItsSize) {
  constexpr int kSize = 45;
  signIn(Stage::Veteran, [](Player& player) {
    player.stacks.clear();
    player.pieces.clear();
    player.bagSize = kSize;
  });
  enterCity();
  openFunction("mitBag");
  waitFor<BagLayer>();
  runFrames(2);
  EXPECT_EQ(findAll("sprBg").size(), 120u);
  EXPECT_EQ(findAll("sprSpace").size(), 120u);
  std::vector<int> locked;
  for (engine::Node* lock : findAll("sprLock")) locked.push_back(lock->getParent()->getTag() - kFirstCellTag);
  std::ranges::sort(locked);
  ASSERT_EQ(locked.size(), 120u - kSize);
  EXPECT_EQ(locked.front(), kSize);
  EXPECT_EQ(locked.back(), 119);
  EXPECT_EQ(textOf("alreadyUseLabel"), "0");
  for (const char* button : {"misuseMenuItem", "misdiscardMenuItem", "misSellMenuItem", "misTakeApartMenuItem"}) {
    EXPECT_FALSE(find(button)) << button;
  }
  EXPECT_FALSE(find("soldierSelected")) << "no cell is chosen";

  // The page's parts in the order they are added: the frame, above the grid, before the grid's list (tag 1).
  const std::vector<std::string> added{"sprLeft",
                                       "sprRight",
                                       "picBgSprite",
                                       "picSprite",
                                       "nameBackgroundSprite",
                                       "CurrentCapacityLabel",
                                       "alreadyUseLabel",
                                       "slashLabel",
                                       "couldUseLabel",
                                       "pageIndexLabel",
                                       "pageIndexRightLabel",
                                       "nameLabel",
                                       "introduceLabel",
                                       "#4",
                                       "menu",
                                       "soldierSelected",
                                       "#1"};
  EXPECT_EQ(drawingOrder(page(), added), orderOfAdding(page(), added));
  EXPECT_GT(page()->getChildByTag(2)->getZOrder(), page()->getChildByTag(1)->getZOrder());
}

TEST_F(Bag, EachTabKeepsItsOwnKindAndARarePieceIsTakenApartOnlyWhenConfirmed) {
  signIn(Stage::Veteran, [](Player& player) {
    player.stacks.clear();
    player.pieces = {Piece{900001, 422003, 0}, Piece{900002, 422004, 0}};
    sandbox::Uuid id = 900100;
    for (int item = 410001; item <= 410007; ++item) player.stacks.push_back(Stack{id++, item, 1});
    for (int item = 411001; item <= 411003; ++item) player.stacks.push_back(Stack{id++, item, 1});
    for (int item = 412001; item <= 412006; ++item) player.stacks.push_back(Stack{id++, item, 1});
    player.stacks.push_back(Stack{id++, kSteel, 1});
  });
  enterCity();
  openFunction("mitBag");
  waitFor<BagLayer>();

  tap("misPropsMenuItem");
  runFrames(2);
  EXPECT_EQ(page()->kind(), BagPage::Kind::Props);
  EXPECT_EQ(textOf("pageIndexRightLabel"), "/2");  // sixteen items
  EXPECT_TRUE(find("sprRight"));
  snapshot("bag_items");
  // The arrows only tell where the list can go: a tap on one turns nothing and keeps the chosen cell.
  tapCell(1);
  EXPECT_TRUE(find("soldierSelected"));
  tap("sprRight");
  runFor(1);
  EXPECT_EQ(textOf("pageIndexLabel"), "1");
  EXPECT_TRUE(find("soldierSelected"));
  // The wheel turns the page as a drag does: the touch that starts one takes the frame and the detail away, rather
  // than frame another cell, and leaves the buttons for the cell chosen.
  engine::input::postWheel(middleOf(find("sprItemBg", kFirstCellTag + 1)), -1);
  runFor(1);
  EXPECT_EQ(textOf("pageIndexLabel"), "2");
  EXPECT_FALSE(find("sprRight"));
  EXPECT_TRUE(find("sprLeft"));
  EXPECT_FALSE(find("soldierSelected"));
  EXPECT_EQ(textOf("nameLabel"), "");
  EXPECT_TRUE(find("misuseMenuItem"));
  tap("sprLeft");
  runFor(1);
  EXPECT_EQ(textOf("pageIndexLabel"), "2");

  tap("misTreasureMenuItem");
  runFrames(2);
  EXPECT_EQ(textOf("pageIndexRightLabel"), "/1");
  EXPECT_FALSE(find("sprRight"));
  tap("misdiscardMenuItem");
  EXPECT_TRUE(showsText("TreasureLayer", "AreYouSureToDelete"));
  const int heard = engine::Sound::shared().getEffectCount();
  press("misOkMenuItem");
  EXPECT_EQ(engine::Sound::shared().getEffectCount(), heard + 1) << "a question's OK sounds";
  settle();
  EXPECT_EQ(sent("throw_item"), 1u);
  EXPECT_EQ(BagModel3Object::sharedBagModel3Object()->getArrayTreasureCount(), 0);
  EXPECT_FALSE(find("misdiscardMenuItem"));  // nothing is left to choose

  tap("misEquipmentMenuItem");
  runFrames(2);
  // A piece of rank 3 goes at once, and its steel is shown.
  tap("misTakeApartMenuItem");
  EXPECT_EQ(sent("disintegrate_equipment"), 1u);
  EXPECT_TRUE(waitFor<GetRewardsLayer>());
  EXPECT_TRUE(shows("Visor Helm gave you 6 steel."));
  snapshot("bag_take_apart");
  tap("misOkMenuItem");
  // One of rank 4 asks first; Cancel sends nothing.
  tap("misTakeApartMenuItem");
  EXPECT_TRUE(showsText("EquipmentLayer", "AreYouSureToTakeApart"));
  tap("misBackMenuItem");
  EXPECT_EQ(sent("disintegrate_equipment"), 1u);
  EXPECT_FALSE(find<CustomDialog>());
  // Confirmed, its gains show until OK. That question's OK makes no sound.
  tap("misTakeApartMenuItem");
  const int heardBefore = engine::Sound::shared().getEffectCount();
  press("misOkMenuItem");
  EXPECT_EQ(engine::Sound::shared().getEffectCount(), heardBefore);
  settle();
  EXPECT_EQ(sent("disintegrate_equipment"), 2u);
  waitFor<GetRewardsLayer>();
  tap("misOkMenuItem");
  EXPECT_FALSE(find<GetRewardsLayer>());
  EXPECT_TRUE(find<BagLayer>());

  tap("miscloseMenuItem");
  runFrames(2);
  EXPECT_FALSE(find<BagLayer>());
  EXPECT_EQ(BagModel3Object::sharedBagModel3Object()->getArrayItemsCount(), 0);  // a fresh model
}

// What each page lets go of when the list says that a cell is touched, no longer touched, or no longer tapped.
TEST_F(Bag, EachPageLetsGoOfItsChoiceAsItsOwnTableSays) {
  enum Notice { kSelected, kUnselected, kUnselected2 };
  struct Case {
    const char* tab;
    int cell;
    Notice notice;
    bool framed;                       // the frame and the detail stay
    std::vector<const char*> buttons;  // those still shown
  };
  const std::vector<Case> cases{
      {"misAllProAndEquAndTreLayerMenuItem", 1, kSelected, false, {"misSellMenuItem", "misTakeApartMenuItem"}},
      {"misAllProAndEquAndTreLayerMenuItem", 1, kUnselected, false, {}},
      {"misAllProAndEquAndTreLayerMenuItem", 1, kUnselected2, false, {"misTakeApartMenuItem"}},
      {"misPropsMenuItem", 0, kSelected, false, {"misuseMenuItem", "misdiscardMenuItem"}},
      {"misPropsMenuItem", 0, kUnselected, false, {}},
      {"misPropsMenuItem", 0, kUnselected2, false, {}},
      {"misTreasureMenuItem", 0, kSelected, false, {"misdiscardMenuItem"}},
      {"misTreasureMenuItem", 0, kUnselected, false, {}},
      {"misTreasureMenuItem", 0, kUnselected2, true, {}},
      {"misEquipmentMenuItem", 0, kSelected, false, {"misdiscardMenuItem", "misTakeApartMenuItem"}},
      {"misEquipmentMenuItem", 0, kUnselected, false, {"misTakeApartMenuItem"}},
      {"misEquipmentMenuItem", 0, kUnselected2, true, {}},
  };
  signIn(Stage::Veteran, [](Player& player) {
    player.stacks = {Stack{900001, kHelmChest, 3}, Stack{900002, kSteel, 5}};
    player.pieces = {Piece{900003, 422003, 0}};
  });
  enterCity();
  openFunction("mitBag");
  waitFor<BagLayer>();
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.tab) + " notice " + std::to_string(test.notice));
    tap(test.tab);
    runFrames(2);
    tapCell(test.cell);
    ASSERT_TRUE(find("soldierSelected"));
    const std::string name = textOf("nameLabel");
    ASSERT_NE(name, "");
    const int chosen = page()->selectedUuid();
    engine::Node* cell = nullptr;
    for (const char* stem : {"sprItemBg", "sprEquipmentBg", "sprTreasureBg"}) {
      if (!cell) cell = find(stem, kFirstCellTag + test.cell);
    }
    ASSERT_TRUE(cell);
    switch (test.notice) {
      case kSelected:
        page()->selected(cell);
        break;
      case kUnselected:
        page()->unselected(cell);
        break;
      case kUnselected2:
        page()->unselected2(cell);
        break;
    }
    EXPECT_EQ(find("soldierSelected") != nullptr, test.framed);
    EXPECT_EQ(textOf("nameLabel"), test.framed ? name : "");
    for (const char* button : {"misuseMenuItem", "misdiscardMenuItem", "misSellMenuItem", "misTakeApartMenuItem"}) {
      EXPECT_EQ(find(button) != nullptr, std::ranges::count(test.buttons, std::string_view(button)) > 0) << button;
    }
    EXPECT_EQ(page()->selectedUuid(), chosen) << "the choice stays for the buttons";
  }
}

// The press that starts a drag lets go of the cell pressed before, also when a reload has taken that cell away since.
TEST_F(Bag, ADragAfterAReloadLetsGoOfTheCellPressedBefore) {
  signIn(Stage::Veteran, [](Player& player) {
    player.stacks.clear();
    player.pieces = {Piece{900003, 422003, 0}, Piece{900004, 422003, 0}};
  });
  enterCity();
  openFunction("mitBag");
  waitFor<BagLayer>();
  runFrames(2);
  tapCell(0);
  tap("misSellMenuItem");
  tap("misOkMenuItem");
  ASSERT_EQ(BagModel3Object::sharedBagModel3Object()->getArrayEquipmentCount(), 1);
  ASSERT_TRUE(find("misSellMenuItem")) << "the other helm is chosen in the place of the one sold";

  const engine::Point from = middleOf(find("sprEquipmentBg", kFirstCellTag));
  drag(from, from - engine::Point{200, 0});
  runFor(0.5f);
  for (const char* button : {"misuseMenuItem", "misdiscardMenuItem", "misSellMenuItem", "misTakeApartMenuItem"}) {
    EXPECT_FALSE(find(button)) << button;
  }
  EXPECT_FALSE(find("soldierSelected"));
}

// The window shows only the parts that it builds: each tab carries its word in its own picture, with no caption over
// it, and stands on the window; every page is shown.
TEST_F(Bag, EachTabCarriesItsWordAndEachPageIsShown) {
  signIn(Stage::Veteran, [](Player& player) {
    player.stacks = {Stack{900001, kHelmChest, 3}, Stack{900002, kSteel, 5}};
    player.pieces = {Piece{900003, kIronCap, 0}};
  });
  enterCity();
  openFunction("mitBag");
  waitFor<BagLayer>();
  struct Tab {
    const char* item;
    const char* caption;
    const char* picture;
    const char* gallery;
  };
  const Tab tabs[] = {
      {"misPropsMenuItem", "propsLabel", "bag_tab_props.png", "bag_props"},
      {"misEquipmentMenuItem", "equipmentLabel", "bag_tab_equipment.png", "bag_equipment"},
      {"misTreasureMenuItem", "treasureLabel", "bag_tab_treasure.png", "bag_treasures"},
      {"misAllProAndEquAndTreLayerMenuItem", "allLabel", "bag_tab_all.png", "bag_all_again"},
  };
  for (const Tab& tab : tabs) {
    tap(tab.item);
    runFrames(2);
    EXPECT_FALSE(find(tab.caption)) << tab.caption;
    auto* item = static_cast<engine::SpriteItem*>(find(tab.item));
    ASSERT_TRUE(item);
    EXPECT_EQ(static_cast<engine::Sprite*>(item->getNormalImage())->getFrame(),
              engine::Sprite::createWithFrameName(tab.picture)->getFrame())
        << tab.item;
    // The tab stands on the window, so that nothing of the city shows between the tabs.
    const engine::Rect window = find("scale9SpriteBg")->getWorldBoundingBox(), box = item->getWorldBoundingBox();
    EXPECT_TRUE(window.minX() <= box.minX() && window.minY() <= box.minY() && box.maxX() <= window.maxX() &&
                box.maxY() <= window.maxY())
        << tab.item;
    snapshot(tab.gallery);
  }
}

TEST_F(Bag, TheAcademyOffersTheFullBagAndRecountsItAfterwards) {
  signIn(Stage::Veteran, [](Player& player) {
    player.coin = 10000000;
    player.bagSize = static_cast<int>(player.stacks.size() + player.pieces.size());
  });
  enterCity();
  openBuilding(*this, building_id::kAcademy);
  Player owner = player();
  const int book = sandbox::requiredBuilding(owner, building_id::kAcademy).offers[1];
  tap("pMenuItem", book);
  tap("pBuyMenuItem");
  EXPECT_TRUE(showsText("confirmDialog", "tip_2_1"));
  tap("pComfirmMenuItem");
  auto* bag = waitFor<BagLayer>();
  EXPECT_TRUE(BagModel3Object::sharedBagModel3Object()->getIsFromAcademyDialog());
  // Make room and come back: the academy counts again.
  tapCell(0);
  if (find("misdiscardMenuItem")) {
    tap("misdiscardMenuItem");
    tap("misOkMenuItem");
  } else {
    tap("misSellMenuItem");
    tap("misOkMenuItem");
  }
  ASSERT_EQ(bag, find<BagLayer>());
  tap("miscloseMenuItem");
  settle();
  const Player after = player();
  EXPECT_EQ(textOf("pBMFontBagCount"),
            std::to_string(after.stacks.size() + after.pieces.size()) + "/" + std::to_string(after.bagSize));
}

}  // namespace
}  // namespace tolvar::test
