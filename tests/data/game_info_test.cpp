/*
 * Pins down how table texts become records, with small tables written by the tests themselves. A
 * test calls write first and tables() afterwards, since the first use loads the files and later
 * writes go unnoticed until a purge. In the written texts a bar separates sections and keys. The
 * expectations cover values that are absent, malformed or out of range, which other code meets as
 * null, 0, an empty text, "Error" or a common text.
 */
#include "data/game_info.h"

#include "tests/data/table_fixture.h"

namespace tolvar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using GameInfoTest = test::TableFixture;

// A missing table gives null records, empty lists and zero parameters. The sky levels differ: 1 to
// 100 exist without a file, and 0 and 101 are null.
TEST_F(GameInfoTest, MissingFilesGiveEmptyTablesAndAHundredBlankTowerLevels) {
  EXPECT_EQ(tables().getHeroInfo(311001), nullptr);
  EXPECT_EQ(tables().getSoldierInfo(SoldierType::Infantry, 1), nullptr);
  EXPECT_THAT(tables().getBuildingInfoList(), IsEmpty());
  EXPECT_EQ(tables().getParameter("rank", 1), 0);
  EXPECT_EQ(tables().getSkyLevelInfo(0), nullptr);
  EXPECT_EQ(tables().getSkyLevelInfo(101), nullptr);
  const SkyLevelInfo* top = tables().getSkyLevelInfo(100);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->getHeroId(), 0);
  // A blank level still holds one reward, the number 0, so hasExReward has to be asked rather than
  // the list's size.
  EXPECT_THAT(top->getVecExReward(), ElementsAre(0));
  EXPECT_FALSE(top->hasExReward());
}

TEST_F(GameInfoTest, ATextNeedsExactlyTwoVariantsAndAMissingKeyReadsZero) {
  // Covers two, one and three variants. Just the pair yields a text, its first variant; the others
  // read "Error".
  write("HeroInfo", "[7]|name='Ann','Anne'|nickName='One'|Biography='a','b','c'|picture='raw'");
  write("FightGlobalStateInfo", "[3]|name=As it 'stands'|stateEffectUnitType=99");
  const HeroInfo& hero = *tables().getHeroInfo(7);
  EXPECT_EQ(hero.getName(), "Ann");
  EXPECT_EQ(hero.getNickName(), "Error");
  EXPECT_EQ(hero.getBiography(), "Error");
  // The picture is not read as a text with variants. It keeps its quotes, turned from single into
  // double ones.
  EXPECT_EQ(hero.getPicture(), "\"raw\"");
  EXPECT_EQ(hero.getPrice(), 0);
  EXPECT_EQ(hero.getBaseQuality(), 0);
  EXPECT_EQ(hero.getShade(), "");
  const FightGlobalStateInfo& state = *tables().getFightGlobalStateInfo(3);
  EXPECT_EQ(state.getName(), "As it \"stands\"");
  EXPECT_EQ(state.getAdditionalEffectId(), 0);
  // A number is cast to the enum without a range check, so switches over this type can meet 99.
  EXPECT_EQ(static_cast<int>(state.getStateEffectUnitType()), 99);
}

TEST_F(GameInfoTest, APurgeRereadsTheFiles) {
  write("LevelGrowUpInfo", "[1]|NeedExp=33");
  EXPECT_EQ(tables().getLevelGrowUpInfo(1)->getNeedExp(), 33);
  write("LevelGrowUpInfo", "[1]|NeedExp=44");
  // The file already says 44, but the loaded tables keep 33 until they are purged.
  EXPECT_EQ(tables().getLevelGrowUpInfo(1)->getNeedExp(), 33);
  GameInfo::purgeSharedInfo();
  EXPECT_EQ(tables().getLevelGrowUpInfo(1)->getNeedExp(), 44);
}

TEST_F(GameInfoTest, ASoldierRankOutOfRangeNeverGivesANeighboursRecord) {
  // Section 1 is the infantry and section 2 the archers. The archers' first rank has 21 hit
  // points, so an infantry rank of 5 that ran on into the next type would find a record.
  write("SoldierInfo", "[1]|level_4_hp=14|[2]|level_1_hp=21|level_3_hp=23|level_3_isLongRangeAttack=2");
  EXPECT_EQ(tables().getSoldierInfo(SoldierType::Archer, 3)->getHp(), 23);
  EXPECT_TRUE(tables().getSoldierInfo(SoldierType::Archer, 3)->getIsLongRangeAttack());
  // Archer rank 2 has no keys, yet its section exists, so there is a record with zeros rather than
  // null.
  EXPECT_EQ(tables().getSoldierInfo(SoldierType::Archer, 2)->getHp(), 0);
  EXPECT_EQ(tables().getSoldierInfo(SoldierType::Infantry, 4)->getShade(), "u_01_203.png");
  // The tens digit is the type and the units digit the rank: 15 asks for rank 5, 20 for rank 0,
  // and 31 for a type without a section here.
  for (const int code : {0, 15, 20, 31}) {
    EXPECT_EQ(tables().getSoldierInfo(soldierTypeOfCode(code), soldierRankOfCode(code)), nullptr) << code;
  }
}

