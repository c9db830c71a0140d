/*
 * Pairs each GameState request it lists with the text its post should have and the values its
 * callback should give on failure and on success. row() binds a method and its arguments into a
 * closure that sends nothing until it is run; running it passes the method a Reporter as callback.
 * Reporter turns whatever values arrive into one line through the word() overloads and hands that
 * on with the result code. The comparing is left to the caller, so the spelling chosen by word()
 * and the texts in the table have to change together.
 */
#include "tests/net/request_table.h"

#include "data/building_state.h"
#include "data/campaign_state.h"
#include "data/fight_enums.h"
#include "data/hero_state.h"
#include "data/occupy_state.h"
#include "data/player_state.h"
#include "data/settlement_state.h"
#include "tests/net/gateway_fixture.h"

namespace tolvar::test {
namespace {

using Ids = std::vector<int>;

// Overload resolution picks how a callback value is spelled, so mind its type. An int gives 3 and
// a bool gives true, which keeps a flag apart from a count. A double or a long long fits int and
// bool equally badly and does not compile. A const char* would quietly become a bool and print
// true, as that conversion beats the one to std::string; pass a std::string for text.
std::string word(int number) { return std::to_string(number); }
std::string word(bool flag) { return flag ? "true" : "false"; }
// The quotes make an empty string visible: the failure of doDomainLogin reads '' and not nothing
// at all. In the table they also set literal text such as 'no_access_token' apart from bare names
// such as token, which stand for a field of the reply. Quotes inside the text are not escaped.
std::string word(const std::string& text) { return "'" + text + "'"; }
// These declarations have to stand before words(). A template looks up word() where it is defined,
// and later just in the namespaces of the argument types, which do not include this unnamed one.
// Without them a CityDefence would find no overload, and an object pointer would fall back to the
// bool one and print true.
std::string word(const engine::Object* object);
std::string word(const CityDefence& defence);
std::string word(const PlayerRanks& ranks);

// Tells an empty list from a filled one and no more. The rows expect [] throughout, so a list that
// unexpectedly holds something shows up as [...], without its contents. An engine::Array takes the
// object overload instead and is written out by dump().
template <class Value>
std::string word(const std::vector<Value>& list) {
  return list.empty() ? "[]" : "[...]";
}
// A map arrives by pointer, so there are three cases. Null and empty are kept apart because it
// matters to the rows: doLoadInfoPlayerPhalanx has to hand over an existing map, {}, even when it
// fails. The null test must come first, since the next one reads through the pointer.
template <class Key, class Value>
std::string word(const std::map<Key, Value>* map) {
  return !map ? "null" : map->empty() ? "{}" : "{...}";
}
// A std::shared_ptr converts to bool only explicitly and to a raw pointer not at all, so it needs
// this step to reach the pointer overloads.
std::string word(const std::shared_ptr<RankingPage>& page) { return word(page.get()); }

// Joins the values with single blanks, in the order of the arguments, as a fold over the comma
// operator runs from left to right. A blank goes in once the line holds something, which works
// because even an empty string is written as two quotes: 0, false and an empty string give 0 false
// ''. Without arguments the line stays empty, which is what an empty failure text in the table
// stands for.
template <class... Values>
std::string words(const Values&... values) {
  std::string line;
  ((line += (line.empty() ? "" : " ") + word(values)), ...);
  return line;
}

// One CityDefence fills five words of a row, with no brackets around them: 0 0 0 0 0 when
// doGetCityDefence fails. The order here is that of the names in the row's success text, from
// city_defence to needed_coin.
std::string word(const CityDefence& d) {
  return words(d.cityDefence, d.cityDefenceMax, d.effect, d.nextMax, d.neededCoin);
}

// Written with its keys, unlike the maps that come by pointer, so that each rank is checked
// against its type: {1:level 2:gold 3:pvp 4:achievement 5:battle_progress}. The cast writes the
// type as its number. An empty one gives {}.
std::string word(const PlayerRanks& ranks) {
  std::string line;
  for (const auto& [type, rank] : ranks)
    line += (line.empty() ? "" : " ") + word(static_cast<int>(type)) + ":" + word(rank);
  return "{" + line + "}";
}

/// A settlement is written as its fields.
std::string word(const engine::Object* object) {
  // A dynamic_cast of a null pointer gives null, so a missing settlement falls through all five
  // branches to dump(), which writes null, the failure text of the settlement rows. Each branch
  // lists its fields without names, so the place in the line is all that tells two numbers apart.
  // A new field needs a place here and in the rows that report the type.
  if (auto* s = dynamic_cast<const NpcFightSettlementState*>(object)) {
    return words(s->getLossOfSoldier(), s->getLossOfFood(), s->getMoney(), s->getFood(), s->getItem());
  }
  if (auto* s = dynamic_cast<const FightSettlementState*>(object)) {
    // Two requests report this type, and each fills its own part of the nineteen words.
    // doFightFinished sets the first seven, from the soldiers lost to the prestige, and the last
    // two, the award and the refresh cost, with nine zeros between. doFightFinishedConfirm has
    // seven zeros, then the nine from the player's level to the hero's lead, and zeros for the
    // last two. A value stored by the wrong request shows as a name where the row has 0.
    return words(s->getLossOfSoldier(), s->getLossOfFood(), s->getLossOfMoney(), s->getGeneralExp(), s->getMoney(),
                 s->getFood(), s->getPrestige(), s->getPlayerLevel(), s->getPlayerGrade(), s->getSalary(),
                 s->getBuildLevelMax(), s->getHeroLevel(), s->getHeroStr(), s->getHeroInt(), s->getHeroVit(),
                 s->getHeroLead(), s->getVecItemsId(), s->getRewardItemId(), s->getRefreshCost());
  }
  if (auto* s = dynamic_cast<const BattleSettlementState*>(object)) {
    // Nineteen words again, but not the same ones: the eighth is the state, and there is no player
    // grade. doBattleFinished fills the first seven, with prop_id as the item and evaluate as the
    // appraisal, and leaves the next nine at 0. doBattleFinishedConfirm does the reverse. The
    // award and the refresh cost come with both replies here, whereas doFightFinishedConfirm
    // leaves them at 0.
    return words(s->getLossOfSoldier(), s->getLossOfFood(), s->getGeneralExp(), s->getMasterExp(), s->getMoney(),
                 s->getItem(), s->getFightAppraise(), s->getState(), s->getPlayerLevel(), s->getSalary(),
                 s->getBuildLevelMax(), s->getHeroLevel(), s->getHeroStr(), s->getHeroInt(), s->getHeroVit(),
                 s->getHeroLead(), s->getVecItemsId(), s->getRewardItemId(), s->getRefreshCost());
  }
  if (auto* s = dynamic_cast<const AskTripodSettlementState*>(object)) {
    // A single reply, that of doFightStateFinished, fills this whole line, so its row has names in
    // eighteen places and true in the last, which is a flag. The item count takes the reply's
    // steel. The player's soldiers and the state's stand side by side in places fifteen and
    // sixteen, so just the order of soldier_num and state_soldier_num tells them apart.
    return words(s->getLossOfSoldier(), s->getLossOfFood(), s->getGeneralExp(), s->getMasterExp(), s->getMoney(),
                 s->getItemCount(), s->getPlayerLevel(), s->getSalary(), s->getBuildLevelMax(), s->getHeroLevel(),
                 s->getHeroStr(), s->getHeroInt(), s->getHeroVit(), s->getHeroLead(), s->getPlayerSoldierNum(),
                 s->getStateSoldierNum(), s->getAddFood(), s->getPrestige(), s->getIsOccupy());
  }
  if (auto* s = dynamic_cast<const SkyLevelSettlementState*>(object)) {
    // Holds both gains and new totals, which are easily mixed up: in doChallengeFinished addFood
    // takes food_additon while food takes food, and addCoin takes coin_addition while coin takes
    // coin. The prestige gained is the last of the twenty-one words, far from the new prestige in
    // ninth place. The row keeps the reply's field names letter for letter.
    return words(s->lossOfSoldier, s->addFood, s->addCoin, s->masterExp, s->coin, s->generalExp, s->money, s->food,
                 s->prestige, s->playerLevel, s->playerGrade, s->salary, s->buildLevelMax, s->heroLevel, s->heroStr,
                 s->heroInt, s->heroVit, s->heroLead, s->packageRemainCount, s->soldierNum, s->addPrestige);
  }
  // For other objects dump() decides the spelling: null for a null pointer, {key:value} with
  // blanks between the entries for a dictionary, and square brackets around an array.
  return dump(object);
}

// Stands in for the callback of each request. They report from no values at all to the eighteen of
// doUseItem, and the generic operator() takes them whatever their types. It has its own copy of
// the report function, so it stays usable when the reply comes after the starting call has
// returned.
struct Reporter {
  RequestRow::Report report;

