#include "data/hero_state.h"
#include "data/language_mgr.h"
#include "data/player_state.h"
#include "fight_view/field/fight_unit_node.h"
#include "net/game_state.h"
#include "screens/heroes/equipment/equip_layer.h"
#include "screens/heroes/equipment/equipment_shift_layer.h"
#include "screens/heroes/equipment/equipment_strengthen_layer.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

using sandbox::Piece;
using sandbox::Player;
using sandbox::Stack;
using sandbox::Stage;

constexpr int kBarbute = 422002;
constexpr int kVisorHelm = 422003;
constexpr int kWarCrown = 422006;
constexpr int kShiftStone = 431001;
constexpr int kStrengthenFailed = 80;
constexpr sandbox::Uuid kFirstPiece = 910001;

class Equipment : public Journey {
 protected:
  void open() {
    enterCity();
    openFunction("mitEquipment");
    waitFor<EquipLayer>();
    runFrames(3);
  }
  /// Taps the n-th piece of the bag list.
  void tapPiece(std::size_t index) {
    const auto items = findAll("pEquipmentMenuItem");
    ASSERT_LT(index, items.size());
    tap(items[index]);
  }
  bool isEnabled(const std::string& button) { return static_cast<engine::MenuItem*>(find(button))->isEnabled(); }
  HeroState* firstHero() {
    Dictionary* heroes = nullptr;
    GameState::shareState()->doLoadInfoPlayerHeroList(nullptr, [&](int, Dictionary* loaded) { heroes = loaded; });
    settle();
    return heroes->at<HeroState>(0);
  }
  using Dictionary = engine::Dictionary;
};

