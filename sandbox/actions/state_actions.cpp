// The states of the conquest: a state's record, scouting it, and what its holder manages.
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/states.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

// The order matters: the index is the garrison kind, used for holding->soldiers and garrisonPrice
// as well.
constexpr const char* kKindKeys[] = {"infantry", "archer", "cavalry"};
constexpr int kMostRecruits = 10000;

int stateOf(const Call& call) { return call.form.integer("state_id", 1, kStateCount); }

// Shows which kind stands in each cell but not how many. A cell without soldiers gives 0, even if
// it has a code.
Json::Value codesJson(const Formation& formation) {
  Json::Value cells = jsonArray();
  for (const Cell& cell : formation) cells.append(jsonObject({{"type", cell.count > 0 ? cell.code : 0}}));
  return cells;
}

Json::Value describeState(const Call& call) {
  const int state = stateOf(call);
  // Null when no player rules the state; the name is then empty and the owner's id 0.
  Player* ruler = rulerOf(call.world, state);
  const Opponent defence = stateDefence(call.world, state);
  const HeroStats stats(call.tables, defence.hero);
  Json::Value reply = jsonObject({{"general_type", defence.hero.type},
                                  {"general_level", defence.hero.level},
                                  {"general_quality", defence.hero.quality},
                                  {"force", stats.total(kStr)},
                                  {"intelligence", stats.total(kInt)},
                                  {"phy", stats.total(kVit)},
                                  {"mp", stats.total(kSkillPoints)},
                                  {"detect_coin", detectPrice(state)},
                                  {"nick_name", ruler ? ruler->nickname : ""},
                                  {"owner_player_id", ruler ? ruler->id : 0},
                                  {"soldier_num", soldiersIn(defence.hero.formation)}});
  // A holder's soldiers whose kind has no cell wait in reserve, and count too.
  const Holding* holding = ruler ? holdingOf(*ruler, state) : nullptr;
  // Replaces the number counted from the formation above.
  if (holding) reply["soldier_num"] = holding->soldiers[0] + holding->soldiers[1] + holding->soldiers[2];
  Json::Value cells = jsonArray();
  // Builds two keys per kind, such as "archer" and "archer_price". Without a holding the count is
  // 0, but the price is still given.
  for (std::size_t kind = 0; kind < std::size(kKindKeys); ++kind) {
    const std::string key = kKindKeys[kind];
    reply[key] = holding ? holding->soldiers[kind] : 0;
    reply[key + "_price"] = garrisonPrice(static_cast<int>(kind));
  }
  // The holder sees the formation as saved, soldiers or not; others see only where soldiers stand.
  if (holding && ruler == &call.player) {
    // Takes the saved codes straight from the holding, so a cell stays visible to its holder after
    // its soldiers are gone.
    for (const int code : holding->codes) cells.append(jsonObject({{"type", code}}));
  } else {
    cells = codesJson(defence.hero.formation);
  }
  reply["battle_array"] = cells;
  return reply;
}

Json::Value scoutState(const Call& call) {
  const int state = stateOf(call);
  // A state that takes no fight has nothing to scout, so nothing is paid for it.
  if (isClosed(call.world, state)) {
    throw Refusal(Code::StateNotOpen, jsonObject({{"open_time_remain", restLeft(call.world, state)}}));
  }
  // Paid before the garrison is read, and the reply's coin is the amount left after the payment.
  spendCoin(call.player, detectPrice(state));
  const Formation garrison = stateDefence(call.world, state).hero.formation;
  return jsonObject(
      {{"soldier_num", soldiersIn(garrison)}, {"battle_array", codesJson(garrison)}, {"coin", call.player.coin}});
}

Json::Value appointProtector(const Call& call) {
  Holding& holding = ownHolding(call.player, stateOf(call));
  // Looked up before any duty changes, so a refused hero leaves the present protector in place.
  Hero& hero = freeHero(call.player, call.form.id("general_id"));
  // Frees the former protector, if there is one. This comes before the new duty is set, so that
  // the new duty is the one that stays should both ids be the same.
  for (Hero& each : call.player.heroes) {
    if (each.id == holding.protector) each.duty = rules::kHeroFree;
  }
  hero.duty = rules::kHeroHoldingState;
  holding.protector = hero.id;
  return {};
}

Json::Value recruitGarrison(const Call& call) {
  Holding& holding = ownHolding(call.player, stateOf(call));
  const int kind = garrisonKind(call.form.integer("soldier_type"));
  // A code that is no garrison soldier gives a negative kind. It must be refused before the cast
  // below, which would turn it into a huge index.
  require(kind >= 0, Code::BadRequest);
  const int count = call.form.integer("soldier_num", 1, kMostRecruits);
  // The count is widened to 64 bits before it is multiplied, so a large order cannot overflow an
  // int.
  spendCoin(call.player, std::int64_t{count} * garrisonPrice(kind));
  // Recruits join the holding's own count for their kind, not the player's reserve in
  // player.soldiers.
  holding.soldiers[static_cast<std::size_t>(kind)] += count;
  return jsonObject({{"coin", call.player.coin}});
}

Json::Value arrangeGarrison(const Call& call) {
  Holding& holding = ownHolding(call.player, stateOf(call));
  const auto codes = call.form.cells("battle_array");
  for (std::size_t cell = 0; cell < codes.size(); ++cell) {
    // Code 0 marks an empty cell and is accepted anywhere. Other codes must be garrison soldiers
    // and may not stand in the hero's cell.
    require(codes[cell] == 0 || (garrisonKind(codes[cell]) >= 0 && cell != rules::kHeroCell), Code::BadRequest);
  }
  // Stored only after every cell has passed, so a refused request keeps the old arrangement. Codes
  // alone are saved; the numbers of soldiers stay in holding.soldiers.
  holding.codes = codes;
  return {};
}

}  // namespace

GameActions stateActions() {
  return {
      {"get_state_info", describeState},
      {"state_detect", scoutState},
      {"set_state_general", appointProtector},
      {"state_recruit_soldier", recruitGarrison},
      {"state_change_battle_array", arrangeGarrison},
  };
}

}  // namespace sandbox