  template <class... Data>
  void operator()(int code, const Data&... data) const {
    // The code travels beside the words and not inside them, so a row's texts do not depend on
    // which code was sent. The values become text while the callback runs, so no pointer to an
    // object is kept that may be gone later.
    report(code, words(data...));
  }
};

// The arguments come in a std::tuple, so that the texts can follow them and their types are
// deduced apart from the method's. A literal is kept as a const char*, which stays valid because
// literals live as long as the program, and becomes the method's own parameter type when the call
// is made. Lists such as Ids are copied into the row. Failure and success may be left out; both
// are then empty, which fits a callback that brings just the code, as with doForgetPwd.
template <class Starter, class... Args>
RequestRow row(Starter starter, std::tuple<Args...> args, const char* wire, const char* failure = "",
               const char* success = "") {
  // Captures by value, because the closure is run after row() has returned and its parameters are
  // gone. Not being mutable, it holds its copies const, so a run leaves the arguments as they were
  // and the row can be run again.
  const auto start = [=](RequestRow::Report report) {
    // shareState() is asked at each run and not when the table is built, so a row works on the
    // GameState of the moment. std::apply spreads the stored arguments in front of the two that
    // the requests share, a null pointer and the callback: doGetRankInfo is called with 1, 2, 10,
    // nullptr and the Reporter, and a request without arguments with just the last two. The inner
    // lambda may capture by reference, as it is done before the outer one returns.
    return std::apply(
        [&](const Args&... each) { return (GameState::shareState()->*starter)(each..., nullptr, Reporter{report}); },
        args);
  };
  // Filled by position, in the order of RequestRow's members. The last three are all texts, so
  // failure and success swapped would still compile.
  return {start, wire, failure, success};
}

}  // namespace

// The third entry of a row is the expected post as text: where it goes, such as game and get_mail,
// then its marks and name=value pairs. The pairs are not just an echo of the arguments:
// doBuildingConstract gets 299000 and sends typeid=99, doStrengthenEquipment gets a second number
// that is not in its post, and doStateDetect gets the state first but sends the player first. #1
// is an id in its wire form, where a plain 1 is a number.
const std::vector<RequestRow>& requestTable() {
  // A failure text gives the values the callback gets when the request fails, and they need not be
  // zeros: doGetBuildingForceInfo gives 0 999, and doLogin_t has 10000 in fifth place. A success
  // text gives the same values in the same order, with reply field names for what is read from the
  // reply. Entries such as Coin=coin or +is_end follow these and are no callback values:
  // doUpgradeBuildingLevel reports the code alone, hence its empty failure text, and still has
  // Coin=coin on success.
  static const std::vector<RequestRow> table = {
      row(&GameState::doRegistration, std::tuple("n", "e", "pw", true),
          "account register A nosession name=n email=e pass=pw"),
      row(&GameState::doLogin, std::tuple("n", "abc"),
          "account login A nosession http=254 name=n pass=900150983cd24fb0d6963f7d28e17f72", "''", "token"),
      row(&GameState::doGmLogin, std::tuple("u", "pw"), "account gm_login A nosession http=254 uid=u pass=pw", "''",
          "token"),
      row(&GameState::doModifyPass, std::tuple("n", "abc", "new"),
          "account modify_pass A nosession name=n old_pass=900150983cd24fb0d6963f7d28e17f72 new_pass=new"),
      row(&GameState::doForgetPwd, std::tuple("n"), "account reset_pass A name=n"),
      row(&GameState::doThirdPartyLogin_uc, std::tuple("p", "s"),
          "account third_party_login A nosession http=254 platform=p sid=s", "'' '' '' '' ''",
          "token uid name 'no_access_token' 'no_refresh_token'"),
      row(&GameState::doThirdPartyLogin_xiaomi, std::tuple("p", "u", "s"),
          "account third_party_login A nosession http=254 platform=p uid=u session=s", "'' '' '' '' ''",
          "token 'xiaonouid' 'xiaominoname' 'no_access_token' 'no_refresh_token'"),
      row(&GameState::doThirdPartyLogin_nd91, std::tuple("p", "u", "s"),
          "account third_party_login A nosession http=254 platform=p uid=u session=s", "'' '' '' '' ''",
          "token 'nd91nouid' 'nd91noname' 'no_access_token' 'no_refresh_token'"),
      row(&GameState::doThirdPartyLogin_mobage, std::tuple("p", "o", "v"),
          "account third_party_login A nosession http=254 platform=p oauth_token=o verifier=v", "'' '' '' '' ''",
          "token 'mobagenouid' 'mobagenoname' 'no_access_token' 'no_refresh_token'"),
      row(&GameState::doThirdPartyLogin_qihoo360, std::tuple("p", "c"),
          "account third_party_login A nosession http=254 platform=p code=c", "'' '' '' '' ''",
          "token uid 'qihoononame' access_token refresh_token"),
      row(&GameState::doThirdPartyGetTempCred, std::tuple("p"),
          "account third_party_getTempCred A nosession http=254 platform=p", "''", "oauth_token"),
      row(&GameState::doThirdPartyRefreshToken, std::tuple("p", "t", "a", "r"),
          "account third_party_refresh_token A nosession http=254 platform=p token=t access_token=a refresh_token=r",
          "'' '' ''", "token access_token refresh_token"),
      row(&GameState::doDomainLogin, std::tuple("s", "p", "n"),
          "account sns_login A nosession sns_id=s platform=p name=n", "''", "token"),
      row(&GameState::doDomainBinding, std::tuple("s", "p", "n", "t"),
          "account sns_bind A sns_id=s platform=p name=n token=t uid=#8"),
      row(&GameState::doCancelBinding, std::tuple("p", "t"), "game sns_unbind A platform=p token=t uid=#8"),
      row(&GameState::doGetBindingDomainList, std::tuple("t"), "account get_sns_bind A down=-1 token=t", "{}", "{}"),
      row(&GameState::doGetServersList, std::tuple(),
          "list tolvar/servers http=254 ver=2.0 game=tolvar lang=zh channel=chan game_ver=100 dev_id=mac package=pack",
          "[] ''", "[] msg"),
      row(&GameState::doLogin_t, std::tuple("t"), "game login_t nosession http=254 channel=chan token=t",
          "0 0 0 0 10000 ''", "new_login daily_reward login_days salary tutorial_process func_switch"),
      row(&GameState::doLoadResources, std::tuple("7"),
          "update update http=0 game_id=21 game_ver=100 res_ver=7 app_res_ver=0 channel=chan dev=android up_ver=3 "
          "lang=zh dev_id=undefine package=pack",
          "0 '' '' false 0 '' ''", "ver url list false app_ver app_url note +app_require_up"),
      row(&GameState::doDownload, std::tuple("127.0.0.1/files", "a.ini", "/dev/null"), "update files/a.ini"),
      row(&GameState::doLoadInfoPlayer, std::tuple(), "game get_player_info", "null", "record"),
      row(&GameState::doGetPlayerStatus, std::tuple(), "game get_player_status P", "{}", "{}"),
      row(&GameState::doClockCheck, std::tuple(), "game clock_check P", "false 0 false",
          "true npc_state true +is_occupied +new_mails"),
      row(&GameState::doGetNowTime, std::tuple(), "game get_now_time", "0", "time"),
      row(&GameState::doGetPalaceLevel, std::tuple(), "game /"),
      row(&GameState::doSetTutorialProcess, std::tuple(1, 20), "game set_tutorial_process player_id=#1 process=20"),
      row(&GameState::doSetFuncSwicth, std::tuple(1, "0110"), "game set_func_swicth player_id=#1 switch=0110"),
      row(&GameState::doSetNicknamePhoto, std::tuple("n", "3"), "game nickname_photo P nickname=n photo=3"),
      row(&GameState::doInvitCodeConsume, std::tuple("c"), "game invit_code_consume P code=c"),
      row(&GameState::doInvitCodeAllowed, std::tuple("c"), "game invit_code_allowed P", "false", "true +status"),
      row(&GameState::doGetAchievementCompleteList, std::tuple(1), "game get_achievement_complete_list player_id=#1",
          "null", "{}"),
      row(&GameState::doGetAchievementCountList, std::tuple(1), "game get_achievement_count_list player_id=#1", "null",
          "[-1 achievement_progress lord_level lord_official_position blue_general purple_general orange_general "
          "general_level general jxl friend coin money general_soul green_equipment blue_equipment purple_equipment "
          "orange_equipment white_equipment_strengthen green_equipment_strengthen blue_equipment_strengthen "
          "purple_equipment_strengthen orange_equipment_strengthen fight fight_win fight_fail capture_city "
          "city_captured pillage_city city_pillaged qualifying_ranking combat_evaluation_s combat_evaluation_a "
          "soldiers_one_combat [] []]"),
      row(&GameState::doGetAchievementCompleteAward, std::tuple(1, 20),
          "game get_achievement_complete_award player_id=#1 achievement_id=20", "-1",
          "20 Coin=coin Gold=gold Food=food Cash=money Prestige=prestige Free=backpack_lattice"),
      row(&GameState::doGetRankInfo, std::tuple(1, 2, 10), "game get_rank_info type=1 page=2 num=10", "null", "{}"),
      row(&GameState::doGetPlayerRank, std::tuple(), "game get_player_rank P", "{}",
          "{1:level 2:gold 3:pvp 4:achievement 5:battle_progress}"),
      row(&GameState::doGetGeneralRank, std::tuple(1, 10), "game get_general_rank P page=1 num=10", "{} {} {} false",
          "{} {} {} true +is_end"),
      row(&GameState::doBuildingConstract, std::tuple(299000, 57), "game building_constract P typeid=99 position=57",
          "0", "10 +building_id"),
      row(&GameState::doBuildingDestract, std::tuple(1), "game building_destract P building_id=#1"),
      row(&GameState::doBuildingMove, std::tuple(BuildingPositions{{1, 304}, {2, 506}}),
          "game building_move #1=304 #2=506"),
      row(&GameState::doBuildingUpgrade, std::tuple(1),
          "game change_building_attributes building_id=#1 level=1 income=0"),
      row(&GameState::doUpgradeBuildingLevel, std::tuple(1), "game upgrade_building_level P building_id=#1", "",
          "Coin=coin"),
      row(&GameState::doLoadInfoBuilding, std::tuple(1), "game get_building building_id=#1", "null", "record"),
      row(&GameState::doLoadInfoPlayerBuilding, std::tuple(), "game get_player_building P", "{}", "{}"),
      row(&GameState::doBuildingHarvest, std::tuple(Ids{1, 2}, 3),
          "game buildings_harvest other_id=#3 buildings_id=#1,#2", "", "Coin=coin Food=food"),
      row(&GameState::doBuildingForced, std::tuple(2, Ids{1}), "game building_forced P type=2 building_ids=#1", "",
          "Coin=coin Food=food Cash=money"),
      row(&GameState::doGetBuildingForceInfo, std::tuple(2), "game get_building_force_info P type=2", "0 999",
          "vip_food_free need_money"),
      row(&GameState::doTrainingSoldier, std::tuple(12, 50), "game training_soldier P type=12 num=50", "0",
          "coin Coin=coin"),
      row(&GameState::doAddSoldier, std::tuple(12, 50), "game add_soldier P type=12 num=50", "",
          "Coin=coin Soldiers=soldier_num"),
      row(&GameState::doLoadInfoPlayerSoldierList, std::tuple(), "game get_player_soldier P", "{}", "{}"),
      row(&GameState::doSetBuildingHero, std::tuple(1, 2, 3), "game building_general P building_id=#2 general_id=#3"),
      row(&GameState::doTavernRefresh, std::tuple(1), "game tavern_refresh P building_id=#1", "",
          "Cash=money Tavern=99"),
      row(&GameState::doAddHero, std::tuple(311001, 1), "game add_general P building_id=#1 type=311001", "",
          "Coin=coin Heroes=101"),
      row(&GameState::doDelHero, std::tuple(1), "game del_general P general_id=#1", "", "Stones=stone_num Heroes=99"),
      row(&GameState::doAcademyRefresh, std::tuple(1), "game college_refresh P building_id=#1", "",
          "Cash=money Academy=99"),
      row(&GameState::doBuySkillBook, std::tuple(1, 2),
          "game buy_skill_book_from_college P building_id=#1 treasure_id=2", "", "Coin=coin"),
      row(&GameState::doTreatSoldiers, std::tuple(1, Ids{21, 34}),
          "game treat_soldiers P building_id=#1 soldier_keys=21,34", "", "Coin=coin Soldiers=soldier_num"),
      row(&GameState::doTreatHero, std::tuple(1, Ids{2, 3}), "game treat_generals P building_id=#1 general_keys=#2,#3",
          "", "Coin=coin"),
      row(&GameState::doLoadInfoPlayerHospitalSoldier, std::tuple(1),
          "game get_player_hospital_soldier building_id=#1"),
      row(&GameState::doJoinArmyflag, std::tuple(1, 2, 3),
          "game join_armyflag P general_id=#1 other_id=#2 building_id=#3"),
      row(&GameState::doRecallArmyflag, std::tuple(1, 2, 3),
          "game recall_armyflag P general_id=#1 other_id=#2 building_id=#3"),
      row(&GameState::doStartConquest, std::tuple(1), "game start_conquest P building_id=#1"),
      row(&GameState::doGetCityDefence, std::tuple(), "game get_city_defence P", "0 0 0 0 0",
          "city_defence city_defence_max effect next_max needed_coin"),
      row(&GameState::doReinforceCityDefence, std::tuple(), "game reinforce_city_defence P", "0",
          "city_defence Coin=coin"),
      row(&GameState::doDestroyCityDefence, std::tuple(1), "game destroy_city_defence P other_id=#1", "0",
          "city_defence"),
      row(&GameState::doGetOccupyInfo, std::tuple(1), "game get_occupy_info P", "record 0", "record npc_state"),
      row(&GameState::doGetOccupyDetail, std::tuple(), "game get_occupy_detail P", "{} 0 0",
          "{} occupy_num occupy_num_max"),
      row(&GameState::doLiberate, std::tuple(1, true), "game liberate P other_id=#1 is_after_battle=1", "", "+coin"),
      row(&GameState::doGetLiberateCost, std::tuple(1), "game get_liberation_cost P other_id=#1", "0", "cost"),
      row(&GameState::doUseCard, std::tuple(1), "game use_card P treasure_id=#1", "", "Free=backpack_lattice"),
      row(&GameState::doGetOnlineAward, std::tuple(), "game get_online_award P", "0 0", "count award Cash=money"),
      row(&GameState::doGainDailyReward, std::tuple(), "game gain_daily_reward P", "",
          "Gold=gold Free=backpack_lattice"),
      row(&GameState::doGetDailyRewardInfo, std::tuple(), "game get_daily_reward_info P", "0 0 0",
          "login_days vip_level salary"),
      row(&GameState::doGetMoney, std::tuple(), "game get_money P", "0", "money"),
      row(&GameState::doGetPlayerMoney, std::tuple(3), "game get_player_resource P type=3", "0", "money"),
      row(&GameState::doPurchaseSoul, std::tuple(1, 5), "game purchase_soul player_id=#1 quantity=5", "",
          "Spirit=soul"),
      row(&GameState::doPurchaseStone, std::tuple(1, 5), "game purchase_stone player_id=#1 num=5", "",
          "Cash=money Stones=105 Free=backpack_lattice"),
      row(&GameState::doLoadWorldMap, std::tuple(), "game world_map P", "[]", "[]"),
      row(&GameState::doVisitPlayer, std::tuple(1), "game visit_player P other_id=#1", "[] record record 0 0 false",
          "[] null null city_defence destroy_coin false"),
      row(&GameState::doLoadInfoPlayerHeroList, std::tuple(), "game get_player_general P", "{}", "{}"),
      row(&GameState::doGetFriendHeroList, std::tuple(1), "game get_player_general player_id=#1", "null", "{}"),
      row(&GameState::doGetGeneral, std::tuple(1), "game get_general general_id=#1", "null", "record"),
      row(&GameState::doLoadInfoPlayerPhalanx, std::tuple(), "game get_player_battlearray P", "{}", "{}"),
      row(&GameState::doGetPlayerPhalanxArrayByHero, std::tuple(1),
          "game get_player_battlearray_by_general P general_id=#1"),
      row(&GameState::doAddPhalanx, std::tuple(1, Ids{11, 0, 12}, Ids{5, 0, 7}),
          "game add_battlearray P id=#1 type=11,0,12 array=5,0,7", "", "Soldiers=soldier_num"),
      row(&GameState::doAddSpirit, std::tuple(1, SpiritType::Lead), "game soul_add_attribute general_id=#1 type=4", "4",
          "4"),
      row(&GameState::doAttrSoulAddCount, std::tuple(1), "game attr_soul_add_count general_id=#1", "0 0 0 0 0",
          "force_added int_added phy_added takeslead_added mp_added"),
      row(&GameState::doLearnSkill, std::tuple(1, 2, "1,55"), "game learn_skill P general_id=#2 skill_book_data=1,55"),
      row(&GameState::doGeneralPromote, std::tuple(1, 2, 5), "game general_promote player_id=#1 general_id=#2 num=5",
          "false", "false Stones=stone_num Free=backpack_lattice +is_advance"),
      row(&GameState::doGetBookGenerals, std::tuple(), "game get_book_generals P", "{}", "{}"),
      row(&GameState::doLoadInfoPlayerItemList, std::tuple(), "game get_player_backpack P", "{} {} {}", "{} {} {}"),
      row(&GameState::doBuyItem, std::tuple(410001, 2), "game buy_item P item_id=410001 count=2", "{}", "{}"),
      row(&GameState::doUseItem, std::tuple(1, 2), "game use_item P id=#1 count=2",
          "0 0 0 0 0 {} {} {} 0 0 0 0 null null null null null null",
          "coin gold food 0 0 {} {} {} add_exp add_gold add_food add_coin null null null null null null Coin=coin "
          "Gold=gold Food=food Bag=lattice_num Free=backpack_lattice"),
      row(&GameState::doThrowItem, std::tuple(1), "game throw_item P id=#1", "", "Free=backpack_lattice"),
      row(&GameState::doSellEquipment, std::tuple(1), "game sell_equipment P equip_id=#1", "", "Coin=coin"),
      row(&GameState::doDisintegrateEquipment, std::tuple(1, 2), "game disintegrate_equipment player_id=#1 prop_id=#2",
          "0 0 0 0 0 {} {} {} 0 0 0 0 null null null null null null",
          "coin gold food 0 0 {} {} {} add_exp add_gold add_food add_coin null null null null null null Coin=coin "
          "Gold=gold Food=food Bag=lattice_num Free=backpack_lattice"),
      row(&GameState::doPutEquipment, std::tuple(1, 2, 3), "game put_equipment P general_id=#1 equipment_id=#2 type=3"),
      row(&GameState::doRemoveEquipment, std::tuple(1, 3), "game remove_equipment P general_id=#1 type=3"),
      row(&GameState::doStrengthenEquipment, std::tuple(2, 1), "game strengthen_equipment P item_id=#2", "",
          "Coin=coin"),
      row(&GameState::doGetEquipInheritLevel, std::tuple(1, 2, 3, 4),
          "game inherit_equipment P stone_id=#1 src_equip_id=#2 dst_equip_id=#3", "", "Free=backpack_lattice"),
      row(&GameState::doRefineEquipment, std::tuple(1, 60, 2),
          "game refine_equipment player_id=7000000000 state_id=60 prop_id=#2"),
      row(&GameState::doRefinementAccelerate, std::tuple(1, 60, 2),
          "game refinement_accelerate player_id=7000000000 state_id=60 prop_id=#2", "null", "{errorcode:'2'}"),
      row(&GameState::doGetRefinementInfo, std::tuple(1, 60),
          "game get_refinement_info player_id=7000000000 state_id=60", "null", "{errorcode:'2'}"),
      row(&GameState::doCancelRefinement, std::tuple(1, 60), "game cancel_refinement player_id=7000000000 state_id=60"),
      row(&GameState::doCompleteRefinement, std::tuple(1, 60),
          "game complete_refinement player_id=7000000000 state_id=60", "null", "{errorcode:'2'}"),
      row(&GameState::doGetFriends, std::tuple(), "game get_friends P", "{}", "{}"),
      row(&GameState::doSearchByName, std::tuple("n", 1), "game search_by_name P search_name=n index=1", "[]", "[]"),
      row(&GameState::doSendFriendRequest, std::tuple(1), "game send_friend_request P other_id=#1"),
      row(&GameState::doAcceptFriend, std::tuple(1), "game accept_friend P mail_id=#1"),
      row(&GameState::doDeleteFriend, std::tuple(1), "game delete_friend P friend_id=#1"),
      row(&GameState::doGetEmail, std::tuple(2), "game get_mail P section=2", "{}", "{}"),
      row(&GameState::doSetMailRead, std::tuple(1), "game set_mail_read P mail_id=#1", "false", "true +new_mails"),
      row(&GameState::doDeleteMails, std::tuple(Ids{1, 2, 3}), "game delete_mails P mail_ids=#1,#2,#3"),
      row(&GameState::doSendMessageToFriend, std::tuple("n", 1, "t", "a&b"),
          "game send_message_to_friend P nickname=n friend_id=#1 title=t content=a&b reply_to=0"),
      row(&GameState::doGetAnnouncement, std::tuple(5), "game get_announcement index=5", "0 []", "index []"),
      row(&GameState::doGetGroupMsgs, std::tuple(1, 5), "game get_group_msgs player_id=#1 index=5", "0 []", "index []"),
      row(&GameState::doSendGroupMsg, std::tuple(1, "hi", true),
          "game send_group_msg player_id=#1 context=hi need_notice=1"),
      row(&GameState::doGetHornRemain, std::tuple(1), "game get_horn_remain player_id=#1", "0", "remain"),
      row(&GameState::doGetShopList, std::tuple(5), "game get_shop_list P classify=5", "{}", "{}"),
      row(&GameState::doShopPurchase, std::tuple(2, 1, 3), "game shop_purchase P pay_type=2 item_key=#1 quantity=3", "",
          "Gold=gold Cash=money Free=backpack_lattice"),
      row(&GameState::doGetMoneyPackInfo, std::tuple(), "game get_player_money_pack_info P", "[] [] [] false",
          "[] [] [] true +is_first_pay"),
      row(&GameState::doStartBattle, std::tuple(1, 2, FightType::PlayerOther, false),
          "game fight_start P selected_general_id=#1 other_id=#2 fight_type=2 is_revenge=0",
          "record {} record record [] [] 0 0 0 0",
          "record {} record record [] [] 10 0 g_combo_rate s_combo_rate +fight_id"),
      row(&GameState::doFightFinished, std::tuple(1, 2, 0, "a", "b", 30, 40),
          "game fight_finished P fight_id=#2 result=0 player_battlearray=a other_battlearray=b player_general_hp=30 "
          "other_general_hp=40",
          "null",
          "soldier_die lose_food lose_coin general_exp_addition coin_addition food_addition prestige_addition 0 0 0 0 "
          "0 0 0 0 0 [] final_award lottery_need_money"),
      row(&GameState::doFightFinishedConfirm, std::tuple(), "game fight_finished_confirm P", "null",
          "0 0 0 0 0 0 0 player_level player_grade player_salary max_master_building_level general_level general_force "
          "general_intelligence general_phy general_takeslead [] 0 0 Free=backpack_lattice +final_award"),
      row(&GameState::doRefreshFightLottery, std::tuple(2), "game refresh_fight_lottery P fight_type=2", "0 0 0",
          "final_award lottery_need_money money Cash=money"),
      row(&GameState::doGetNpcInfo, std::tuple(1), "game get_npc_info player_id=#1", "null", "record"),
      row(&GameState::doFightWithNpc, std::tuple(1, 2), "game fight_with_npc player_id=#1 general_id=#2",
          "record {} record record [] [] 0 0", "record {} record record [] [] g_combo_rate s_combo_rate"),
      row(&GameState::doNpcFightFinished, std::tuple(1, 0, 2, "a", 30, "b", "c", 800001),
          "game npc_fight_finished player_id=#1 npc_type=800001 result=0 player_general_id=#2 "
          "player_battlearray_dead=a player_general_hp=30 other_battlearray_dead=b other_battlearray_type=c",
          "null", "soldier_die 0 coin_addition food_addition inherit_stone"),
      row(&GameState::doEmbraceNpc, std::tuple(), "game embrace_npc P", "0 0 0",
          "coin_addition food_addition inherit_stone Coin=coin Food=food Cash=money Free=backpack_lattice"),
      row(&GameState::doDetect, std::tuple(1), "game detect P other_id=#1", "record 0 0",
          "record city_defence destroy_coin Coin=coin"),
      row(&GameState::doGetDetectHero, std::tuple(1), "game get_detect_general P other_id=#1", "record", "null"),
      row(&GameState::doGetBattleInfo, std::tuple(1, 2), "game get_battle_info player_id=#1 battle_type=2", "null",
          "{}"),
      row(&GameState::doGetBattleCitiesEvaluate, std::tuple(1, 10001),
          "game get_battle_cities_evaluate player_id=#1 battle_id=10001", "null 0", "{} battle_progress"),
      row(&GameState::doGetBattleFightInfo, std::tuple(1, 101), "game get_battle_fight_info player_id=#1 city_id=101",
          "null null", "record record"),
      row(&GameState::doFastRecover, std::tuple(1, 2), "game fast_recover player_id=#1 general_id=#2", "0 0",
          "soldier_state general_state Soldiers=soldier_num"),
      row(&GameState::doBattleFightStart, std::tuple(1, 101, 2),
          "game battle_fight_start player_id=#1 city_id=101 general_id=#2", "{} 0 0", "{} g_combo_rate s_combo_rate"),
      row(&GameState::doBattleFinished, std::tuple(1, 101, 0, 2, "a", 30, "b", "c"),
          "game battle_finished player_id=#1 city_id=101 result=0 player_general_id=#2 player_battlearray_dead=a "
          "player_general_hp=30 other_battlearray_dead=b other_battlearray_type=c",
          "null",
          "soldier_die food_cost general_exp_addition player_exp_addition coin prop_id evaluate 0 0 0 0 0 0 0 0 0 [] "
          "final_award lottery_need_money"),
      row(&GameState::doBattleFinishedConfirm, std::tuple(), "game battle_finished_confirm P", "null",
          "0 0 0 0 0 0 0 state player_level player_salary max_master_building_level general_level general_force "
          "general_intelligence general_phy general_takeslead [] final_award lottery_need_money Free=backpack_lattice"),
      row(&GameState::doGetPlayerChallengeInfo, std::tuple(1), "game get_player_challenge_info player_id=#1", "null",
          "{errorcode:'2' highest_level:highest_level}"),
      row(&GameState::doAddChallengeChance, std::tuple(1), "game add_challenge_chance player_id=#1"),
      row(&GameState::doAddCurrentLevelChallengeChance, std::tuple(1),
          "game add_current_level_challenge_chance player_id=#1"),
      row(&GameState::doChallengeStart, std::tuple(1, 20, 2),
          "game challenge_start player_id=#1 level=20 general_id=#2", "record {} record record [] [] 0 0",
          "record {} record record [] [] g_combo_rate s_combo_rate"),
      row(&GameState::doChallengeFinished, std::tuple(1, 20, 0, "a", "b", 30, 40),
          "game challenge_finished player_id=#1 level=20 result=0 player_battlearray=a other_battlearray=b "
          "player_general_hp=30 other_general_hp=40",
          "null",
          "soldier_die food_additon coin_addition exp_addition coin general_exp_addition money food prestige "
          "player_level player_grade player_salary max_master_building_level general_level general_force "
          "general_intelligence general_phy general_takeslead backpack_lattice soldier_num prestige_addition"),
      row(&GameState::doGetRankBattle, std::tuple(1), "game get_rank_battle player_id=#1", "{} [] [] record",
          "{add_count_today:add_count_today battle_count_remain:battle_count_remain cd_remain:cd_remain "
          "current_win:current_win highest_rank:highest_rank highest_win:highest_win lowest_rank:lowest_rank "
          "rank:rank} [] [] record"),
      row(&GameState::doRankBattleChangeGeneral, std::tuple(1, 2),
          "game rank_battle_change_general player_id=#1 general_id=#2"),
      row(&GameState::doRankBattleClearCdTime, std::tuple(1), "game rank_battle_clear_cd_time player_id=#1", "",
          "Cash=94"),
      row(&GameState::doRankBattleAddBattleCount, std::tuple(1), "game rank_battle_add_battle_count player_id=#1"),
      row(&GameState::doRankBattleStart, std::tuple(1, 2, 3, 1),
          "game rank_battle_start player_id=#1 other_id=#2 other_general_id=#3 left=1", "'' null null 0 0",
          "fight_token record record g_combo_rate s_combo_rate"),
      row(&GameState::doRankBattleFinished, std::tuple("t", 1), "game rank_battle_finished fight_token=t win=1"),
      row(&GameState::doGetWeekRankBattleInfo, std::tuple(1), "game get_week_rank_battle_info player_id=#1",
          "null null",
          "{day:day hour:hour is_get_reward:1 last_rank:last_rank minute:minute rank:rank second:second} "
          "[{general_type:type level:level nickname:nickname rank:rank}] +is_get_reward"),
      row(&GameState::doGetWeekRankBattleAward, std::tuple(1), "game get_week_rank_battle_award player_id=#1", "",
          "Cash=money Spirit=soul"),
      row(&GameState::doGetAllStateInfo, std::tuple(1), "game get_all_state_info", "null", "{}"),
      row(&GameState::doGetStateInfo, std::tuple(1, 60), "game get_state_info player_id=#1 state_id=60", "null",
          "{archer:-1 archer_price:archer_price battle_array:[] cavalry:cavalry cavalry_price:cavalry_price "
          "detect_coin:detect_coin force:force general_level:general_level general_quality:general_quality "
          "general_type:general_type infantry:infantry infantry_price:infantry_price intelligence:intelligence mp:mp "
          "nick_name:nick_name owner_player_id:10 phy:phy soldier_num:soldier_num}"),
      row(&GameState::doStateDetect, std::tuple(60, 1), "game state_detect player_id=#1 state_id=60", "0 null",
          "soldier_num []"),
      row(&GameState::doSetStateGeneral, std::tuple(1, 60, 2),
          "game set_state_general player_id=#1 state_id=60 general_id=#2"),
      row(&GameState::doStateRecruitSoldier, std::tuple(1, 60, 2, 50),
          "game state_recruit_soldier player_id=#1 state_id=60 soldier_type=2 soldier_num=50", "", "Coin=coin"),
      row(&GameState::doStateChangeBattleArray, std::tuple(1, 60, "11,0"),
          "game state_change_battle_array player_id=#1 state_id=60 battle_array=11,0"),
      row(&GameState::doFightStateStart, std::tuple(1, 60, 2),
          "game fight_state_start player_id=#1 state_id=60 selected_general_id=#2",
          "0 0 null null null null null null 0 0",
          "0 10 record {} record [] record [] g_combo_rate s_combo_rate +fight_id +open_time_remain"),
      row(&GameState::doFightStateFinished, std::tuple(1, 2, 0, "a", "b", 30, 40),
          "game fight_state_finished player_id=7000000000 fight_state_id=#2 result=0 player_battlearray=a "
          "other_battlearray=b player_general_hp=30 other_general_hp=40",
          "null",
          "soldier_die food_cost general_exp_addition player_exp_addition coin_addition steel player_level "
          "player_salary max_master_building_level general_level general_force general_intelligence general_phy "
          "general_takeslead soldier_num state_soldier_num food_additon prestige_addition true Coin=coin Food=food "
          "+is_occupied"),
  };
  // The vector is built on the first call and the same one is returned from then on, so references
  // to its rows stay good.
  return table;
}

}  // namespace tolvar::test
