// The ranked arena and its weekly award.

#include "net/exchange.h"
#include "net/parsers/hero_parser.h"

namespace tolvar {

using engine::Array;
using engine::Dictionary;
using engine::makeRetained;
using engine::Retained;

namespace {

/// What the server charges for ending the cool-down; its reply does not say.
constexpr int kCoolDownPrice = 6;

// Turns the opponents of one side into dictionaries, keeping the server's order. The result can be
// shorter than the input, so an index in it need not match one in the reply.
Retained<Array> describeOpponents(const std::vector<Json>& opponents) {
  auto entries = makeRetained<Array>();
  for (const Json opponent : opponents) {
    // A row with rank 0 or player id 0 is dropped. The id is tested as a 64-bit number, before
    // id() is applied to it.
    if (opponent.int32("rank") == 0 || opponent.int64("player_id") == 0) continue;
    const auto entry = describe(opponent, {"rank", "general_type", "general_level"}, {"player_nickname"});
    // Both ids are read with id() instead of through describe's lists; doRankBattleStartImpl
    // passes its ids through uuid() when it sends them.
    put(*entry, "player_id", opponent.id("player_id"));
    put(*entry, "general_id", opponent.id("general_id"));
    entries->add(entry);
  }
  return entries;
}

// The hero type has different names in the two sources, so the caller says which one to read.
// Either way it ends up under "general_type", and readers can treat the rows alike.
Retained<Dictionary> describeWeekRow(Json row, const char* heroTypeKey) {
  auto entry = describe(row, {"rank", "level"}, {"nickname"});
  put(*entry, "general_type", row.int32(heroTypeKey));
  return entry;
}

// Gives a hero at full health, whatever health the reply states.
Retained<MutableHeroState> restedHero(Json json) {
  auto hero = parsed<MutableHeroState>(json);
  // Must come after the parsing, which supplies the maximum that is copied here.
  hero->setHp(hero->getHpMax());
  return hero;
}

}  // namespace

// Both arrays are opponents, the left side before the right; the callback has only their position
// to tell them apart.
struct GetRankBattleParams : RequestParams<GetRankBattleParams, In<int>, Out<Dictionary*, Array*, Array*, HeroState*>> {
};

int GameState::doGetRankBattle(int playerId, Target target, GetRankBattleParams::Callback callback) {
  return start(doGetRankBattleImpl, playerId, target, callback);
}

void GameState::doGetRankBattleImpl(GetRankBattleParams* params) {
  const auto& [playerId] = params->args;
  Exchange exchange(params, gameAction("get_rank_battle").forPlayer(playerId).traced(__func__));
  exchange.post();
  const Json reply = exchange.accepted();
  // After a refusal the standing is an empty dictionary, not null. Its keys are then missing, so a
  // reader has to look at the result code first.
  const auto standing = reply ? describe(reply, {"rank", "cd_remain", "highest_rank", "lowest_rank", "current_win",
                                                 "highest_win", "battle_count_remain", "add_count_today"})
                              : makeRetained<Dictionary>();
  exchange.finish(standing, describeOpponents(reply.items("left")), describeOpponents(reply.items("right")),
                  parsed<MutableHeroState>(reply["my_general"]));
}

struct RankBattleChangeGeneralParams : RequestParams<RankBattleChangeGeneralParams, In<int, int>, Out<>> {};

int GameState::doRankBattleChangeGeneral(int playerId, int heroId, Target target, CodeCallback callback) {
  return start(doRankBattleChangeGeneralImpl, playerId, heroId, target, callback);
}

void GameState::doRankBattleChangeGeneralImpl(RankBattleChangeGeneralParams* params) {
  const auto& [playerId, heroId] = params->args;
  postAndReport(params, gameAction("rank_battle_change_general").forPlayer(playerId), {{"general_id", uuid(heroId)}});
}

struct RankBattleClearCdTimeParams : RequestParams<RankBattleClearCdTimeParams, In<int>, Out<>> {};

int GameState::doRankBattleClearCdTime(int playerId, Target target, CodeCallback callback) {
  return start(doRankBattleClearCdTimeImpl, playerId, target, callback);
}

void GameState::doRankBattleClearCdTimeImpl(RankBattleClearCdTimeParams* params) {
  const auto& [playerId] = params->args;
  Exchange exchange(params, gameAction("rank_battle_clear_cd_time").forPlayer(playerId));
  // The price is taken off locally, and only once the server has accepted. A player with 20 cash
  // is left with 14; a refusal costs nothing.
  if (exchange.post()) exchange.player().setCash(minus(exchange.player().getCash(), kCoolDownPrice));
  exchange.finish();
}

struct RankBattleAddBattleCountParams : RequestParams<RankBattleAddBattleCountParams, In<int>, Out<>> {};

int GameState::doRankBattleAddBattleCount(int playerId, Target target, CodeCallback callback) {
  return start(doRankBattleAddBattleCountImpl, playerId, target, callback);
}

void GameState::doRankBattleAddBattleCountImpl(RankBattleAddBattleCountParams* params) {
  const auto& [playerId] = params->args;
  postAndReport(params, gameAction("rank_battle_add_battle_count").forPlayer(playerId).traced(__func__));
}

// The strings and numbers after the code are, in order: the fight token, the player's hero, the
// opponent's hero, and the two combo rates from "g_combo_rate" and "s_combo_rate".
struct RankBattleStartParams : RequestParams<RankBattleStartParams, In<int, int, int, int>,
                                             Out<const std::string&, HeroState*, HeroState*, int, int>> {};

int GameState::doRankBattleStart(int playerId, int otherId, int otherHeroId, int fromLeft, Target target,
                                 RankBattleStartParams::Callback callback) {
  return start(doRankBattleStartImpl, playerId, otherId, otherHeroId, fromLeft, target, callback);
}

void GameState::doRankBattleStartImpl(RankBattleStartParams* params) {
  const auto& [playerId, otherId, otherHeroId, fromLeft] = params->args;
  Exchange exchange(params, gameAction("rank_battle_start").forPlayer(playerId));
  if (!exchange.post({{"other_id", uuid(otherId)}, {"other_general_id", uuid(otherHeroId)}, {"left", fromLeft}})) {
    // A refused start still has to fill all the callback's places. Both heroes are null here, so a
    // receiver must check the code before it touches them.
    return exchange.finish("", nullptr, nullptr, 0, 0);
  }
  const Json reply = exchange.reply();
  // Both heroes pass through restedHero, so neither side enters the fight with wounds carried in
  // the reply.
  exchange.finish(reply.text("fight_token"), restedHero(reply["player_general"]), restedHero(reply["other_general"]),
                  reply.int32("g_combo_rate"), reply.int32("s_combo_rate"));
}

struct RankBattleFinishedParams : RequestParams<RankBattleFinishedParams, In<std::string, int>, Out<>> {};

int GameState::doRankBattleFinished(Str fightToken, int win, Target target, CodeCallback callback) {
  return start(doRankBattleFinishedImpl, fightToken, win, target, callback);
}

// Carries no player; the fight is named by the token alone, which doRankBattleStart hands to its
// callback.
void GameState::doRankBattleFinishedImpl(RankBattleFinishedParams* params) {
  const auto& [fightToken, win] = params->args;
  postAndReport(params, gameAction("rank_battle_finished").withoutPlayer(),
                {{"fight_token", fightToken}, {"win", win}});
}

struct GetWeekRankBattleInfoParams : RequestParams<GetWeekRankBattleInfoParams, In<int>, Out<Dictionary*, Array*>> {};

int GameState::doGetWeekRankBattleInfo(int playerId, Target target, GetWeekRankBattleInfoParams::Callback callback) {
  return start(doGetWeekRankBattleInfoImpl, playerId, target, callback);
}

void GameState::doGetWeekRankBattleInfoImpl(GetWeekRankBattleInfoParams* params) {
  const auto& [playerId] = params->args;
  Exchange exchange(params, gameAction("get_week_rank_battle_info").forPlayer(playerId));
  // Unlike doGetRankBattleImpl, which makes empty containers, this hands over null for both after
  // a refusal.
  if (!exchange.post()) return exchange.finish(nullptr, nullptr);
  const Json reply = exchange.reply();
  const auto week = describe(reply, {"last_rank", "rank", "day", "hour", "minute", "second"});
  // Read as a flag and added separately, since describe is given only the numeric members here.
  put(*week, "is_get_reward", reply.flag("is_get_reward"));
  const auto ranking = makeRetained<Array>();
  // In these rows the hero type is stored under "photo".
  for (const Json row : reply.items("top_five_list")) ranking->add(describeWeekRow(row, "photo"));
  // The player's own row is read from the top level of the reply and added last. After five listed
  // rows it is at index 5, so readers should take the last entry, not a fixed one. A player who is
  // also in the list appears twice.
  ranking->add(describeWeekRow(reply, "type"));
  exchange.finish(week, ranking);
}

struct GetWeekRankBattleAwardParams : RequestParams<GetWeekRankBattleAwardParams, In<int>, Out<>> {};

int GameState::doGetWeekRankBattleAward(int playerId, Target target, CodeCallback callback) {
  return start(doGetWeekRankBattleAwardImpl, playerId, target, callback);
}

void GameState::doGetWeekRankBattleAwardImpl(GetWeekRankBattleAwardParams* params) {
  const auto& [playerId] = params->args;
  // The empty braces are the form fields. They have to be written out so that kSpirit and kCash
  // can follow as the next argument.
  postAndReport(params, gameAction("get_week_rank_battle_award").forPlayer(playerId), {}, {kSpirit, kCash});
}

}  // namespace tolvar
