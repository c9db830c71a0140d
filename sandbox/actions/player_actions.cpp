// The player's record, the clock check and the day's gifts.
#include <algorithm>
#include <cctype>

#include "platform/utf8.h"
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/game_fonts.h"
#include "sandbox/rules/mail.h"
#include "sandbox/rules/online_award.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

constexpr int kFirstArmy = 800001;
constexpr int kLastArmy = 800005;
constexpr int kLastPortrait = 15;
// What the creation screen's input takes, in its units: 1 for a character of one byte, 2 for any other.
constexpr int kMaxNicknameUnits = 8;
constexpr std::size_t kMaxFunctionTips = 64;
constexpr int kOnlineAwardCash = 5;
constexpr int kGoldPerLoginDay = 10;
constexpr int kLastRewardedDay = 5;
constexpr int kInvitationCash = 20;
// The tutorial's raid is a drill that the game plays alone; it saves this step as it begins, and its panel shows these
// gains, which are paid here, once, so that they reach the player's stores.
constexpr int kAfterTheDrill = 188;
constexpr int kDrillGain = 100;

Json::Value playerInfo(const Call& call) {
  return jsonObject({{"time", call.world.now}, {"player", playerJson(call.world, call.player)}});
}

Json::Value clockCheck(const Call& call) {
  Player& player = call.player;
  noteCityClockCheck(player, call.world.now);
  if (player.army == 0 && player.tutorial >= kTutorialEnd && call.world.now >= player.nextArmy) {
    player.army = call.world.roll(kFirstArmy, kLastArmy);
  }
  return jsonObject({{"time", call.world.now},
                     {"is_occupied", int{player.occupiedBy != 0}},
                     {"npc_state", player.army},
                     {"new_mails", player.unreadMails},
                     {"building_level_down", jsonArray()}});
}

Json::Value makeCharacter(const Call& call) {
  require(call.form.isShowable("nickname", kMaxNicknameUnits), Code::BadNickname);
  const std::string& nickname = call.form.text("nickname");
  require(kvo::utf8_display_width(nickname) <= kMaxNicknameUnits, Code::BadNickname);
  // Every list shows the name: a blank at either end as a name that starts late or runs on, and a character that no
  // font of the game has as a box.
  require(!nickname.starts_with(' ') && !nickname.ends_with(' ') && gameFontsDraw(nickname), Code::BadNickname);
  const Uuid bearer = call.world.playerNamed(nickname);
  require(bearer == 0 || bearer == call.player.id, Code::NicknameTaken);
  require(call.player.nickname.empty() || bearer == call.player.id, Code::AlreadyTaken);
  if (call.player.nickname.empty()) sendWelcome(call.world, call.player);
  call.player.nickname = nickname;
  call.player.photo = call.form.integer("photo", 0, kLastPortrait);
  return {};
}

// A code is read off a letter and typed, so its case does not matter.
bool isInvitationCode(std::string_view typed) {
  return std::ranges::equal(typed, kInvitationCode, [](char typedSign, char codeSign) {
    return std::toupper(static_cast<unsigned char>(typedSign)) == static_cast<unsigned char>(codeSign);
  });
}

// Every player may redeem the one code once.
Json::Value redeemInvitation(const Call& call) {
  require(!call.form.text("code").empty(), Code::NoInvitationCode);
  require(isInvitationCode(call.form.text("code")), Code::UnknownInvitation);
  require(call.player.invitationRedeemed == 0, Code::AlreadyTaken);
  call.player.invitationRedeemed = 1;
  earn(call.player.cash, kInvitationCash);
  return {};
}

Json::Value setTutorialStep(const Call& call) {
  Player& player = call.player;
  const int step = call.form.integer("process");
  if (step == kAfterTheDrill && player.tallies["tutorial_drill"]++ == 0) {
    for (int* store : {&player.coin, &player.food, &player.prestige}) earn(*store, kDrillGain);
  }
  player.tutorial = step;
  return {};
}

Json::Value setFunctionTips(const Call& call) {
  require(call.form.isShowable("switch", kMaxFunctionTips), Code::BadRequest);
  call.player.functionTips = call.form.text("switch");
  return {};
}

Json::Value takeOnlineAward(const Call& call) {
  claimOnlineAward(call.player, call.world.now);
  earn(call.player.cash, kOnlineAwardCash);
  return with(totalsJson(call.player), {{"count", call.player.daily.onlineAwards}, {"award", kOnlineAwardCash}});
}

Json::Value takeSalary(const Call& call) {
  Player& player = call.player;
  require(salaryIsDue(player), player.daily.salaryTaken ? Code::AlreadyTaken : Code::NotEarned);
  player.daily.salaryTaken = true;
  earn(player.gold, salary(player) + kGoldPerLoginDay * std::min(player.loginDays, kLastRewardedDay));
  stowAll(call.world, player, call.tables.treasuresOfType(tolvar::treasure_type::kTavernCard).at(0), vipLevel(player));
  return totalsJson(player);
}

Json::Value salaryInfo(const Call& call) {
  return jsonObject(
      {{"login_days", call.player.loginDays}, {"vip_level", vipLevel(call.player)}, {"salary", salary(call.player)}});
}

Json::Value totals(const Call& call) { return totalsJson(call.player); }

}  // namespace

GameActions playerActions() {
  return {
      {"get_player_info", playerInfo},
      {"clock_check", clockCheck},
      {"nickname_photo", makeCharacter},
      {"set_tutorial_process", setTutorialStep},
      {"set_func_swicth", setFunctionTips},
      {"get_online_award", takeOnlineAward},
      {"gain_daily_reward", takeSalary},
      {"get_daily_reward_info", salaryInfo},
      {"get_money", totals},
      {"get_player_resource", totals},
      {"get_player_backpack", [](const Call& call) { return bagJson(call.player); }},
      {"get_player_status",
       [](const Call& call) {
         return jsonObject({{"status", statusesJson(call.player)}});
       }},
      {"get_now_time",
       [](const Call& call) {
         return jsonObject({{"time", call.world.now}});
       }},
      {"invit_code_allowed",
       [](const Call& call) {
         return jsonObject({{"status", int{isInvitationCode(call.form.text("code"))}}});
       }},
      {"invit_code_consume", redeemInvitation},
      {"", [](const Call&) { return jsonObject(); }},
  };
}

}  // namespace sandbox