TEST_F(GameInfoTest, ABuildingLevelHasTheExtrasAndValuesOfItsKind) {
  write("BuildingBaseInfo", "[204000]|name='Barracks','x'|size=3|isEditable=1");
  // A row's key joins building id and level: 204000_5 is level 5 of building 204000. Name, size
  // and editability come from the base table.
  write("BuildingInfo", "[204000_5]|soldierLevel=2|profit=9|pos={3,4}|[202000_1]|profit=70");
  const BuildingInfo& barracks = *tables().getBuildingInfo(204000, 5);
  EXPECT_EQ(barracks.getLv(), 5);
  EXPECT_EQ(barracks.getName(), "Barracks");
  EXPECT_EQ(barracks.getPos().y, 4);
  EXPECT_TRUE(barracks.getIsEditable());
  // The cast throws unless the property holds exactly an int, so the stored type is part of what
  // is tested.
  EXPECT_EQ(boost::any_cast<int>(barracks.getExtraProperty("soldierLevel")), 2);
  // The row says 9, but barracks have no profit of their own and report 0.
  EXPECT_EQ(boost::any_cast<int>(barracks.getExtraProperty("profit")), 0);
  EXPECT_EQ(tables().getBuildingInfo(204000, 6), nullptr);

  // A level row without a base row still loads, with its profit but a blank name and size.
  const BuildingInfo& withoutKind = *tables().getBuildingInfo(202000, 1);
  EXPECT_EQ(withoutKind.getExtraNumber("profit"), 70);
  EXPECT_EQ(withoutKind.getName(), "");
  EXPECT_EQ(withoutKind.getSize(), 0);

  // The pairs straddle two steps: 6 to 7 changes the icon from 100 to 101, and 24 to 25 from 103
  // to 104.
  for (const auto& [level, number] : {std::pair{6, "100"}, {7, "101"}, {18, "102"}, {24, "103"}, {25, "104"}}) {
    EXPECT_EQ(BuildingInfo::getCityIcon(level), std::string("u_02_") + number + ".png");
  }
}

TEST_F(GameInfoTest, TheKindDigitChoosesTheItemTableAndEachTableKeepsItsSpellings) {
  // The second digit of an id picks the table: 1 for items, 2 for equipment, 3 for treasures. With
  // 0, as in 400001, the common lookup gives null although the item table has the row.
  write("ItemInfo", "[410001]|buyByGold=5|rank=6|[400001]|addLimit=1");
  write("TreasureInfo", "[430001]|buyByGold=5|buyBymoney=7");
  write("EquipmentInfo",
        "[420001]|equipmentType=1|isRanged=2|r_wuqi_s_0=bow.png|ma_tou_0=x|[420002]|equipmentType=4|isRanged=1|"
        "[420003]|equipmentType=2|r_wuqi_s_0=x");
  EXPECT_EQ(tables().getBaseItemInfo(410001)->getBuyByGold(), 5);
  EXPECT_EQ(tables().getBaseItemInfo(410001)->getShade(), "u_01_446.png");
  // Treasures take the money price from buyBymoney and ignore buyByGold, which items do read.
  EXPECT_EQ(tables().getBaseItemInfo(430001)->getBuyByGold(), 0);
  EXPECT_EQ(tables().getBaseItemInfo(430001)->getBuyByMoney(), 7);
  // Compares pointers: both lookups must return the same record, not equal copies.
  EXPECT_EQ(tables().getBaseItemInfo(420001), tables().getEquipmentInfo(420001));
  EXPECT_EQ(tables().getBaseItemInfo(400001), nullptr);
  EXPECT_NE(tables().getItemInfo(400001), nullptr);

  EXPECT_TRUE(tables().getEquipmentInfo(420001)->getIsRanged());
  EXPECT_FALSE(tables().getEquipmentInfo(420002)->getIsRanged());
  // The equipment type fixes the set of skin keys. Type 1 has these four, absent ones are empty,
  // and the foreign ma_tou_0 is dropped. Type 4 has twelve and type 2 none, even when a key is
  // written.
  EXPECT_EQ(tables().getEquipmentInfo(420001)->getMapSkin(),
            (SkinMap{{"r_wuqi_s_0", "bow.png"}, {"r_wuqi_l_0", ""}, {"r_wuqi_f_0", ""}, {"r_wuqitou_0", ""}}));
  EXPECT_EQ(tables().getEquipmentInfo(420002)->getMapSkin().size(), 12U);
  EXPECT_THAT(tables().getEquipmentInfo(420003)->getMapSkin(), IsEmpty());
}