TEST_F(Equipment, PutsOnStrengthensAndShiftsAHelm) {
  signIn(Stage::Veteran, [](Player& player) {
    for (sandbox::Hero& hero : player.heroes) hero.worn.clear();
    // Two visor helms, one strengthened three times, whose steps cost alike.
    player.pieces = {Piece{kFirstPiece, kBarbute, 0}, Piece{kFirstPiece + 1, kVisorHelm, 3},
                     Piece{kFirstPiece + 2, kVisorHelm, 0}};
    player.stacks = {Stack{kFirstPiece + 3, kShiftStone, 1}};
    player.coin = 100000;
  });
  const int defence = firstHero()->getEquipmentDef();
  open();
  auto* screen = find<EquipLayer>();
  EXPECT_EQ(screen->selectedType(), 2);
  EXPECT_FALSE(isEnabled("pShiftMenuItem"));  // nothing is worn there
  EXPECT_EQ(findAll("pEquipmentMenuItem").size(), 3u);
  snapshot("equipment");

  // Two taps on a bag helm put it on.
  tapPiece(0);
  EXPECT_TRUE(isEnabled("pEquipMenuItem"));
  tapPiece(0);
  EXPECT_EQ(lastField("put_equipment", "type"), "2");
  EXPECT_TRUE(showsText("equipLayer", "tip2"));
  EXPECT_EQ(textOf("pTtfHeroEquipName"), "Barbute");
  EXPECT_EQ(findAll("pEquipmentMenuItem").size(), 2u);
  EXPECT_TRUE(isEnabled("pShiftMenuItem"));

  // Strengthened once: the chance falls to 98% and the worn helm can no longer take a shift.
  tap("pStrengthenMenuItem");
  waitFor<EquipmentStrengthenLayer>();
  EXPECT_NE(textOf("pTtfStrengthenInfo").find("100%"), std::string::npos);
  snapshot("equipment_strengthen");
  EXPECT_FALSE(find("TitleBMF") || find("sprTitleRibbon")) << "the dialog has no title";
  tap("pStrengthenMenuItem");
  EXPECT_EQ(lastField("strengthen_equipment", "item_id"), std::to_string(kFirstPiece));
  EXPECT_TRUE(showsText("EquipmentStrengthenLayer", "tip1"));
  EXPECT_NE(textOf("pTtfStrengthenInfo").find("98%"), std::string::npos);
  EXPECT_EQ(textOf("pTtfBaseNameAndLv"), "Barbute+1");
  tap("pCancelMenuItem");
  runFrames(2);
  EXPECT_FALSE(find<EquipmentStrengthenLayer>());
  EXPECT_EQ(textOf("pTtfHeroEquipName"), "Barbute+1");
  EXPECT_FALSE(isEnabled("pShiftMenuItem"));

  // Off with it, on with the level-0 visor helm, and the other's three levels moved onto it.
  tap("pDismountMenuItem");
  EXPECT_TRUE(showsText("equipLayer", "tip1"));
  EXPECT_EQ(textOf("pTtfHeroEquipName"), "");
  tapPiece(1);
  tapPiece(1);
  EXPECT_EQ(textOf("pTtfHeroEquipName"), "Visor Helm");
  ASSERT_TRUE(isEnabled("pShiftMenuItem"));
  tap("pShiftMenuItem");
  auto* shift = waitFor<EquipmentShiftLayer>();
  // The first strengthened piece of the bag is the source at first.
  ASSERT_TRUE(shift->sourceEquipment());
  EXPECT_EQ(shift->sourceEquipment()->getId(), kVisorHelm);
  EXPECT_EQ(shift->sourceEquipment()->getStrengthen(), 3);
  // Between pieces of one kind the running total reaches the source's three steps at the third step, whose index is 2.
  constexpr int expected = 2;
  EXPECT_EQ(shift->shiftLv(), expected);
  EXPECT_EQ(textOf("pBMFontShiftLv"), languageText("EquipmentShiftLayer", "shiftLv") + std::to_string(expected));
  // A list that cannot move keeps the arrows as the dialog was built: the left one shown, the right one hidden.
  EXPECT_TRUE(shift->findByName("sprArrowLeft")->isVisible());
  EXPECT_FALSE(shift->findByName("sprArrowRight")->isVisible());
  snapshot("equipment_shift");
  EXPECT_FALSE(find("TitleBMF") || find("sprTitleRibbon")) << "the dialog has no title";
  tap("pShiftMenuItem");
  EXPECT_EQ(lastField("inherit_equipment", "src_equip_id"), std::to_string(kFirstPiece + 1));
  EXPECT_TRUE(showsText("equipLayer", "tip4"));
  EXPECT_FALSE(find<EquipmentShiftLayer>());
  const Player after = player();
  EXPECT_FALSE(std::ranges::any_of(after.pieces, [](const Piece& piece) { return piece.id == kFirstPiece + 1; }));
  EXPECT_FALSE(std::ranges::any_of(after.stacks, [](const Stack& stack) { return stack.type == kShiftStone; }));
  const int level = after.heroes.front().worn.at(0).level;
  EXPECT_EQ(level, expected);
  EXPECT_FALSE(isEnabled("pShiftMenuItem"));

  // The hero screen shows the helm's defence: 210 and 21 a level.
  tap("pCancelMenuItem");
  runFrames(2);
  EXPECT_EQ(firstHero()->getEquipmentDef(), defence + 210 + 21 * level);
}

