/*
 * Reads the replies that open and settle a fight and builds the form fields that report its end.
 * OpenedFight gathers both sides, while growth and lottery return runs of values that settle can
 * pass on to a settlement's initWithParams. Those runs carry no names, so their order is part of
 * the contract.
 */
#include "net/parsers/fight_parsers.h"

#include "net/parsers/collections.h"

namespace tolvar {
namespace {

engine::Retained<engine::Array> parseBattleArray(Json json) {
  auto phalanxes = engine::makeRetained<engine::Array>();
  std::size_t cell = 0;
  // Codes and counts are matched by position: codes 11, 0, 23 with counts 50, 0, 8 give phalanxes
  // (11, 50), (0, 0) and (23, 8). Empty cells keep a phalanx, so an index in the result is still a
  // cell.
  for (const int code : json.ints("type")) phalanxes->add(makePhalanx(code, json["arraydata"].at(cell++).int32()));
  return phalanxes;
}

}  // namespace

OpenedFight::OpenedFight(Json reply, engine::Dictionary* statuses, Opponent opponent) {
  const bool npc = opponent == Opponent::Npc;
  player = parsed<MutablePlayerState>(reply["player"]);
  // The opponent's kind also decides how the bonuses are keyed: by "status_id" read as a uuid
  // against an NPC, as a plain number otherwise.
  parsePlayerGlobalStateDictionary(statuses, reply["player_status"], "status_id", /*keyIsUuid=*/npc);
  hero = parsed<MutableHeroState>(reply["player_general"]);
  phalanxes = parseBattleArray(reply["player_battlearray"]);
  otherHero = parsed<MutableHeroState>(reply[npc ? "npc_general" : "other_general"]);
  otherPhalanxes = parseBattleArray(reply[npc ? "npc_battlearray" : "other_battlearray"]);
}

FormFields survivorFields(FormField fight, int outcome, const std::string& alive, const std::string& otherAlive,
                          int heroHp, int otherHeroHp) {
  return {std::move(fight),
          {"result", outcome},
          {"player_battlearray", alive},
          {"other_battlearray", otherAlive},
          {"player_general_hp", heroHp},
          {"other_general_hp", otherHeroHp}};
}

// Reports the dead of both sides where survivorFields reports the living, and adds the hero's uuid
// and the opponent's soldier codes.
FormFields casualtyFields(FormField fight, int outcome, int heroId, const std::string& dead, int heroHp,
                          const std::string& otherDead, const std::string& otherCodes) {
  return {std::move(fight),
          {"result", outcome},
          {"player_general_id", uuid(heroId)},
          {"player_battlearray_dead", dead},
          {"player_general_hp", heroHp},
          {"other_battlearray_dead", otherDead},
          {"other_battlearray_type", otherCodes}};
}

std::array<int, 7> growth(Json reply) {
  // The values are all ints, so swapping two names would compile and put them in the wrong
  // parameters.
  return numbers(reply, "player_salary", "max_master_building_level", "general_level", "general_force",
                 "general_intelligence", "general_phy", "general_takeslead");
}

std::tuple<std::vector<int>, int, int> lottery(Json reply) {
  return {reply.ints("award_list"), reply.int32("final_award"), reply.int32("lottery_need_money")};
}

}  // namespace tolvar
