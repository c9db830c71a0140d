/*
 * Turns the client's report of a fight into an Outcome and makes sure that a fight is settled
 * once. Reports come as survivors or as fallen, and both end as losses per cell. The player's
 * Fight holds the shared state: the formations to subtract from, the stored settlement reply and
 * the confirmation that a victory needs.
 */
#include "sandbox/actions/settlement.h"

#include "sandbox/rules/profile.h"

namespace sandbox {
namespace {

// Works on its own copy of the counts and turns it into losses: 100 soldiers with 30 left give 70,
// and a negative count is taken as 0 left.
Outcome::Counts missingFrom(const Formation& formation, Outcome::Counts survivors) {
  for (std::size_t index = 0; index < survivors.size(); ++index) {
    survivors[index] = formation[index].count - std::max(0, survivors[index]);
  }
  return survivors;
}

Outcome outcomeOf(const Form& form, const Outcome::Counts& ownLosses, const Outcome::Counts& enemyLosses) {
  return {form.integer("result", 0, 1) == 1, form.integer("player_general_hp"), ownLosses, enemyLosses};
}

}  // namespace

Json::Value settleOnce(const Call& call, bool meansOpenFight, const std::function<Json::Value()>& settle) {
  require(meansOpenFight, Code::NoOpenFight);
  std::string& settlement = call.player.fight.settlement;
  // The reply is stored only after settle returns, so a settle that throws leaves the fight
  // unsettled.
  if (settlement.empty()) settlement = toText(settle());
  return parseJson(settlement);
}

Outcome outcomeFromSurvivors(const Call& call) {
  const Fight& fight = call.player.fight;
  return outcomeOf(call.form, missingFrom(fight.own, call.form.cells("player_battlearray")),
                   missingFrom(fight.enemy, call.form.cells("other_battlearray")));
}

Outcome outcomeFromFallen(const Call& call) {
  return outcomeOf(call.form, call.form.cells("player_battlearray_dead"), call.form.cells("other_battlearray_dead"));
}

Json::Value confirmVictory(const Call& call) {
  const Fight& fight = call.player.fight;
  require(!fight.confirmation.empty(), Code::NoOpenFight);
  return with(merged(merged(parseJson(fight.confirmation), lotteryJson(fight)), totalsJson(call.player)),
              {{"state", 0}});
}

}  // namespace sandbox