TEST_F(GameInfoTest, AchievementsAreGroupedInTheTextOrderOfTheirIds) {
  write("AchievementInfo", "[901]|type=1|[1002]|type=1|[1001]|type=1|[302001]|type=2|[3001]|type=3");
  // The group is the id without its last two digits: 901 gives 9, and 1001 and 1002 give 10. As
  // text "1001" sorts before "901", so 10 comes first.
  EXPECT_THAT(tables().getAchievementVecRoadId(), ElementsAre(10, 9));
  // For 302001 the leading 30 goes as well, which leaves group 20.
  EXPECT_THAT(tables().getAchievementVecFightId(), ElementsAre(20));
  EXPECT_THAT(tables().getAchievementMapRoad().at(10),
              ElementsAre(tables().getAchievementInfo(1001), tables().getAchievementInfo(1002)));
  // Type 3 belongs to neither group list but can still be looked up by id.
  EXPECT_NE(tables().getAchievementInfo(3001), nullptr);
}

TEST_F(GameInfoTest, ADialogueHasAsManyLinesAsItsSize) {
  write("BattleWordInfo",
        "[101]|Size=2|Picture='a.png','b.png'|0='Halt','x'|1='No','x'|2='Unsaid','x'|[102]|0='x','x'");
  EXPECT_THAT(tables().getBattleWordInfo(101)->getWord(), ElementsAre("Halt", "No"));
  EXPECT_THAT(tables().getBattleWordInfo(101)->getPicture(), ElementsAre("a.png", "b.png"));
  EXPECT_THAT(tables().getBattleWordInfo(102)->getWord(), IsEmpty());
}

TEST_F(GameInfoTest, ACodeWithoutATipGivesTheCommonText) {
  write("languageText", "[commonTips]|errorCodeByServer='Common'");
  // Codes 0 to 255 are looked up; 256 gets the common text despite its entry, and so does the
  // empty entry 6. Entry 5 has a single variant and reads "Error", not the common text.
  write("ErrorTip", "[errorTip]|0='Zero','x'|5='Single'|6=|255='Last','x'|256='Beyond','x'");
  // Here the section's Size sets the limit: with 3, code 2 is the last one and the text at 3 is
  // out of reach.
  write("ErrorTipServers", "[Login]|Size=3|0=|2='Taken','x'|3='Beyond','x'");
  for (const auto& [code, tip] :
       {std::pair{0, "Zero"}, {5, "Error"}, {255, "Last"}, {6, "Common"}, {256, "Common"}, {-1, "Common"}}) {
    EXPECT_EQ(tables().getErrorTip(code), tip) << code;
  }
  EXPECT_EQ(tables().getServersTip("Login", 2), "Taken");
  for (const int code : {-1, 0, 1, 3}) EXPECT_EQ(tables().getServersTip("Login", code), "Common") << code;
  EXPECT_EQ(tables().getServersTip("Other", 2), "Common");
}

TEST_F(GameInfoTest, ALanguageTextIsTheFirstQuotedTextOfAnyNumber) {
  write("languageText", "[s]|one='a'|three=x 'b','c','d'|bare=e");
  // Unlike table texts, one quoted text is enough and four do no harm. An unquoted value reads as
  // empty, just like a missing key.
  for (const auto& [key, text] : {std::pair{"one", "a"}, {"three", "b"}, {"bare", ""}, {"missing", ""}}) {
    EXPECT_EQ(languageText("s", key), text) << key;
  }
  LanguageMgr::deleteInstance();
  // The written file is not read again by itself once the instance is gone.
  EXPECT_EQ(languageText("s", "one"), "");
}

// The reader passed in records each path and returns an empty text, so the constructor also has to
// get through 25 empty tables. Other loading code that relies on an earlier table depends on this
// order.
TEST(GameInfoLoading, ReadsTheTwentyFiveTablesInItsOrder) {
  std::vector<std::string> read;
  const GameInfo info([&](const std::string& path) {
    read.push_back(path);
    return std::string();
  });
  EXPECT_THAT(read, ElementsAre("ini/Parameter.ini", "ini/ErrorTip.ini", "ini/SoldierInfo.ini", "ini/HeroInfo.ini",
                                "ini/AddSpriteInfo.ini", "ini/BuildingBaseInfo.ini", "ini/BuildingInfo.ini",
                                "ini/ItemInfo.ini", "ini/EquipmentInfo.ini", "ini/TreasureInfo.ini",
                                "ini/SkillInfo.ini", "ini/AdditionalEffectInfo.ini", "ini/FightGlobalStateInfo.ini",
                                "ini/FiveBattleInfo.ini", "ini/BattleInfo.ini", "ini/BattleViewInfo.ini",
                                "ini/BattleCityInfo.ini", "ini/BattleWordInfo.ini", "ini/AchievementInfo.ini",
                                "ini/AchievementAwardInfo.ini", "ini/PlayerGlobalInfo.ini", "ini/LevelGrowUpInfo.ini",
                                "ini/PrestigeGrowUpInfo.ini", "ini/ErrorTipServers.ini", "ini/SkyLevelInfo.ini"));
}

}  // namespace
}  // namespace tolvar
