// The baked tables, read by the game's own loader: what the rules and the screens take for granted.
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "data/game_info.h"
#include "data/ids.h"
#include "data/player_state.h"
#include "engine/base/files.h"
#include "tests/paths.h"

namespace tolvar {
namespace {

using testing::Each;
using testing::EndsWith;

// The loader gives "Error" for a text without exactly two variants and an empty string for a
// missing key, so both are refused.
MATCHER(IsText, "is a text with both of its variants") { return !arg.empty() && arg != "Error"; }

// Holds the real tables and the text of the icon sheets for checks that span several tables. The
// tables are the fixture's own and not the shared ones, so a test needs no purge. A new fixture is
// built for each test, so nothing is carried from one to the next.
class SampleTables : public testing::Test {
 protected:
  // Each also accepts an empty list, so a caller that needs at least one text has to check that
  // itself.
  static void expectTexts(const std::vector<std::string>& texts) { EXPECT_THAT(texts, Each(IsText())); }

  void expectFrames(const std::vector<std::string>& frames) {
    // The six sheets are read at the first call and kept as one long text for the rest of the
    // test. An unreadable sheet adds nothing, and its frames are then reported as missing.
    if (frames_.empty()) {
      for (const char* sheet : {"avatar", "jinengtubiao", "zhuangtaitubiao", "wupintubiao", "wenzi", "wenzi_01"}) {
        frames_ += engine::files::readPath(test::contentDir() / "plist" / (std::string(sheet) + ".plist")).value_or("");
      }
    }
    for (const std::string& frame : frames)
      EXPECT_NE(frames_.find("<key>" + frame + "</key>"), std::string::npos) << frame;
  }

  const std::unique_ptr<GameInfo> tables_ = GameInfo::fromContentFolder(test::contentDir());

