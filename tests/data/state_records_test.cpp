/*
 * Checks what the records of heroes, soldiers, equipment, players, campaign armies and
 * announcements derive from their own fields and from the tables. A test writes small tables into
 * the fixture's folder, builds a record by its long parameter list and compares the getters with
 * numbers worked out by hand. The tables are held in a shared registry, so a test that changes one
 * after it has been read writes the file again and then purges the registry. The later tests cover
 * the edges: overflowing numbers, ids without a table entry, absent properties, and a quota that
 * depends on the clock.
 */
#include "data/building_state.h"
#include "data/campaign_state.h"
#include "data/hero_state.h"
#include "data/message_state.h"
#include "data/player_state.h"
#include "data/soldier_state.h"
#include "engine/base/clock.h"
#include "tests/data/table_fixture.h"

namespace tolvar {
namespace {

using testing::ElementsAre;
using StateRecords = test::TableFixture;

engine::Retained<EquipmentState> piece(int id, int strengthen) {
  auto state = engine::makeRetained<EquipmentState>();
  state->initWithParams(1, id, 1, strengthen, 0, 0);
  return state;
}

/// Level 5 with attributes 40, 30, 10 and 20; its equipment adds 4, 3, 2 and 1.
engine::Retained<HeroState> makeHero(int hp, engine::Dictionary* worn = nullptr) {
  auto hero = engine::makeRetained<HeroState>();
  hero->initWithParams(1, 7, 5, 0, hp, 100, 40, 30, 10, 20, 5, 0, 0, {}, worn, true, 4, 3, 2, 1, 260, 0, 50, 600, 30,
                       15);
  return hero;
}

TEST_F(StateRecords, AHerosFightValuesFollowFromAttributesLevelAndEquipment) {
  write("HeroInfo", "[7]|force_rate=300");
  const auto hero = makeHero(0);
  // A hero built with 0 hit points reports the derived maximum, 362; any other stated value, such
  // as 7 below, is reported as it is.
  EXPECT_EQ(hero->getHp(), 362);
  EXPECT_EQ(makeHero(7)->getHp(), 7);
  EXPECT_EQ(hero->getAtk(), 54);
  EXPECT_EQ(hero->getDef(), 96);
  EXPECT_EQ(hero->getTotalInt(), 33);
  EXPECT_EQ(hero->getSoldierCountMax(), 88);
  EXPECT_EQ(hero->getSpr(), 5600);
  EXPECT_EQ(hero->getSpd(), 215);
  // Only a positive override replaces the derived maximum. 0 and -1 both fall back to 362.
  for (const auto& [stated, hpMax] : {std::pair{500, 500}, {0, 362}, {-1, 362}}) {
    hero->setHpMaxOverride(stated);
    EXPECT_EQ(hero->getHpMax(), hpMax);
  }
}

TEST_F(StateRecords, AHerosQualitySetsItsLookBaseAndGrowth) {
  // The rate is needed for the base and growth columns: a hero without a table entry has a base
  // strength of 0, whatever the quality.
  write("HeroInfo", "[7]|force_rate=300");
  const struct {
    int quality;
    const char* shade;
    engine::Color3 color;
    int base;
    float growth;
  } cases[] = {
      {0, "", engine::kWhite, 0, 0},
      {2, "u_01_201.png", engine::kWhite, 72, 4.2F},
      {3, "u_01_202.png", {80, 255, 80}, 79, 4.8F},
      {6, "u_01_200.png", {80, 210, 255}, 108, 6.6F},
      {7, "u_01_203.png", {253, 116, 255}, 121, 7.2F},
      {10, "u_01_199.png", {255, 181, 101}, 177, 9},
      {11, "", engine::kWhite, 0, 0},
      {-4, "", engine::kWhite, 0, 0},
  };
  // One hero goes through all the cases, so a look or base kept from the previous quality would
  // show up as a failure. The qualities 11 and -4 lie outside the known range and must give the
  // same empty look and zeros as 0.
  const auto hero = makeHero(0);
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.quality);
    hero->setQuality(expected.quality);
    EXPECT_EQ(hero->getShade(), expected.shade);
    EXPECT_EQ(hero->getColor(), expected.color);
    EXPECT_EQ(hero->getBaseStr(), expected.base);
    EXPECT_FLOAT_EQ(hero->getStrGrowth(), expected.growth);
  }
}

