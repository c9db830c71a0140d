/*
 * Checks a request to the game server and hands it to its action. A login is signed without a
 * session and opens one; any other request has to name a player and be signed with that player's
 * current session. The player's day is then brought up to date and an open prize paid where the
 * action calls for it, before the handler from the merged table of families runs.
 */
#include "sandbox/actions/game_actions.h"

#include <string_view>

#include "sandbox/rules/accounts.h"
#include "sandbox/rules/fights.h"
#include "sandbox/rules/online_award.h"
#include "sandbox/rules/wealth.h"
#include "sandbox/state/secrets.h"

namespace sandbox {
namespace {

// What the game may send while a victory panel is open. No confirmation follows a tutorial victory or a game that
// was closed on the panel, so any other request pays the prize.
constexpr std::array<std::string_view, 11> kLeavesPrizeOpen{
    "fight_finished",  "battle_finished",   "refresh_fight_lottery", "get_player_money_pack_info",
    "get_money",       "clock_check",       "get_announcement",      "get_group_msgs",
    "get_horn_remain", "buildings_harvest", "set_func_swicth"};

// Built once, on the first call. merge() does not overwrite, so if two families used the same
// name, the one listed first would keep it.
const GameActions& allActions() {
  static const GameActions actions = [] {
    GameActions all;
    for (auto family :
         {playerActions, buildingActions, recruitActions, soldierActions, defenceActions, heroActions, shopActions,
          achievementActions, neighbourActions, rankingActions, chatActions, mailActions, fightActions, campaignActions,
          challengeActions, bagActions, equipmentActions, arenaActions, stateActions}) {
      all.merge(family());
    }
    return all;
  }();
  return actions;
}

Json::Value openSession(World& world, const Form& form) {
  Player& player = playerOfAccount(world, accountOfToken(world, form.text("token")));
  // Replaces the former session number, so requests signed with the old one stop passing.
  player.session = randomSession();
  // Has to come before the reply, which reports the login days and whether the salary is due.
  startDay(player, world.now);
  startAwardWait(player, world.now);
  payPrize(world, player);
  return jsonObject({{"token", player.session},
                     {"user_id", player.id},
                     {"account_id", player.account},
                     {"new_login", int{player.nickname.empty()}},
                     {"daily_reward", int{salaryIsDue(player)}},
                     {"login_days", player.loginDays},
                     {"salary", salary(player)},
                     {"tutorial_process", player.tutorial},
                     {"func_switch", player.functionTips}});
}

}  // namespace

std::vector<std::string> gameActionNames() {
  std::vector<std::string> names;
  for (const auto& [name, action] : allActions()) names.push_back(name);
  return names;
}

Json::Value runGameAction(World& world, const std::string& action, const Form& form, const std::string& signingKey) {
  if (action == "login_t") {
    require(form.isSigned(action, "", signingKey), Code::BadRequest);
    return openSession(world, form);
  }

  Player* player = world.findPlayer(form.id("user_id"));
  // The order matters: the null check guards the reads after it, and session 0 means that no login
  // has opened one yet. All three failures give the same code.
  require(player && player->session != 0 && form.isSigned(action, std::to_string(player->session), signingKey),
          Code::BadSession);
  const auto handler = allActions().find(action);
  require(handler != allActions().end(), Code::UnknownAction);
  // Elsewhere a "player_id" may only repeat the caller's own id. This action may name someone else
  // because listHeroes checks for friendship itself.
  const bool mayNameAnother = action == "get_player_general";
  require(mayNameAnother || !form.has("player_id") || form.id("player_id") == player->id, Code::NotFound);

  startDay(*player, world.now);
  // Paid before the handler runs, so the handler already works with stores that include the prize.
  if (!contains(kLeavesPrizeOpen, action)) payPrize(world, *player);
  return handler->second({world, world.tables, form, *player});
}

}  // namespace sandbox