 private:
  std::string frames_;
};

TEST_F(SampleTables, HeroesAndSoldiersAreWhole) {
  std::set<int> rarities;
  for (const auto& [id, hero] : tables_->getHeroInfoList()) {
    SCOPED_TRACE(id);
    expectTexts(
        {hero->getName(), hero->getNickName(), hero->getBornAndDie(), hero->getBiography(), hero->getSkeleton()});
    expectFrames({hero->getPicture()});
    // The four rates are shares of a thousand, with room for rounding: 333, 333, 333 and 0 add up
    // to 999 and pass, while a sum of 997 fails.
    EXPECT_NEAR(hero->getStrRate() + hero->getIntRate() + hero->getVitRate() + hero->getLeadRate(), 1000, 2);
    rarities.insert(hero->getBaseRarity());
    // The computer must be able to cast it.
    const SkillInfo* skill = tables_->getSkillInfo(hero->getBaseSkillId());
    // Asserted because the next lines use the skill; a hero without one ends the test here.
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getSkillCategory(), SkillCategory::Active);
    EXPECT_NE(skill->getRequiredTargetType(), RequiredTargetType::PickedFreeArea);
  }
  // Exact equality: a rarity without a hero fails just as a sixth rarity does.
  EXPECT_EQ(rarities, (std::set{1, 2, 3, 4, 5}));
  // Tens are the soldier type and units the rank, three types with four ranks each.
  for (const int code : {11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34}) {
    SCOPED_TRACE(code);
    const SoldierInfo* soldier = tables_->getSoldierInfo(soldierTypeOfCode(code), soldierRankOfCode(code));
    ASSERT_NE(soldier, nullptr);
    expectTexts({soldier->getName(), soldier->getPhalanxAtkSkeletonId(), soldier->getPhalanxDefSkeletonId()});
    expectFrames({soldier->getSoldierPicture()});
    // The smallest of the four being positive means that all of them are.
    EXPECT_GT(std::min({soldier->getHp(), soldier->getPurchasePrice(), soldier->getTrainingPrice(),
                        soldier->getMedicalPrice()}),
              0);
  }
}

TEST_F(SampleTables, EverySkillCanBePlayedOut) {
  const std::string operand = "(strAtk|intAtk|str|int|lv|lead|[0-9.]+)";
  // Operands joined by single operators, without brackets, spaces or a leading sign; an empty text
  // passes too. So strAtk*1.5+lv fits, but strAtk*(lv+1) does not.
  const std::regex formula("(" + operand + "([-+*/]" + operand + ")*)?");
  // Finds a marker whose number is not closed by a no-break space, the bytes C2 A0 in UTF-8. After
  // int*25 an ordinary space is therefore caught, and a no-break space is not.
  const std::regex markerThatSwallowsText("(strAtk|intAtk|int)\\*(?![0-9.]+\xC2\xA0)");
  std::set<int> types;
  for (const auto& [id, skill] : tables_->getSkillInfoList()) {
    SCOPED_TRACE(id);
    expectTexts({skill->getName(), skill->getDescribe(), skill->getEffectDescribe()});
    expectFrames({skill->getIcon(), skill->getNameImage()});
    EXPECT_FALSE(std::regex_search(skill->getDescribe(), markerThatSwallowsText)) << skill->getDescribe();
    // A passive skill works through its global state alone, so the checks on type, formula and
    // timing below are skipped for it.
    if (skill->getSkillCategory() == SkillCategory::Passive) {
      const FightGlobalStateInfo* state = tables_->getFightGlobalStateInfo(skill->getFightGlobalStateId());
      ASSERT_NE(state, nullptr);
      EXPECT_EQ(state->getStateEffectSideType(), FightGlobalStateEffectSideType::Both);
      continue;
    }
    const int type = static_cast<int>(skill->getSkillType());
    types.insert(type);
    for (const std::string& text : {skill->getDamage(), skill->getAeDamage(), skill->getSoldierCount()}) {
      EXPECT_TRUE(std::regex_match(text, formula)) << text;
    }
    // The two lists run in parallel, one position for each start time.
    EXPECT_EQ(skill->getVecStartTime().size(), skill->getVecRelativePosition().size());
    EXPECT_GT(skill->getInterval(), 0);
    // An equivalence: types 2 and 3 need a speed, and the other types must not have one.
    EXPECT_EQ(skill->getSpeed() > 0, type == 2 || type == 3);
    // Skills of these types, and those placed relative to a target, have to require one of the
    // listed target types.
    if (type == 1 || type == 2 || type == 4 || skill->getReferencePositionType() == ReferencePositionType::Target) {
      EXPECT_THAT(static_cast<int>(skill->getRequiredTargetType()), testing::AnyOf(1, 2, 3, 4, 7, 8));
    }
    // Holds in both directions: the bit without an effect row fails, and so does an effect row
    // without the bit.
    EXPECT_EQ(hasBit(skill->getSkillEffectType(), SkillEffectType::AdditionalEffect),
              tables_->getAdditionalEffectInfo(skill->getAdditionalEffectId()) != nullptr);
    // Type 6 must name an existing soldier, and no other type may name one.
    EXPECT_EQ(type == 6, tables_->getSoldierInfo(skill->getSoldierType(), skill->getSoldierRank()) != nullptr);
  }
  // All seven types have to occur, so that the type-dependent checks above have really met each of
  // them.
  EXPECT_EQ(types, (std::set{1, 2, 3, 4, 5, 6, 7}));

  for (const auto& [id, effect] : tables_->getAdditionalEffectInfoList()) expectFrames({effect->getIconName()});
  for (const auto& [id, state] : tables_->getFightGlobalStateInfoList()) {
    expectTexts({state->getName(), state->getDescribe()});
    expectFrames({state->getIcon()});
    EXPECT_EQ(state->getStateType() == FightGlobalStateType::AdditionalEffect,
              tables_->getAdditionalEffectInfo(state->getAdditionalEffectId()) != nullptr)
        << id;
  }
}

TEST_F(SampleTables, GoodsAndBonusesAreWhole) {
  // Generic because the three tables hold different record types that share these getters.
  const auto expectGoods = [&](const auto& table) {
    for (const auto& [id, goods] : table) {
      SCOPED_TRACE(id);
      expectTexts({goods->getName(), goods->getShade()});
      expectFrames({goods->getIcon()});
      // The doubled backslash means a backslash followed by the letter n in the data, two
      // characters and not a line break.
      EXPECT_THAT(goods->getDescribe(), EndsWith("\\n"));
      // The common lookup must lead back to this very record, unless the id has no kind, as with
      // 400001, and can be found through its own table alone.
      EXPECT_TRUE(tables_->getBaseItemInfo(id) == goods.get() || itemKindOfId(id) == ItemKind::None);
    }
  };
  expectGoods(tables_->getItemInfoList());
  expectGoods(tables_->getTreasureInfoList());
  expectGoods(tables_->getEquipmentInfoList());
  for (const auto& [id, book] : tables_->getTreasureInfoList()) {
    // Other treasures carry no skill to check. For books, the treasure type and the skill's
    // category must be the same number.
    if (book->getTreasureType() != treasure_type::kActiveSkillBook &&
        book->getTreasureType() != treasure_type::kPassiveSkillBook)
      continue;
    const SkillInfo* skill = tables_->getSkillInfo(book->getSkillId());
    ASSERT_NE(skill, nullptr) << id;
    EXPECT_EQ(static_cast<int>(skill->getSkillCategory()), book->getTreasureType()) << id;
  }
  for (const auto& [id, piece] : tables_->getEquipmentInfoList()) {
    // The level is divided as an integer, so pieces for level 30 to 39 share entry 3. A missing
    // parameter reads 0 and makes the product 0, so this also catches gaps in the three parameter
    // lists.
    EXPECT_GE(tables_->getParameter("equipmentLv", piece->getUseLv() / 10) *
                  tables_->getParameter("weighing", piece->getEquipmentType()) *
                  tables_->getParameter("rank", piece->getRank()),
              10000)
        << id;
  }
  for (const auto& [id, bonus] : tables_->getPlayerGlobalInfoList()) {
    expectTexts({bonus->getName(), bonus->getDescribe(), bonus->getDescribe2()});
    expectFrames({bonus->getIcon()});
  }
}

TEST_F(SampleTables, EveryBuildingCanBeBuiltAndRaisedToThirty) {
  for (int kind = 1; kind <= 12; ++kind) {
    SCOPED_TRACE(kind);
    const BuildingBaseInfo* base = tables_->getBuildingBaseInfo(buildingIdOfKind(kind));
    ASSERT_NE(base, nullptr);
    expectTexts({base->getName(), base->getDescribe()});
    // Twelve kinds with thirty levels make 360 rows, and a gap ends the test at the first one
    // missing.
    for (int level = 1; level <= 30; ++level) {
      const BuildingInfo* row = tables_->getBuildingInfo(base->getId(), level);
      ASSERT_NE(row, nullptr) << level;
      // The cost in a level's row is held against the coin limit with the same number.
      EXPECT_LE(row->getUpgradeGoldRequired(), tables_->getParameter("coinLimitByPalaceLv", level)) << level;
    }
    // The price of building is stored twice, in the base row and in the row of level 1, and the
    // two must agree.
    EXPECT_EQ(base->getConstructMoney(), tables_->getBuildingInfo(base->getId(), 1)->getUpgradeGoldRequired());
  }
  EXPECT_GT(tables_->getParameter("palaceUpgradeLimit", 0), 1);
  // The last entry has to allow level 30, the highest that the loop above demands.
  EXPECT_EQ(tables_->getParameter("palaceUpgradeLimit", 23), 30);
}

TEST_F(SampleTables, TheCampaignIsOneUnbrokenRoadWithItsStory) {
  // The assertions leave the lambda and not the test, so one broken dialogue does not hide the
  // others. The size must be positive before front() is called, as it is undefined on an empty
  // list.
  const auto expectDialogue = [&](int id) {
    const BattleWordInfo* dialogue = tables_->getBattleWordInfo(id);
    ASSERT_NE(dialogue, nullptr) << id;
    ASSERT_GT(dialogue->getSize(), 0) << id;
    EXPECT_EQ(dialogue->getPicture().size(), dialogue->getWord().size()) << id;
    // size() counts bytes, not characters: 37 characters of three bytes each fill the 111.
    EXPECT_LE(dialogue->getWord().front().size(), 111U) << id << ": a first line is cut beyond that";
    expectTexts(dialogue->getWord());
    expectFrames(dialogue->getPicture());
  };
  ASSERT_NE(tables_->getFiveBattleInfo(10000), nullptr);
  // Declared outside the loop on purpose: the opening level must not fall from one campaign to the
  // next either.
  int level = 1;
  // Row 10000 holds the number of campaigns, whose ids follow it without a gap.
  for (int id = 10001; id <= 10000 + tables_->getFiveBattleInfo(10000)->getBattleNum(); ++id) {
    SCOPED_TRACE(id);
    const BattleViewInfo* view = tables_->getBattleViewInfo(id);
    ASSERT_TRUE(view && tables_->getBattleInfo(id));
    expectTexts({tables_->getBattleInfo(id)->getBattleName()});
    expectDialogue(id);
    ASSERT_EQ(view->getRotate().size(), view->getRoad().size());
    ASSERT_EQ(view->getPicNameIndex().size(), view->getRoad().size());
    ASSERT_EQ(view->getCity().size(), view->getCityId().size());
    // Cities are indices into the road's points. An index past the end makes at() throw, which the
    // test framework reports as a failure.
    for (const int point : view->getCity()) EXPECT_GT(view->getPicNameIndex().at(point), 0);
    // Starts again for each campaign, so the first city of each must name 0 as its predecessor.
    int previous = 0;
    for (const int cityId : view->getCityId()) {
      const BattleCityInfo* city = tables_->getBattleCityInfo(cityId);
      ASSERT_NE(city, nullptr) << cityId;
      expectTexts({city->getCityName(), city->getNPCNickName(), city->getProtectHeroName(), city->getCityIntroduce(),
                   city->getEnterCityText(), city->getGameVictorText(), city->getGameFailedText()});
      // exchange returns the old value while storing the new one. For cities 5, 6 and 7 the
      // expected predecessors are 0, 5 and 6.
      EXPECT_EQ(city->getPreCityID(), std::exchange(previous, cityId));
      // Equal levels are allowed: 1, 1, 3 passes, while 3 followed by 2 fails.
      EXPECT_GE(city->getOpenCityLevel(), std::exchange(level, city->getOpenCityLevel()));
      EXPECT_NE(tables_->getHeroInfo(city->getNPCID()), nullptr);
      expectDialogue(cityId);
      // A city has two dialogues, one under its own id and one 5000 above it.
      expectDialogue(cityId + 5000);
    }
  }
}

TEST_F(SampleTables, RewardsNameWhatExists) {
  for (int level = 1; level <= kSkyLevelCount; ++level) {
    SCOPED_TRACE(level);
    const SkyLevelInfo& row = *tables_->getSkyLevelInfo(level);
    // A level left blank has hero 0, which the hero table lacks, so unfilled rows are caught here.
    EXPECT_NE(tables_->getHeroInfo(row.getHeroId()), nullptr);
    // The double negation turns an amount into 0 or 1, so the sum counts kinds of reward: 500
    // money, no food and 20 experience make 2.
    EXPECT_LE(!!row.getRewardMoney() + !!row.getRewardFood() + !!row.getRewardPlayerExp() + !!row.getRewardHeroExp() +
                  !!row.getRewardPrestige(),
              3);
    EXPECT_LE(row.getVecExReward().size(), 3U);
    // Numbers up to 2 are not ids of goods and pass without a lookup; that includes the 0 of a
    // level without an extra reward.
    for (const int id : row.getVecExReward()) EXPECT_TRUE(id <= 2 || tables_->getBaseItemInfo(id)) << id;
  }
  EXPECT_TRUE(tables_->getSkyLevelInfo(kSkyLevelCount)->hasExReward());
  EXPECT_GE(std::min(tables_->getAchievementVecRoadId().size(), tables_->getAchievementVecFightId().size()), 6U);
  for (const auto& [id, achievement] : tables_->getAchievementInfoList()) {
    SCOPED_TRACE(id);
    expectTexts({achievement->getname(), achievement->getdescription()});
    const std::vector<int>& award = achievement->getaward();
    // Awards are flat pairs that begin with an id. An odd length would leave an id without its
    // partner.
    ASSERT_EQ(award.size() % 2, 0U);
    for (size_t pair = 0; pair < award.size(); pair += 2) {
      const AchievementAwardInfo* named = tables_->getAchievementAwardInfo(award[pair]);
      // The award table has precedence; an id that it lacks must belong to the goods.
      EXPECT_TRUE(named ? named->getName() != "Error" : tables_->getBaseItemInfo(award[pair]) != nullptr)
          << award[pair];
    }
  }
}

TEST_F(SampleTables, EveryIdThatTheCodeNamesHasARow) {
  // The ids below are written into code rather than reached through another table, so no other
  // check here would notice that such a row is gone.
  const auto expectIds = [](const auto& table, const std::vector<int>& ids) {
    for (const int id : ids) EXPECT_TRUE(table.contains(id)) << id;
  };
  expectIds(tables_->getHeroInfoList(), {311001, 800001, 800002, 800003, 800004, 800005, 820001});
  expectIds(tables_->getEquipmentInfoList(), {421130, 421131, 421132, 421133, 421134});
  expectIds(tables_->getItemInfoList(),
            {400001, 400005, 400006, 400011, 410002, 410003, 412001, 412002, 412003, 412004, 412005});
  expectIds(tables_->getTreasureInfoList(), {treasure_id::kSteel, treasure_id::kShiftStone});
  expectIds(tables_->getSkillInfoList(), {513112, 513203});
  expectIds(tables_->getFightGlobalStateInfoList(), {111111, 111112, 511401, 511601});
  expectIds(tables_->getPlayerGlobalInfoList(), {600001, 600002, 600003, 600004, 600005, 600006});
  for (const int code : {1, 31, 67, 91, 93, 252, 254}) expectTexts({tables_->getErrorTip(code)});
  expectTexts({tables_->getServersTip("LoginServersErrorTip", 2), tables_->getServersTip("ServersListErrorTip", 254)});
  // Both ends count, which makes 151 steps, with step 0 among them.
  for (int step = 0; step <= 150; ++step) EXPECT_NE(tables_->getAddSpriteInfo(step), nullptr) << step;
  for (int level = 1; level <= 99; ++level) {
    ASSERT_NE(tables_->getLevelGrowUpInfo(level), nullptr) << level;
    // The experience is given by the table and by a function, and the two must agree from level 1
    // to 99.
    EXPECT_EQ(tables_->getLevelGrowUpInfo(level)->getNeedExp(), playerExpToLeaveLevel(level)) << level;
  }
  for (int grade = 0; grade <= 23; ++grade) {
    // Grades count from 0 but their rows from 1: grade 0 is row 1 and grade 23 is row 24. The
    // parameter list is indexed by the grade itself, without the shift.
    ASSERT_NE(tables_->getPrestigeGrowUpInfo(grade + 1), nullptr) << grade;
    expectTexts({tables_->getPrestigeGrowUpInfo(grade + 1)->getName()});
    EXPECT_EQ(tables_->getPrestigeGrowUpInfo(grade + 1)->getNeedPrestige(),
              tables_->getParameter("playerRankUpgradeExp", grade));
  }
}

}  // namespace
}  // namespace tolvar