TEST_F(StateRecords, OnlyTheWornWeaponMakesAHeroRanged) {
  // The column is a code and not a flag: 2 makes a weapon ranged, while 1 does not.
  write("EquipmentInfo", "[420001]|isRanged=2|[420002]|isRanged=1");
  EXPECT_FALSE(makeHero(0)->isRanged());
  const auto worn = engine::makeRetained<engine::Dictionary>();
  const auto hero = makeHero(0, worn);
  // The dictionary is filled after the hero was built, so the hero has to read the caller's
  // dictionary at each call. The helm carries the ranged id to prove that the slot counts as well
  // as the id.
  worn->set(equipment_type::kHelm, piece(420001, 0));
  EXPECT_FALSE(hero->isRanged());
  // The id 429999 has no table entry and counts as not ranged.
  for (const auto& [weapon, ranged] : {std::pair{420001, true}, {420002, false}, {429999, false}}) {
    worn->set(equipment_type::kWeapon, piece(weapon, 0));
    EXPECT_EQ(hero->isRanged(), ranged) << weapon;
  }
}

TEST_F(StateRecords, APhalanxMultipliesItsSoldierAndSurvivesAPurge) {
  write("SoldierInfo", "[1]|level_2_hp=12|level_2_atk=5|level_2_restraintType=3");
  SoldierPhalanxState phalanx;
  // Infantry selects section [1] and the level selects the keys that begin with level_2. The 50
  // soldiers multiply hit points and attack, 12 x 50 = 600 and 5 x 50 = 250, but not the restraint
  // type, where 3 reads as cavalry.
  phalanx.initWithParams(0, SoldierType::Infantry, 2, 50);
  EXPECT_EQ(phalanx.getHp(), 600);
  EXPECT_EQ(phalanx.getAtk(), 250);
  EXPECT_EQ(phalanx.getRestraintType(), SoldierType::Cavalry);
  // The file has to change before the purge, so that the next lookup reads the new figure. The
  // phalanx must then find its soldier again, without using a record from before the purge: 20 x
  // 50 = 1000.
  write("SoldierInfo", "[1]|level_2_hp=20");
  GameInfo::purgeSharedInfo();
  EXPECT_EQ(phalanx.getHp(), 1000);
}

TEST_F(StateRecords, EquipmentListsTheAttributesThatItHas) {
  write("languageText",
        "[equipmentAttribute]|str='Str'|spr='Spr'|[equipmentTypeName]|armor='Armour'|[commonTips]|lv='Lv'|type='Type'");
  write("EquipmentInfo",
        "[420001]|equipmentType=3|usingLv=5|str=10|strStep=3|intStep=9|spr=250|sprStep=150|[420002]|str=1");
  // Two strengthening levels add two steps to the base: 10 + 2 x 3 = 16 for str and 250 + 2 x 150
  // = 550 for spr.
  const auto armour = piece(420001, 2);
  EXPECT_EQ(armour->getTotalStr(), 16);
  EXPECT_EQ(armour->getTotalSpr(), 550);
  // The step for int has no base value beside it, so int is not listed. Spr is shown in hundreds:
  // 250 reads as 2, and the bonus of +2 fits a step of 150 cut to 1 before it is doubled, since
  // 300 would give 3.
  EXPECT_EQ(armour->getEquipmentInformation(), "Lv: 5\nType: Armour\nStr  10(+6)\nSpr  2(+2)");
  // Attributes are numbered from 1 and this piece has two, so -1, 0 and 3 all lie outside.
  for (const int n : {-1, 0, 3}) EXPECT_EQ(armour->getAttribute(n), "") << n;
  // Without strengthening there is no bracketed bonus. The text still ends in a line break,
  // because the line for a second attribute is there but empty.
  EXPECT_EQ(piece(420002, 0)->getEquipmentInformation(), "Lv: 0\nType: \nStr  1\n");
}