TEST_F(Equipment, AFailedRollCostsItsCoinAndSwipingThePreviewChangesTheHero) {
  signIn(Stage::Veteran, [](Player& player) {
    player.pieces = {Piece{kFirstPiece, kWarCrown, 40}};
    player.heroes.front().worn = {Piece{kFirstPiece + 1, kBarbute, 0}};
    player.coin = 10000000;
  });
  server->setSeed(1);
  enterCity();
  tap("mitFunction");
  runFor(1);
  // Frame by frame, so that the figures are seen as the screen comes.
  press("mitEquipment");
  auto* screen = waitFor<EquipLayer>();
  // Each hero's item in the preview holds the hero's figure from the start, the far ones' too: at 0.85 of its size,
  // standing centred on the item, 18 above its foot, and hidden for the first tenth of a second, of which the frame
  // that made the screen may have taken one sixtieth.
  const engine::Node* previewMenu = find("pHeroSkeletonMenu");
  ASSERT_TRUE(previewMenu);
  ASSERT_EQ(previewMenu->getChildrenCount(), player().heroes.size());
  std::vector<const FightUnitNode*> figures;
  for (const engine::Node* item : previewMenu->getChildren()) {
    const std::size_t before = figures.size();
    for (const engine::Node* child : item->getChildren()) {
      if (const auto* figure = dynamic_cast<const FightUnitNode*>(child)) figures.push_back(figure);
    }
    ASSERT_EQ(figures.size(), before + 1) << "one figure on each item";
  }
  constexpr float kFigureScale = 0.85f;
  for (const FightUnitNode* figure : figures) {
    EXPECT_FLOAT_EQ(figure->getScaleX(), kFigureScale);
    EXPECT_FLOAT_EQ(figure->getScaleY(), kFigureScale);
    const float width = figure->getFightUnit()->getSize().width * kFigureScale;
    EXPECT_NEAR(figure->getPositionX() + width / 2, figure->getParent()->getContentSize().width / 2, 0.01);
    EXPECT_FLOAT_EQ(figure->getPositionY(), 18);
    EXPECT_FALSE(figure->isVisible()) << "at once";
  }
  runFrames(1, 0.07f);
  for (const FightUnitNode* figure : figures) EXPECT_FALSE(figure->isVisible()) << "after 0.07 s";
  runFrames(1, 0.04f);
  for (const FightUnitNode* figure : figures) EXPECT_TRUE(figure->isVisible()) << "after 0.11 s";
  tapPiece(0);
  tap("pStrengthenMenuItem");
  waitFor<EquipmentStrengthenLayer>();
  // At level 40 the chance is 20%, so one of the first attempts fails; it costs its coin all the same.
  for (int attempt = 0; attempt < 10 && !showsErrorTip(kStrengthenFailed); ++attempt) {
    const int coin = player().coin;
    tap("pStrengthenMenuItem");
    EXPECT_LT(player().coin, coin);
  }
  EXPECT_TRUE(showsErrorTip(kStrengthenFailed));
  EXPECT_EQ(GameState::shareState()->getPlayerState()->getCoin(), player().coin);
  tap("pCancelMenuItem");
  runFrames(2);
  // The button would shift onto the chosen crown, which is strengthened, not onto the worn helm at level 0.
  EXPECT_FALSE(isEnabled("pShiftMenuItem"));

  const int heroes = static_cast<int>(player().heroes.size());
  ASSERT_GT(heroes, 1);
  tap("pNextMenuItem");
  EXPECT_EQ(screen->heroIndex(), 1);
  tap("pOnMenuItem");
  tap("pOnMenuItem");
  EXPECT_EQ(screen->heroIndex(), heroes - 1);
  engine::Node* preview = find("pPointMenuItem");
  const engine::Point middle = middleOf(preview);
  drag(middle, middle + engine::Point{150, 0});
  runFor(1);
  EXPECT_LT(screen->heroIndex(), heroes - 1);

  // Over the screen and its dialog the back key is the city's, which asks whether to leave; both stay.
  tap("pStrengthenMenuItem");
  waitFor<EquipmentStrengthenLayer>();
  expectBackAsksToLeave("the strengthening", [this] { return find<EquipmentStrengthenLayer>() && find<EquipLayer>(); });
}

// At its highest level a piece offers no next one: the captions stand without values and the button sends nothing.
TEST_F(Equipment, APieceAtItsHighestLevelCannotBeStrengthened) {
  signIn(Stage::Veteran, [](Player& player) { player.pieces = {Piece{kFirstPiece, kVisorHelm, 20}}; });
  open();
  tapPiece(0);
  tap("pStrengthenMenuItem");
  waitFor<EquipmentStrengthenLayer>();
  const auto text = [](const char* key) { return languageText("EquipmentStrengthenLayer", key); };
  EXPECT_EQ(textOf("pTtfStrengthenInfo"),
            text("strengthenLv") + "\n" + text("strengthenSuccessRatio") + "\n" + text("strengthenCost"));
  EXPECT_EQ(textOf("pTtfBaseNameAndLv"), "Visor Helm+20");
  EXPECT_EQ(textOf("pTtfStrengthenNameAndLv"), "");
  EXPECT_EQ(textOf("pTtfStrengInfo"), "");
  EXPECT_FALSE(isEnabled("pStrengthenMenuItem"));
  tap("pStrengthenMenuItem");
  EXPECT_EQ(sent("strengthen_equipment"), 0u);
  snapshot("equipment_strengthen_highest");
}

}  // namespace
}  // namespace tolvar::test
