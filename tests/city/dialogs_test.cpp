/*
 * Opens the dialogs of the city's buildings in a running client, taps their buttons by node name,
 * and compares the texts and nodes that result with what the sandbox server holds. Two states
 * matter throughout: the server's player, read through player() and building(), and the client's
 * own record, read and written through record(). Writing only the client's record lets a test make
 * the dialog refuse a step by itself, while the server's request log shows whether anything was
 * sent. Most tests prepare the player with start(), which also enters the city, then open a
 * building, act, and check both sides. Injected faults stand for a server that refuses a request.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/fight_enums.h"
#include "data/game_info.h"
#include "data/soldier_state.h"
#include "data/uuid_mapping_table.h"
#include "engine/scene/touch.h"
#include "engine/widgets/bitmap_label.h"
#include "engine/widgets/font_label.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/sprite.h"
#include "net/game_state.h"
#include "net/schedule.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/city.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/state/world.h"
#include "screens/city/dialogs/academy_dialog.h"
#include "screens/city/dialogs/army_flag_dialog.h"
#include "screens/city/dialogs/dialog_rules.h"
#include "screens/city/dialogs/garrison_dialog.h"
#include "screens/city/dialogs/hospital_dialog.h"
#include "screens/city/dialogs/soldier_dialog.h"
#include "screens/city/dialogs/tavern_dialog.h"
#include "screens/city/dialogs/trainning_ground_dialog.h"
#include "screens/city/dialogs/using_treasure_dialog.h"
#include "screens/common/kit/screen.h"
#include "screens/common/routes.h"
#include "tests/support/city_steps.h"
#include "tests/support/shade.h"
#include "ui/widgets/shade_layer.h"

namespace tolvar::test {
namespace {

using namespace building_id;
using sandbox::Fault;
using sandbox::Player;
using sandbox::requiredBuilding;

// The code that injected refusals carry; showsErrorTip looks for the tip of the same code.
constexpr int kRefusal = 31;
constexpr int kTavernCard = 434001;
constexpr int kStudyCard = 434002;
constexpr int kBrann = 311001;
constexpr int kKestrin = 312001;
constexpr int kCalder = 314001;

// Names that expectOwnPiecesOnly rejects on an exact match. Whole families of names are rejected
// there by prefix instead.
const std::set<std::string> kExtras = {"sprTitleRibbon", "pBMFontTab",    "sprCountIcon",
                                       "sprTimeIcon",    "sprHealthIcon", "pTtfHeroTerms"};

// Every dialog here is reached as a player reaches it, except where a test builds one with
// create() to give it data that the city would not.
class Dialogs : public Journey {
 protected:
  // The buttons of an offer dialog's menu, in the order of adding.
  void expectOfferButtons(engine::Node* dialog, const std::string& take) {
    std::vector<std::string> order;
    for (const engine::Node* item : dialog->getChildByTag(dialog_tag::kMenu)->getChildren())
      order.push_back(item->getName());
    // ElementsAre compares order and number alike, so an extra, missing or moved button fails.
    // Only the third name differs between the dialogs that use this.
    EXPECT_THAT(order, testing::ElementsAre("pCancelMenuItem", "pRefreshMenuItem", take, "pTreasureMenuItem"));
  }

  // What a dialog shows beyond its own pieces is painted into the pictures of its panel and wells.
  void expectOwnPiecesOnly(const std::string& dialog) {
    for (const engine::Node* node : visibleNodes()) {
      const std::string& name = node->getName();
      EXPECT_FALSE(name.starts_with("ornament") || name.starts_with("pBar") || kExtras.contains(name))
          << dialog << " adds " << name;
    }
  }

  // The edit goes in with the sign-in and ahead of enterCity, so the city is entered with the
  // edited player. Later changes need editPlayer, editWorld or record().
  void start(const std::function<void(Player&)>& edit = {}) {
    server->advanceClock(0);
    signIn(sandbox::Stage::Veteran, edit);
    enterCity();
  }
  void open(int building) { openBuilding(*this, building); }
  void close() { tap("pCancelMenuItem"); }
  void confirm() { tap("pComfirmMenuItem"); }
  // Taps the plus button once for each unit, so choose(3) on an amount of 0 gives 3, and choose(0)
  // taps nothing.
  void choose(int count) {
    while (count-- > 0) tap("pRightMenuItem");
  }
  // Stows the treasure in the server's world; the client's record is not written here.
  void give(int treasure, int count) {
    server->editWorld([&](sandbox::World& world) { sandbox::stowAll(world, world.player(playerId), treasure, count); });
  }
  /// Moves both clocks on without the frames between.
  void skip(int seconds) { skipTime(*server, seconds); }

  // The client's view of the player. A value set through this reference is what the dialogs
  // compare against, and it can differ on purpose from the server's player.
  PlayerState& record() { return *GameState::shareState()->getPlayerState(); }
  // The cast is unchecked, so the name must belong to a menu item.
  bool isEnabled(const std::string& button) { return static_cast<engine::MenuItem*>(waitFor(button))->isEnabled(); }
  // Returns a copy taken from a local copy of the server's player. Edits to the result change
  // nothing on the server, and a value read earlier does not follow later changes, so call it
  // again after each step.
  sandbox::Building building(int type) {
    Player owner = player();
    return requiredBuilding(owner, type);
  }
  /// Each rank's card is its soldier's picture, with the grade's frame, the card's frame and the name plate over it;
  /// a locked one is grey and bears the lock and the level that opens it.
  void expectRankCards(SoldierType type, int open) {
    for (int rank = 1; rank <= kSoldierRankCount; ++rank) {
      auto* item = static_cast<engine::SpriteItem*>(find("pSolderMenuItem", dialog_tag::kFirstRank + rank - 1));
      // A fatal assertion in a helper ends only the helper; the calling test goes on with its next
      // line.
      ASSERT_TRUE(item) << rank;
      const std::string picture = GameInfo::sharedInfo()->getSoldierInfo(type, rank)->getSoldierPicture();
      // Frames are compared by address, which works because sprites created from the same frame
      // name share one frame.
      const engine::SpriteFrame* frame = engine::Sprite::createWithFrameName(picture)->getFrame();
      for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage()}) {
        EXPECT_EQ(static_cast<engine::Sprite*>(image)->getFrame(), frame) << rank;
      }
      // The picture has to be the item's own image, not an icon laid over an empty card.
      EXPECT_FALSE(item->findByName("sprIcon")) << rank;
      for (const char* piece : {"sprShade", "sprFrame", "pTtfNameBG", "pTtfName"}) {
        EXPECT_TRUE(item->findByName(piece)) << rank << " " << piece;
      }
      // With open at 2, ranks 1 and 2 must be white and enabled without a lock, and rank 3 onwards
      // grey and disabled with one.
      const bool locked = rank > open;
      EXPECT_EQ(item->getNormalImage()->getColor(), locked ? engine::kGray : engine::kWhite) << rank;
      EXPECT_EQ(item->isEnabled(), !locked) << rank;
      EXPECT_EQ(item->findByName("sprLock") != nullptr, locked) << rank;
    }
  }
  /// Taps a button that must show this tip and send nothing.
  void expectRefusal(const std::string& button, const std::string& section, const std::string& key) {
    // The log is measured before the press and again after settle(), so a request that leaves late
    // still counts. The tip is looked for in between, a few frames after the press, while it is
    // still on the screen.
    const std::size_t before = server->requests().size();
    press(button);
    runFrames(3);
    EXPECT_TRUE(showsText(section, key)) << key;
    settle();
    EXPECT_EQ(server->requests().size(), before) << key;
  }
};

TEST(DialogRules, LimitAmountsAndRanks) {
  // 50 coins at 20 each buy 2, and the remaining 10 buy nothing. 1000000 at 2 would buy 500000, so
  // the cap of 10000 decides. A price of 0 yields the cap, here 7, with no division.
  EXPECT_EQ(affordableCount(50, 20, 10000), 2);
  EXPECT_EQ(affordableCount(1000000, 2, 10000), 10000);
  EXPECT_EQ(affordableCount(5, 0, 7), 7);
  // In a code the tens are the soldier type and the units the rank, as 34 is cavalry of rank 4.
  // Code 12 drops out because its count is 0. Code 33 needs a limit above 2. Code 14 stays out
  // even with a limit of 9, so rank 4 cannot be trained further.
  const SoldierCounts counts{{11, 5}, {12, 0}, {14, 9}, {21, 3}, {33, 1}};
  EXPECT_THAT(trainableCodes(counts, 2), testing::ElementsAre(11, 21));
  EXPECT_THAT(trainableCodes(counts, 9), testing::ElementsAre(11, 21, 33));
  // A missing list is accepted and treated like an empty one.
  EXPECT_TRUE(sortedByDeath(nullptr).empty());
}

// The tavern and the army flag darken the city behind them; every other building's dialog leaves it as it is, and
// still takes the touches that miss its buttons.
TEST_F(Dialogs, OnlyTheTavernAndTheArmyFlagShadeTheCity) {
  // Both steps are functions because a window can be looked up only after its row has opened it.
  struct Row {
    const char* name;
    std::function<void()> open;
    std::function<Screen*()> window;
    bool shaded;
  };
  // The inner lambda copies id, since it runs long after the outer call has returned.
  const auto building = [this](int id) { return [this, id] { open(id); }; };
  const Row rows[] = {
      {"tavern", building(kTavern), [this] { return find<TavernDialog>(); }, true},
      {"army flag", building(kArmyFlag), [this] { return find<ArmyFlagDialog>(); }, true},
      {"academy", building(kAcademy), [this] { return find<AcademyDialog>(); }, false},
      {"garrison", building(kWall), [this] { return find<GarrisonDialog>(); }, false},
      {"barracks", building(kInfantryBarracks), [this] { return find<SoldierDialog>(); }, false},
      {"training ground", building(kTrainingGround), [this] { return find<TrainningGroundDialog>(); }, false},
      {"hospital", building(kHospital), [this] { return find<HospitalDialog>(); }, false},
      {"card list",
       [this] {
         open(kTavern);
         tap("pTreasureMenuItem");
       },
       [this] { return find<UsingTreasureDialog>(); }, false},
  };
  start();
  // The card list opens only if the bag holds a card for the tavern; without one the button shows
  // a tip instead.
  give(kTavernCard, 1);
  for (const Row& row : rows) {
    // No row closes its dialog; entering the city anew is what separates one row from the next.
    enterCity();
    row.open();
    runFor(1);
    Screen* window = row.window();
    ASSERT_TRUE(window) << row.name << " did not open";
    EXPECT_EQ(hasShade(window), row.shaded) << row.name;
    EXPECT_TRUE(window->onTouchBegan(engine::Touch{})) << row.name << " lets a touch through";
  }
}

TEST_F(Dialogs, SoldiersAreBoughtAndTrained) {
  // Without soldiers the training ground has nothing to train, which the first refusal needs. The
  // 100 coins are the base of the sums further down.
  start([](Player& player) {
    player.coin = 100;
    player.soldiers.clear();
  });
  open(kTrainingGround);
  EXPECT_TRUE(showsText("trainningGroundBuilding", "tip2"));
  expectRefusal("pTrainningMenuItem", "trainningGroundBuilding", "trainningGroundTip3");
  close();

  open(kInfantryBarracks);
  // The fourth card is locked, so this tap must leave the selection, and with it the hit points
  // shown, as they were.
  tap("pSolderMenuItem", dialog_tag::kFirstRank + 3);
  EXPECT_EQ(textOf("pTtfHp"), "32") << "rank 4 is locked";
  EXPECT_TRUE(shows("Level 22"));
  // Three soldiers at 2 coins each make the total of 6.
  choose(3);
  EXPECT_EQ(textOf("pTtfTotalPrice"), "6");
  snapshot("barracks");
  expectOwnPiecesOnly("barracks");
  expectRankCards(SoldierType::Infantry, 2);
  for (const char* caption : {"pBMFontHp", "pBMFontCount", "pBMFontAddSoldierCount", "pBMFontTotalPrice"}) {
    EXPECT_TRUE(dynamic_cast<engine::BitmapLabel*>(find(caption))) << caption;
  }
  const engine::Node* border = find("pSolderMenuItem", dialog_tag::kFirstRank)->getChildByTag(dialog_tag::kBorder);
  ASSERT_TRUE(border);
  EXPECT_EQ(border->getZOrder(), 10000);
  const auto& pieces = find<SoldierDialog>()->getChildren();
  EXPECT_FALSE(std::ranges::any_of(pieces, [](const engine::Node* piece) {
    return dynamic_cast<const ShadeLayer*>(piece);
  })) << "the barracks darken nothing behind them";
  // This fault meets one request only: the first purchase is refused and the same tap afterwards
  // succeeds.
  server->inject("add_soldier", Fault::refuse(kRefusal));
  tap("pAddSoldierMenuItem");
  EXPECT_TRUE(showsErrorTip(kRefusal));
  tap("pAddSoldierMenuItem");
  // 100 less 6 is 94. Had the refused attempt been charged as well, 88 would be left.
  EXPECT_EQ(player().coin, 94);
  EXPECT_EQ(textOf("pTtfCount"), "3");
  expectRefusal("pAddSoldierMenuItem", "soldierBuilding", "buySoldierTip3");
  // Dragging to the far end chooses as many as the coin allows: 94 at 2 each is 47.
  drag(middleOf(find("pSlider")), {790, 100});
  EXPECT_EQ(textOf("pTtfAddSoldierCount"), "47");
  close();
  EXPECT_TRUE(shows("94")) << "the city's panel";

  open(kTrainingGround);
  choose(2);
  tap("pTrainningMenuItem");
  // Of the three soldiers of code 11, two rise one rank to code 12 and one stays. The server's
  // counts, the client's map and the label must all agree on this.
  const SoldierCounts trained{{11, 1}, {12, 2}};
  EXPECT_EQ(player().soldiers, trained);
  EXPECT_EQ(GameState::shareState()->getMapSoldierCount()->at(12), 2);
  EXPECT_EQ(textOf("pTtfSoldierCount"), "1");
  close();

  editPlayer([](Player& player) { player.soldiers = {{11, 600}, {21, 400}, {31, 300}}; });
  open(kTrainingGround);
  // The cards of the training ground are tagged with the soldier code, whereas those of the
  // barracks are tagged by rank.
  tap("pMenuItemSprite", 21);
  choose(5);
  EXPECT_EQ(textOf("pTtfHp"), "21 » 28");
  snapshot("training_ground");
  expectOwnPiecesOnly("training_ground");
  // The frames of the grades lie on the row, under the cards.
  for (const char* shade : {"sprShade", "sprUpgradeSoldierShade"}) {
    const engine::Node* frame = find(shade);
    ASSERT_TRUE(frame) << shade;
    EXPECT_EQ(frame->getParent()->getName(), "sprBG") << shade;
    EXPECT_EQ(frame->getZOrder(), -1) << shade;
  }
}

TEST_F(Dialogs, TavernRecruitsAndRefreshes) {
  start([](Player& player) {
    player.coin = 5000;
    player.cash = 20;
    // Exactly two heroes, so that the recruit is the third and the counter begins with "3/".
    // Clearing the stacks makes the tavern's card button start from an empty bag.
    player.heroes = {sandbox::defenderOf(player), player.heroes.front()};
    player.stacks.clear();
    requiredBuilding(player, kTavern).offers = {kBrann, kKestrin, kCalder};
  });
  // The same count goes to the server's player and the client's record, so that both charge alike.
  // At 1 the next refresh still takes no cash and shows no price; the one after it takes all 20.
  editPlayer([](Player& player) { player.daily.tavernRefreshes = 1; });
  record().setRefreshHeroCount(1);
  open(kTavern);
  tap("pMenuItem", kCalder);
  snapshot("tavern");
  expectOwnPiecesOnly("tavern");
  expectOfferButtons(find<TavernDialog>(), "pRecruitMenuItem");
  expectRefusal("pRecruitMenuItem", "commonTips", "notEnoughCoin");
  tap("pMenuItem", kKestrin);
  tap("pRecruitMenuItem");
  EXPECT_EQ(player().heroes.back().type, kKestrin);
  EXPECT_TRUE(shows("Welcome, Kestrin"));
  EXPECT_FALSE(find("pMenuItem", kKestrin));
  snapshot("tavern_recruited");
  EXPECT_THAT(textOf("pBMFontHeroCount"), testing::StartsWith("3/"));

  tap("pRefreshMenuItem");
  EXPECT_TRUE(showsText("tavernBuilding", "tip11")) << "a rare hero would leave";
  EXPECT_FALSE(find("pTtfRefreshPrice"));
  confirm();
  EXPECT_EQ(player().cash, 20);
  EXPECT_TRUE(find("pTtfRefreshPrice"));
  // Empties the offers in the client's lists only. A refresh with a rare hero on offer asks for
  // confirmation first, and which heroes come after a refresh is not fixed, so without this the
  // next tap might only raise the question.
  const auto forgetOffers = [] {
    for (auto* built : GameState::shareState()->getMapPlayerBuildingList()->all<BuildingState>()) {
      if (const auto offers = built->get(building_property::kGeneralIdList)) offers->clear();
    }
  };
  forgetOffers();
  tap("pRefreshMenuItem");
  EXPECT_EQ(player().cash, 0);
  forgetOffers();
  expectRefusal("pRefreshMenuItem", "commonTips", "notEnoughCash");

  tap("pTreasureMenuItem");
  EXPECT_TRUE(showsText("tavernBuilding", "tip7"));
  give(kTavernCard, 12);
  give(kStudyCard, 1);
  runFor(6);
  tap("pTreasureMenuItem");
  // 12 is the number of tavern cards alone; the study card in the same bag is not added.
  EXPECT_EQ(textOf("pBMFontCount"), "12");
  const auto* cardItem = find<UsingTreasureDialog>()->findByName<engine::SpriteItem>("pMenuItem");
  ASSERT_TRUE(cardItem);
  EXPECT_EQ(static_cast<engine::Sprite*>(cardItem->getNormalImage())->getFrame(),
            engine::Sprite::createWithFrameName("u_01_205.png")->getFrame())
      << "a card is the item frame";
  snapshot("tavern_cards");
  expectOwnPiecesOnly("tavern_cards");
  expectArrowsOfAnUnscrolledList(find<UsingTreasureDialog>(), "sprArrowLeft", "sprArrowRight", "the card row");
  tap("pConfirmMenuItem");
  EXPECT_FALSE(find<UsingTreasureDialog>());
  EXPECT_EQ(sandbox::countInBag(player(), kTavernCard), 11);
  // The offers are read from the server after the card was used, so the dialog must already show
  // the renewed ones.
  for (const int offer : building(kTavern).offers) EXPECT_TRUE(find("pMenuItem", offer));

  // Ample coin rules out the price as the reason, so the refusal can come only from the full
  // number of heroes.
  record().setCoin(1000000);
  record().setHeroCount(record().getHeroCountMax());
  expectRefusal("pRecruitMenuItem", "confirmDialog", "tip_1_1");
}

TEST_F(Dialogs, TavernRenewsOnceAndGivesUpAfterAFailure) {
  start([](Player& player) { requiredBuilding(player, kTavern).offers.clear(); });
  open(kTavern);
  // A cell without an offer lies a step further forward; a locked one hides its name plate.
  for (engine::Node* cell : findAll("pMenuItem")) {
    EXPECT_EQ(cell->findByName("sprHeroBG")->getZOrder(), -2);
    const engine::Node* plate = cell->findByName("sprNameBG");
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->isVisible(), cell->findByName("sprLock") == nullptr);
  }
  // With no offer there is nobody to recruit, and the tap must not reach the server.
  tap("pRecruitMenuItem");
  EXPECT_EQ(sent("add_general"), 0u);
  close();

  // Shows a tavern dialog whose countdown has already run out, and demands exactly one renewal
  // request within three seconds. The log is cleared just before, so requests of an earlier round
  // do not count.
  const auto openAndRunOut = [&] {
    BuildingState* tavern = nullptr;
    for (auto* built : GameState::shareState()->getMapPlayerBuildingList()->all<BuildingState>()) {
      if (built->getId() == kTavern) tavern = built;
    }
    skip(tavern->get(building_property::kCd));
    server->clearRequests();
    show(TavernDialog::create(&record(), tavern, nullptr));
    runFor(3);
    EXPECT_EQ(sent("buildings_harvest"), 1u);
    EXPECT_FALSE(isBusy());
  };
  // An empty layer takes the city's place, so that the dialog is shown without the city behind it.
  show(engine::Layer::create());
  openAndRunOut();
  EXPECT_NE(textOf("pBMFontRefreshTime"), "0:0:0");
  EXPECT_EQ(textOf("pTtfName"), GameInfo::sharedInfo()->getHeroInfo(building(kTavern).offers.at(0))->getName());

  // The refusal holds for up to 100 requests. A dialog that kept trying would therefore fail every
  // time and show up as more than one request in the log.
  server->inject("buildings_harvest", Fault::refuse(kRefusal), 100);
  openAndRunOut();
  EXPECT_EQ(textOf("pBMFontRefreshTime"), "0:0:0");
}

TEST_F(Dialogs, AcademySellsBooksUntilTheBagIsFull) {
  // The bag has two slots. Two study cards share one, and the book bought later takes the other,
  // hence "2/2" with three items.
  start([](Player& player) {
    player.coin = 10000000;
    player.stacks.clear();
    player.pieces.clear();
    player.bagSize = 2;
  });
  give(kStudyCard, 2);
  open(kAcademy);
  const int book = building(kAcademy).offers[1];
  tap("pMenuItem", book);
  snapshot("academy");
  expectOwnPiecesOnly("academy");
  expectOfferButtons(find<AcademyDialog>(), "pBuyMenuItem");
  tap("pBuyMenuItem");
  EXPECT_EQ(sandbox::countInBag(player(), book), 1);
  EXPECT_FALSE(find("pMenuItem", book));
  EXPECT_EQ(textOf("pBMFontBagCount"), "2/2");

  tap("pTreasureMenuItem");
  tap("pConfirmMenuItem");
  EXPECT_TRUE(showsText("academyBuilding", "tip2"));
  tap("pRefreshMenuItem");
  // The question appears only if the new offers include a book worth asking about, which varies.
  // With or without it, exactly one refresh must be sent.
  if (showsText("academyBuilding", "tip6")) confirm();
  EXPECT_EQ(sent("college_refresh"), 1u);
  for (const int offer : building(kAcademy).offers) EXPECT_TRUE(find("pMenuItem", offer));
  EXPECT_FALSE(isBusy());
  // One of the two study cards is left beside the book, so both slots are still taken and buying
  // is refused.
  expectRefusal("pBuyMenuItem", "confirmDialog", "tip_2_1");
}

TEST_F(Dialogs, GarrisonChangesItsDefenderAndReinforces) {
  // Repairing 900 points of damage costs 900 coins, which lets the test stand exactly on the
  // price.
  start([](Player& player) { player.coin = player.defenceDamage = 900; });
  open(kWall);
  tap(findAll("pHeroMenuItem").back());
  snapshot("garrison");
  expectOwnPiecesOnly("garrison");
  expectArrowsOfAnUnscrolledList(find<GarrisonDialog>(), "sprArrowLeft", "sprArrowRight", "the idle heroes");
  EXPECT_TRUE(find("pDefendHeroMenuItem")->findByName("pTtfHeroName")) << "the defender's name";
  // The coin must exceed the price: all of it is not enough.
  record().setCoin(900);
  expectRefusal("pFirmMenuItem", "commonTips", "notEnoughCoin");
  // The extra coin exists only in the client's record, so it is the dialog's own comparison that
  // turns from refusal to acceptance.
  record().setCoin(901);
  tap("pFirmMenuItem");
  EXPECT_EQ(player().defenceDamage, 0);
  EXPECT_FALSE(isEnabled("pFirmMenuItem"));

  // Read before the change, because it holds the defence that the new defender promises.
  const std::string change = textOf("pTtfDefineLimit");
  const sandbox::Uuid before = sandbox::defenderOf(player()).id;
  tap("pChangeDefendMenuItem");
  EXPECT_NE(sandbox::defenderOf(player()).id, before);
  // The request names the palace, although the dialog was opened from the wall.
  EXPECT_EQ(lastField("building_general", "building_id"), std::to_string(building(kPalace).id));
  // Takes what follows the last space. Without a space rfind returns npos, and adding 1 wraps to
  // 0, which keeps the whole text. The wall was repaired above, so the current and the full
  // defence are the same number.
  const std::string promised = change.substr(change.rfind(' ') + 1);
  EXPECT_EQ(textOf("pTtfCityDef"), promised + "/" + promised);
  EXPECT_FALSE(isBusy());

  // Without idle heroes there is nobody to change to, and the defence must read 0/0.
  show(GarrisonDialog::create(0, engine::Dictionary::create(), &record(), {}, 1));
  EXPECT_FALSE(isEnabled("pChangeDefendMenuItem"));
  EXPECT_EQ(textOf("pTtfCityDef"), "0/0");
}

TEST_F(Dialogs, HospitalTreatsSoldiersAndHeroes) {
  start([&](Player& player) {
    const sandbox::Seconds now = server->now();
    // Each entry is a soldier code, a count and the time of wounding. The total of 150 is 10 at 1,
    // 20 at 4 and 30 at 2 coins. Code 31 was wounded two hours ago, so it dies first.
    player.wounded = {{11, 10, now}, {22, 20, now - 100}, {31, 30, now - 7200}};
  });
  open(kHospital);
  EXPECT_EQ(findAll("pSoldierMenuItem").front()->getTag(), 31) << "those who die first";
  EXPECT_EQ(textOf("pSoldierAllCureCoin"), "150");
  snapshot("hospital_soldiers");
  expectOwnPiecesOnly("hospital_soldiers");
  EXPECT_FALSE(find("sprBGHead")) << "the hospital's title is its panel's";

  server->clearRequests();
  // A group lasts five hours plus one for each hospital level. Code 31 has used 7200 seconds of
  // that, and the 5 carry it just past its end: at level 1 the skip is 21600 - 7200 + 5 = 14405
  // seconds. Code 22 still has 7095 seconds left, so only 60 coins leave the total.
  skip(3600 * (5 + building(kHospital).level) - 7200 + 5);
  waitUntil([&] { return !find("pSoldierMenuItem", 31); }, "the overdue group to go");
  settle();
  EXPECT_EQ(textOf("pSoldierAllCureCoin"), "90");

  tap("pSoldierMenuItem", 11);
  EXPECT_EQ(find("pSoldierMenuItem", 11)->getChildByTag(dialog_tag::kBorder)->getZOrder(), 100);
  // 10 coins fall short of the 90 for everybody but cover the single group of code 11, whose
  // treatment lowers the total to 80.
  record().setCoin(10);
  expectRefusal("pAllCureMenuItem", "commonTips", "notEnoughCoin");
  tap("pCureMenuItem");
  EXPECT_EQ(textOf("pSoldierAllCureCoin"), "80");
  tap("pAllCureMenuItem");
  EXPECT_TRUE(player().wounded.empty());
  EXPECT_EQ(textOf("pSoldierAllCureCoin"), "0");
  EXPECT_FALSE(isEnabled("pCureMenuItem") || isEnabled("pAllCureMenuItem"));

  tap("pHeroHospitalMenuItem");
  EXPECT_EQ(textOf("pAllCureCoin"), "400");
  snapshot("hospital_heroes");
  expectOwnPiecesOnly("hospital_heroes");
  tap("pHeroCureMenuItem");
  for (const sandbox::Hero& hero : player().heroes) EXPECT_EQ(hero.wounds, 0);
  EXPECT_TRUE(showsText("hospitalBuilding", "tip7"));
  close();

  show(HospitalDialog::create(engine::make<BuildingState>(), &record()));
  EXPECT_TRUE(showsText("hospitalBuilding", "tip6")) << "a record without lists";
  close();

  // Treating one group costs what the soldier table asks; the price that the ward shows is the server's.
  const int medical = GameInfo::sharedInfo()->getSoldierInfo(SoldierType::Cavalry, 4)->getMedicalPrice();
  // At a price of 1 the table and the ward would both ask 10 for ten soldiers, and the test could
  // not tell them apart.
  ASSERT_GE(medical, 2);
  auto* group = engine::make<InjureSoldierState>();
  group->initWithParams(SoldierType::Cavalry, 4, 10, static_cast<int>(server->now()), 3600, 1);
  // Retained here because the building does not keep the list alive, and the dialog reads it until
  // it is closed.
  const engine::Retained<engine::Dictionary> wounded = engine::Dictionary::create();
  wounded->set(34, group);
  auto* ward = engine::make<BuildingState>();
  ward->set(building_property::kInjureSoldierList, wounded.get());
  show(HospitalDialog::create(ward, &record()));
  // One coin less than the table's price. With a medical price of 2 that is 19: too little for the
  // single treatment at 20, yet enough for treating all at the shown 10.
  record().setCoin(10 * medical - 1);
  expectRefusal("pCureMenuItem", "commonTips", "notEnoughCoin");
  EXPECT_EQ(textOf("pSoldierCureCoin"), "10");
  const std::size_t treatments = sent("treat_soldiers");
  tap("pAllCureMenuItem");
  EXPECT_EQ(sent("treat_soldiers"), treatments + 1) << "all of them cost the shown 10";
  // The record holds the list without a reference.
  close();
  settle();
}

TEST_F(Dialogs, OwnerSetsOutFromTheArmyFlag) {
  start([](Player& player) { requiredBuilding(player, kArmyFlag).flagState = sandbox::kFlagGathering; });
  open(kArmyFlag);
  EXPECT_TRUE(shows(building(kArmyFlag).members.at(0).nickname));
  // The owner has no use for the join button, which a visitor gets instead.
  EXPECT_FALSE(find("buttonTip3"));
  tap("buttonTip1");
  EXPECT_EQ(building(kArmyFlag).flagState, sandbox::kFlagAway);
  EXPECT_TRUE(showsText("armyFlagBuilding", "armyTime"));
  EXPECT_FALSE(isEnabled("buttonTip1"));
  snapshot("army_flag");
  expectOwnPiecesOnly("army_flag");
  ArmyFlagDialog* flag = find<ArmyFlagDialog>();
  const engine::Node* caption = flag->getChildByTag(dialog_tag::kFlagState);
  EXPECT_EQ(caption->getAnchorPoint(), engine::Point(0, 0));
  EXPECT_EQ(caption->getPosition(), engine::Point(137, 370));
  const engine::Node* lastPlace = flag->getChildByTag(dialog_tag::kFirstPlace + 2);
  // Fatal, because the next line takes the first child.
  ASSERT_EQ(lastPlace->getChildrenCount(), 1u) << "the third place is empty";
  EXPECT_EQ(lastPlace->getChildren().front()->getZOrder(), -1);
  const auto* spare = dynamic_cast<const engine::Menu*>(flag->getChildByTag(86));
  ASSERT_TRUE(spare) << "the empty menu";
  EXPECT_EQ(spare->getZOrder(), 3);
  EXPECT_EQ(spare->getPosition(), engine::Point(0, 0));
  EXPECT_EQ(spare->getChildrenCount(), 0u);
  // Its one text of its own is the countdown, tag 32; the places carry the names.
  for (const engine::Node* child : find<ArmyFlagDialog>()->getChildren()) {
    const auto* text = dynamic_cast<const engine::FontLabel*>(child);
    if (text) {
      EXPECT_EQ(text->getTag(), 32) << "the dialog adds \"" << text->getString() << '"';
    }
  }
  tap("close");
  EXPECT_FALSE(find<ArmyFlagDialog>());
}

TEST_F(Dialogs, VisitorJoinsAnArmyFlagAndRecalls) {
  start();
  const sandbox::Uuid host = server->createPlayer("Berrin", kPassword, sandbox::Stage::Veteran);
  sandbox::Uuid flagId = 0;
  server->editPlayer(host, [&](Player& owner) {
    sandbox::Building& flag = requiredBuilding(owner, kArmyFlag);
    flag.flagState = sandbox::kFlagGathering;
    flagId = flag.id;
  });
  UuidMappingTable& ids = *UuidMappingTable::sharedMappingTable();
  // The callback only lends the building, so it is retained to outlive the call. It is filled when
  // the answer arrives, which is why settle() comes before its use.
  engine::Retained<BuildingState> flag;
  GameState::shareState()->doLoadInfoBuilding(ids.toUuid32(flagId), nullptr,
                                              [&](int, BuildingState* loaded) { flag = loaded; });
  settle();
  // The client works with 32-bit ids, so the server's ids pass through the mapping table first.
  show(routes().armyFlag(ids.toUuid32(host), flag));
  const auto heroesAtFlags = [&] {
    return std::ranges::count(player().heroes, int{rules::kHeroAtArmyFlag}, &sandbox::Hero::duty);
  };

  // A visitor without a hero at the flag can neither set out nor recall, only join.
  EXPECT_FALSE(find("buttonTip1") || find("buttonTip2"));
  // The test plays the picker's part: it joins with the first hero, and reports back.
  Routes::Handler joined;
  // The handler is kept and called by the test after the tap, since the dialog learns from it that
  // the picker is done. No picker node is returned.
  routes().heroPicker = [&](engine::Dictionary* heroes, int, Routes::Handler handler, int flagUuid) {
    joined = handler;
    GameState* state = GameState::shareState();
    state->doJoinArmyflag(heroes->keys().front(), state->getPlayerId(), flagUuid, nullptr, nullptr);
    return nullptr;
  };
  tap("buttonTip3");
  joined(nullptr);
  settle();
  EXPECT_EQ(heroesAtFlags(), 1);
  EXPECT_TRUE(shows(kName));
  EXPECT_FALSE(find("buttonTip3"));

  // A refused recall leaves the hero at the flag and the button in place, so the second tap can
  // succeed. Afterwards the visitor may join again.
  server->inject("recall_armyflag", Fault::refuse(kRefusal));
  tap("buttonTip2");
  EXPECT_TRUE(showsErrorTip(kRefusal));
  tap("buttonTip2");
  EXPECT_EQ(heroesAtFlags(), 0);
  EXPECT_TRUE(find("buttonTip3"));
  EXPECT_FALSE(isBusy());
}

TEST_F(Dialogs, TutorialLeadsThroughTheTavernToTheBarracks) {
  // Signs in directly instead of through start(), because a veteran would be past the tutorial.
  signIn(sandbox::Stage::Named);
  server->editWorld([&](sandbox::World& world) {
    Player& novice = world.player(playerId);
    sandbox::addBuilding(world, novice, kTavern, 1507);
    novice.tutorial = 55;
  });
  // The tavern and the tutorial step were changed on the server behind the client's back; signing
  // in again loads them.
  signInAgain();
  enterCity();
  followTutorial({70, 71});
  for (const int step : {72, 73, 74, 75}) {
    // Each step is awaited before its picture is taken, and the picture precedes followTutorial
    // because that moves the tutorial on.
    waitUntil([&] { return tutorialStep() == step; }, "step " + std::to_string(step));
    runFor(0.4f);
    snapshot("tutorial_" + std::to_string(step));
    followTutorial(step);
  }
  EXPECT_FALSE(find<TavernDialog>());
  EXPECT_EQ(player().heroes.size(), 2u);
  // Step 92 takes two actions and 93 is not among the steps, so the list is not a plain range.
  followTutorial({90, 91, 92, 92, 94, 95});
  waitUntil([&] { return tutorialStep() == 110; }, "the next stage");
  EXPECT_EQ(building(kInfantryBarracks).level, 1);
}

}  // namespace
}  // namespace tolvar::test