TEST_F(StateRecords, APlayersLimitsPicturesAndPrestige) {
  write("Parameter", "[playerRankUpgradeExp]|0=100|1=20|3=4000|10=50000");
  write("languageText", "[playerRank]|rank_3='Sergeant'");
  PlayerState player;
  player.initWithParams(1, "Ann", 9, 10, 0, 3, 7, 11, 22, 33, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0,
                        0);
  EXPECT_THAT((std::array{player.getGold(), player.getProvisions(), player.getCoin()}), ElementsAre(11, 22, 33));
  EXPECT_EQ(player.getGoldMax(), 1050000);
  EXPECT_EQ(player.getProvisionMax(), 210000);
  EXPECT_EQ(player.getRank(), "Sergeant");
  // Picture numbers are padded to two digits, so 9 becomes 09 while 10 stays as it is.
  EXPECT_EQ(player.getSquarePicture(), "u_05_09_01.png");
  EXPECT_EQ(avatarPicture(10), "u_05_10_01.png");
  EXPECT_THAT((std::array{vipIcon(0), vipIcon(1), vipIcon(2)}),
              ElementsAre("u_01_306.png", "u_01_306.png", "u_01_307.png"));
  // The figures fit level cubed / 5, cut to a whole number, plus 3 x level + 30: level 2 gives 1 +
  // 6 + 30 = 37 and level 10 gives 200 + 30 + 30 = 260.
  for (const auto& [level, exp] : {std::pair{1, 33}, {2, 37}, {5, 70}, {10, 260}, {20, 1690}}) {
    player.setLv(level);
    EXPECT_EQ(player.getNextExp(), exp) << level;
  }
  // The total is the player's own 7 plus the table entries below the grade. Grade 3 adds entries 0
  // and 1 and nothing for the absent 2, which makes 127; grade 4 adds 4000 more. A grade of two
  // billion adds just the entries that exist.
  for (const auto& [grade, total] : {std::pair{-1, 7}, {0, 7}, {3, 127}, {4, 4127}, {2000000000, 54127}}) {
    player.setIntRank(grade);
    EXPECT_EQ(player.getTotalPrestige(), total) << grade;
  }
}

TEST_F(StateRecords, DerivedValuesOfAbsurdNumbersStopAtTheLimitOfInt) {
  write("HeroInfo", "[7]|force_rate=300");
  write("SoldierInfo", "[1]|level_1_hp=12|level_1_atk=5");
  write("EquipmentInfo", "[420001]|str=10|strStep=3");
  write("Parameter", "[playerRankUpgradeExp]|0=100");
  constexpr int n = std::numeric_limits<int>::max();
  HeroState hero;
  hero.initWithParams(1, 7, n, n, 0, n, n, n, n, n, n, 0, n, {}, nullptr, false, n, n, n, n, n, n, n, n, n, n);
  PlayerState player;
  player.setLv(n);
  // Grade 1 brings in the entry of 100, which on top of a prestige of n would overflow if the sum
  // were not held at the limit.
  player.setIntRank(1);
  player.setPrestige(n);
  SoldierPhalanxState phalanx;
  phalanx.initWithParams(0, SoldierType::Infantry, 1, n);
  EXPECT_THAT((std::array{hero.getHp(), hero.getAtk(), hero.getDef(), hero.getTotalInt(), hero.getSoldierCountMax(),
                          hero.getSpr(), hero.getSpd(), player.getNextExp(), player.getGoldMax(),
                          player.getProvisionMax(), player.getTotalPrestige(), phalanx.getHp(), phalanx.getAtk(),
                          piece(420001, n)->getTotalStr(), rules::naturalAttribute(10, 300, n)}),
              testing::Each(n));
  // The limit holds at the lower end too: a hugely negative level gives the smallest int and must
  // not wrap round to a positive number.
  player.setLv(-n);
  EXPECT_EQ(player.getNextExp(), std::numeric_limits<int>::min());

  // A rate read from a table may be as absurd: the product with the quality's figures must not wrap.
  write("HeroInfo", "[8]|intelligence_rate=2147483647|psy_rate=-2147483648");
  GameInfo::purgeSharedInfo();
  hero.setId(8);
  EXPECT_EQ(hero.getBaseInt(), 472446402);  // 220 x rate / 1000
  // The exact quotient is about -472446402.56, so the result is cut towards zero and not rounded.
  EXPECT_EQ(hero.getBaseVit(), -472446402);
  EXPECT_FLOAT_EQ(hero.getIntGrowth(), 25769803.764F);  // 12 x rate / 1000
}

