// Heroes and their formations.

#include "net/exchange.h"
#include "net/parsers/hero_parser.h"

namespace tolvar {

using engine::Dictionary;
using engine::makeRetained;
using engine::Retained;

namespace {

// Loads heroes and formations and applies the changes that training and promotion bring. The
// player's own heroes live in the cache, where later requests look them up by id and skip the
// update if the hero is absent. Heroes of a friend, or one fetched singly, are parsed into fresh
// objects that stay out of the cache. Some replies carry final values that overwrite the cached
// ones, while spending spirit sends only a cost, so the new figures are worked out here.
void readHeroList(Dictionary* heroes, Json reply) {
  parseHeroStateDictionaryByUuidList(heroes, reply["player_general"]["general_set"], reply["player_general"]);
}

// Adds one point to the attribute that type names, so a Str of 40 becomes 41. Phalanx raises the
// maximum number of phalanxes, not the number in use, and a type without a case changes nothing.
void raiseAttribute(HeroState& hero, SpiritType type) {
  switch (type) {
    case SpiritType::Str:
      return hero.setStr(plus(hero.getStr(), 1));
    case SpiritType::Int:
      return hero.setInt(plus(hero.getInt(), 1));
    case SpiritType::Vit:
      return hero.setVit(plus(hero.getVit(), 1));
    case SpiritType::Lead:
      return hero.setLead(plus(hero.getLead(), 1));
    case SpiritType::Sp:
      return hero.setSp(plus(hero.getSp(), 1));
    case SpiritType::Phalanx:
      return hero.setPhalanxCountMax(plus(hero.getPhalanxCountMax(), 1));
    default:
      return;
  }
}

}  // namespace

struct LoadInfoPlayerHeroListParams : RequestParams<LoadInfoPlayerHeroListParams, In<>, Out<Dictionary*>> {};

int GameState::doLoadInfoPlayerHeroList(Target target, LoadInfoPlayerHeroListParams::Callback callback) {
  return start(doLoadInfoPlayerHeroListImpl, target, callback);
}

void GameState::doLoadInfoPlayerHeroListImpl(LoadInfoPlayerHeroListParams* params) {
  Exchange exchange(params, gameAction("get_player_general").traced(__func__, kDashedTrace));
  exchange.post();
  readHeroList(exchange.cache().heroes, exchange.accepted());
  exchange.finish(exchange.handed(exchange.cache().heroes));
}

struct GetFriendHeroListParams : RequestParams<GetFriendHeroListParams, In<int>, Out<Dictionary*>> {};

int GameState::doGetFriendHeroList(int playerId, Target target, GetFriendHeroListParams::Callback callback) {
  return start(doGetFriendHeroListImpl, playerId, target, callback);
}

void GameState::doGetFriendHeroListImpl(GetFriendHeroListParams* params) {
  // The arguments are unpacked before the exchange is built, because forPlayer needs the id while
  // the action is put together.
  const auto& [playerId] = params->args;
  Exchange exchange(params, gameAction("get_player_general").forPlayer(playerId));
  // Stays empty unless the post succeeds, so the callback can tell a failure, null, from a player
  // without heroes, an empty dictionary. The local Retained holds the dictionary until finish has
  // returned.
  Retained<Dictionary> heroes;
  if (exchange.post()) {
    heroes = makeRetained<Dictionary>();
    readHeroList(heroes, exchange.reply());
  }
  exchange.finish(heroes);
}

struct GetGeneralParams : RequestParams<GetGeneralParams, In<int>, Out<HeroState*>> {};

int GameState::doGetGeneral(int heroId, Target target, GetGeneralParams::Callback callback) {
  return start(doGetGeneralImpl, heroId, target, callback);
}

void GameState::doGetGeneralImpl(GetGeneralParams* params) {
  Exchange exchange(params, gameAction("get_general").withoutPlayer());
  const auto& [heroId] = params->args;
  Retained<MutableHeroState> hero;
  // The hero is parsed into a new object and not merged into cache.heroes, so a cached hero with
  // the same id keeps its old values.
  if (exchange.post({{"general_id", uuid(heroId)}})) hero = parsed<MutableHeroState>(exchange.reply()["general"]);
  exchange.finish(hero);
}

struct LoadInfoPlayerPhalanxParams : RequestParams<LoadInfoPlayerPhalanxParams, In<>, Out<PhalanxMap*>> {};

int GameState::doLoadInfoPlayerPhalanx(Target target, LoadInfoPlayerPhalanxParams::Callback callback) {
  return start(doLoadInfoPlayerPhalanxImpl, target, callback);
}

void GameState::doLoadInfoPlayerPhalanxImpl(LoadInfoPlayerPhalanxParams* params) {
  Exchange exchange(params, gameAction("get_player_battlearray").traced(__func__));
  PhalanxMap& formations = exchange.cache().formations;
  if (exchange.post()) {
    // The old formations are dropped only after success, so a failed request leaves them usable.
    // Clearing first also removes heroes that the new set no longer lists.
    formations.clear();
    for (const auto& [hero, formation] : exchange.reply()["player_battlearray"].set("battlearray_set")) {
      formations[hero.id()] = parseFormation(formation);
    }
  }
  exchange.finish(exchange.handed(formations));
}

struct GetPlayerPhalanxArrayByHeroParams : RequestParams<GetPlayerPhalanxArrayByHeroParams, In<int>, Out<>> {};

int GameState::doGetPlayerPhalanxArrayByHero(int heroId, Target target, CodeCallback callback) {
  return start(doGetPlayerPhalanxArrayByHeroImpl, heroId, target, callback);
}

void GameState::doGetPlayerPhalanxArrayByHeroImpl(GetPlayerPhalanxArrayByHeroParams* params) {
  Exchange exchange(params, gameAction("get_player_battlearray_by_general"));
  const auto& [heroId] = params->args;
  if (exchange.post({{"general_id", uuid(heroId)}})) {
    // Here the reply itself is the formation, while doLoadInfoPlayerPhalanxImpl finds one per hero
    // inside battlearray_set. Each pair of code and count becomes a phalanx object of its own.
    for (const auto& [code, count] : parseFormation(exchange.reply())) {
      exchange.cache().heroFormation->add(makePhalanx(code, count));
    }
  }
  exchange.finish();
}

struct AddPhalanxParams : RequestParams<AddPhalanxParams, In<int, std::vector<int>, std::vector<int>>, Out<>> {};

int GameState::doAddPhalanx(int heroId, Ints soldierCodes, Ints soldierCounts, Target target, CodeCallback callback) {
  return start(doAddPhalanxImpl, heroId, soldierCodes, soldierCounts, target, callback);
}

// Codes and counts are sent as two separate lists, so only the position ties them together: codes
// 1, 2 with counts 50, 30 mean 50 of code 1 and 30 of code 2. Both must have the same length and
// order. The cached formations are not changed here; only the soldier count is stored.
void GameState::doAddPhalanxImpl(AddPhalanxParams* params) {
  const auto& [heroId, soldierCodes, soldierCounts] = params->args;
  postAndReport(params, gameAction("add_battlearray").traced(__func__),
                {{"id", uuid(heroId)}, {"type", joinNumbers(soldierCodes)}, {"array", joinNumbers(soldierCounts)}},
                {kSoldierCount});
}

struct AddSpiritParams : RequestParams<AddSpiritParams, In<int, SpiritType>, Out<int>> {};

int GameState::doAddSpirit(int heroId, SpiritType type, Target target, AddSpiritParams::Callback callback) {
  return start(doAddSpiritImpl, heroId, type, target, callback);
}

void GameState::doAddSpiritImpl(AddSpiritParams* params) {
  Exchange exchange(params, gameAction("soul_add_attribute").withoutPlayer());
  const auto& [heroId, type] = params->args;
  // The enumerator's number is what the server receives, so renumbering SpiritType would change
  // the meaning of the request.
  if (exchange.post({{"general_id", uuid(heroId)}, {"type", static_cast<int>(type)}})) {
    // The reply names the cost and not the balance, so 100 spirit with a soul_cost of 30 leaves
    // 70. This happens even if the hero is not cached, because the spirit belongs to the player.
    exchange.player().setSpirit(minus(exchange.player().getSpirit(), exchange.reply().int32("soul_cost")));
    if (HeroState* hero = exchange.cache().hero(heroId)) raiseAttribute(*hero, type);
  }
  // The type is echoed after a failure too, so it tells the callback which attribute was asked
  // for, not that it was raised.
  exchange.finish(static_cast<int>(type));
}

struct AttrSoulAddCountParams : RequestParams<AttrSoulAddCountParams, In<int>, Out<int, int, int, int, int>> {};

int GameState::doAttrSoulAddCount(int heroId, Target target, AttrSoulAddCountParams::Callback callback) {
  return start(doAttrSoulAddCountImpl, heroId, target, callback);
}

void GameState::doAttrSoulAddCountImpl(AttrSoulAddCountParams* params) {
  Exchange exchange(params, gameAction("attr_soul_add_count").withoutPlayer());
  const auto& [heroId] = params->args;
  exchange.post({{"general_id", uuid(heroId)}});
  const Json reply = exchange.accepted();
  // The callback takes five ints, which only their order tells apart: force, int, phy, takeslead,
  // mp.
  exchange.finish(reply.int32("force_added"), reply.int32("int_added"), reply.int32("phy_added"),
                  reply.int32("takeslead_added"), reply.int32("mp_added"));
}

struct LearnSkillParams : RequestParams<LearnSkillParams, In<int, int, std::string>, Out<>> {};

int GameState::doLearnSkill(int playerId, int heroId, Str skillBooks, Target target, CodeCallback callback) {
  return start(doLearnSkillImpl, playerId, heroId, skillBooks, target, callback);
}

void GameState::doLearnSkillImpl(LearnSkillParams* params) {
  const auto& [playerId, heroId, skillBooks] = params->args;
  postAndReport(params, gameAction("learn_skill"), {{"general_id", uuid(heroId)}, {"skill_book_data", skillBooks}});
}

struct GeneralPromoteParams : RequestParams<GeneralPromoteParams, In<int, int, int>, Out<bool>> {};

int GameState::doGeneralPromote(int playerId, int heroId, int count, Target target,
                                GeneralPromoteParams::Callback callback) {
  return start(doGeneralPromoteImpl, playerId, heroId, count, target, callback);
}

// Overwrites the cached hero with the values from the reply, so applying the same reply again does
// no harm. The server's names differ from the setters: force is Str, phy is Vit and takeslead is
// Lead.
void GameState::doGeneralPromoteImpl(GeneralPromoteParams* params) {
  const auto& [playerId, heroId, count] = params->args;
  Exchange exchange(params, gameAction("general_promote").forPlayer(playerId));
  if (exchange.post({{"general_id", uuid(heroId)}, {"num", count}})) {
    const Json reply = exchange.reply();
    exchange.store({kFreeBagPlaces, kPureSpirit});
    if (HeroState* hero = exchange.cache().hero(heroId)) {
      hero->setQuality(reply.int32("quality"));
      hero->setPureSpiritCount(reply.int32("general_promote_num"));
      hero->setStr(reply.int32("general_force"));
      hero->setInt(reply.int32("general_intelligence"));
      hero->setVit(reply.int32("general_phy"));
      hero->setLead(reply.int32("general_takeslead"));
    }
  }
  // Read through accepted() because this line also runs after a failed post, outside the branch
  // where the local reply exists.
  exchange.finish(exchange.accepted()["is_advance"].isTrue());
}

struct GetBookGeneralsParams : RequestParams<GetBookGeneralsParams, In<>, Out<Dictionary*>> {};

int GameState::doGetBookGenerals(Target target, GetBookGeneralsParams::Callback callback) {
  return start(doGetBookGeneralsImpl, target, callback);
}

void GameState::doGetBookGeneralsImpl(GetBookGeneralsParams* params) {
  Exchange exchange(params, gameAction("get_book_generals").traced(__func__));
  exchange.post();
  for (const Json entry : exchange.accepted().items("list")) {
    // Each entry maps a general's type to its open value, so the callback looks up by type and not
    // by list position.
    put(*exchange.cache().bookGenerals, entry.int32("type"), entry.int32("open"));
  }
  exchange.finish(exchange.handed(exchange.cache().bookGenerals));
}

}  // namespace tolvar