TEST_F(StateRecords, AnIdThatTheTablesLackGivesEmptyValues) {
  const auto hero = makeHero(0);
  EXPECT_EQ(hero->getName(), "");
  EXPECT_EQ(hero->getPrice(), 0);
  EXPECT_EQ(hero->getBaseStr(), 0);
  // Strengthening by 3 levels must not turn a missing entry into a value: the total stays 0.
  const auto unknown = piece(429999, 3);
  EXPECT_EQ(unknown->getEquipmentType(), 0);
  EXPECT_EQ(unknown->getTotalhp(), 0);
  EXPECT_FALSE(unknown->getIsDelete());
  EXPECT_TRUE(unknown->getMapSkin().empty());
  EXPECT_EQ(unknown->getColor(), engine::kWhite);
  EXPECT_EQ(unknown->getShade(), "");
  EXPECT_EQ(TreasureState().getAddLimit(), 0);
  EXPECT_EQ(SoldierPhalanxState().getAtkSkeleton(), "");
  EXPECT_EQ(PlayerGlobalState().getName(), "");
  EXPECT_EQ(BuildingState().getSize(), 0);
  EXPECT_EQ(boost::any_cast<int>(BuildingState().getExtraPropertyByInfo("profit")), 0);
}

TEST_F(StateRecords, AnAbsentPropertyIsEmptyAndAWrongTypeIsReported) {
  BuildingState tavern;
  EXPECT_TRUE(tavern.getExtraProperties("cd").empty());
  EXPECT_EQ(tavern.get(building_property::kGeneralIdList), nullptr);
  tavern.set(building_property::kCd, 60);
  // The same property can be reached by its bare name, which gives a boost::any that holds the
  // int.
  EXPECT_EQ(boost::any_cast<int>(tavern.getExtraProperties("cd")), 60);
  // The key is the same but the type differs. The mismatch throws, so that a wrong declaration is
  // noticed and not read as an empty value.
  EXPECT_THROW(tavern.get(Property<bool>{"cd"}), boost::bad_any_cast);
}

TEST_F(StateRecords, ACampaignArmyUnscramblesItsArguments) {
  NPCState army;
  // Each count is ten times the code of its slot, and the other figures are unique, so a swapped
  // argument shows at once which value landed in the wrong place.
  army.initWithParams(9, 8, 50, 80, 1, 3, 2, 5, 4, 7, 6, 10001, 90, 0, 0, 30, 60, 20, 70, 101, 0, 40, 0, 0, 0, 10, 99);
  EXPECT_THAT(army.getSoldierCodes(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_THAT(army.getSoldierCounts(), ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90));
  EXPECT_THAT((std::array{army.getBattleId(), army.getCityId(), army.getAllowFightingNum()}),
              ElementsAre(10001, 101, 99));
}

TEST_F(StateRecords, AnAnnouncementsQuotaRenewsAnHourAfterItsPhaseInTheLocalHour) {
  write("languageText", "[chatLayer]|system='Herald'");
  // Half an hour ahead of universal time, so that the local hour begins at `hour`.
  constexpr std::int64_t hour = 500000LL * 3600 + 1800;
  // Both the clock source and the notice see time through this variable, in seconds; the source
  // multiplies it into microseconds. Assigning to it moves the clock.
  std::int64_t now = hour + 600;
  engine::setClockSource([&] { return now * 1'000'000; });
  engine::setLocalTimeSource([](std::int64_t seconds) {
    const std::time_t shifted = seconds + 1800;
    return *std::gmtime(&shifted);
  });

  // The quota renews at the start of the local hour plus the offset plus 3600 seconds. With 125
  // that is hour + 3725. The offset 4000 is not wrapped into the hour and gives hour + 7600.
  for (const int offset : {0, 125, 3599, 4000}) {
    SCOPED_TRACE(offset);
    now = hour + 600;
    AnnouncementMessageState notice;
    notice.initWithParams(1, 1, 0, 0, 0, 0, offset, 2, "Title", "Text");
    EXPECT_EQ(notice.getSenderName(), "Herald");
    notice.showOneTime();
    EXPECT_FALSE(notice.isRunOutOfShowTimes());
    notice.showOneTime();
    EXPECT_TRUE(notice.isRunOutOfShowTimes());
    now = hour + offset + 3599;
    EXPECT_FALSE(notice.checkIsNeedToResetState());
    // One second decides: at 3599 seconds after the phase the quota still stands, at 3600 it is
    // due.
    ++now;
    EXPECT_TRUE(notice.checkIsNeedToResetState());
    notice.resetState();
    EXPECT_FALSE(notice.isRunOutOfShowTimes());
    EXPECT_FALSE(notice.checkIsNeedToResetState());
  }
  // The source refers to a local variable of this test, so it has to be taken out before the
  // variable goes away.
  engine::setClockSource({});
  engine::setLocalTimeSource({});
}

}  // namespace
}  // namespace tolvar
