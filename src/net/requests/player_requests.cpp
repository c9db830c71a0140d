// The player's record, the clock and small facts of the session.

#include "net/exchange.h"
#include "net/parsers/building_parser.h"
#include "net/parsers/player_parsers.h"
#include "net/schedule.h"

namespace tolvar {

using engine::Dictionary;
using engine::makeRetained;

namespace {

// Keeps the last seven decimal digits of the server's time, so the result stays below 10,000,000
// and fits an int. A time of 1712345678 becomes 2345678. The value wraps round, so it is no use as
// an absolute time.
constexpr std::int64_t kNowTimeModulus = 10'000'000;

}  // namespace

struct GetInfoPlayerParams : RequestParams<GetInfoPlayerParams, In<>, Out<PlayerState*>> {};

int GameState::doLoadInfoPlayer(Target target, GetInfoPlayerParams::Callback callback) {
  return start(doLoadInfoPlayerImpl, target, callback);
}

void GameState::doLoadInfoPlayerImpl(GetInfoPlayerParams* params) {
  // Sent without a player because the cached player may not exist yet; this request is what
  // creates it.
  Exchange exchange(params, gameAction("get_player_info").withoutPlayer());
  // Stays null unless the post is accepted, even if the cache already holds a player from an
  // earlier load. A null therefore means that this load failed, not that no player is known.
  MutablePlayerState* player = nullptr;
  if (exchange.post()) {
    Schedule::shareSchedule()->setServerTime(exchange.reply().low32("time"));
    // Created once and refilled on later loads, so pointers to the cached player held elsewhere
    // keep pointing at the current record.
    if (!exchange.cache().player) exchange.cache().player = makeRetained<MutablePlayerState>();
    player = exchange.cache().player;
    player->setStateFromJson(exchange.reply()["player"]);
    // Must follow setStateFromJson(), since the truce time is read back from the freshly filled
    // record.
    Schedule::shareSchedule()->setTruceTime(player->getTruceTime());
  }
  // The cache goes on holding the player; the callback gets a pointer to that shared object.
  exchange.finish(player);
}

struct GetPlayerStatusParams : RequestParams<GetPlayerStatusParams, In<>, Out<Dictionary*>> {};

int GameState::doGetPlayerStatus(Target target, GetPlayerStatusParams::Callback callback) {
  return start(doGetPlayerStatusImpl, target, callback);
}

void GameState::doGetPlayerStatusImpl(GetPlayerStatusParams* params) {
  Exchange exchange(params, gameAction("get_player_status"));
  exchange.post();
  // Reads into the cached dictionary, the same one the fight requests hand to their callbacks, so
  // a change to its contents is seen there too.
  parsePlayerGlobalStateDictionary(exchange.cache().statuses, exchange.accepted()["status"], "status_id", false);
  exchange.finish(exchange.handed(exchange.cache().statuses));
}

struct ClockCheckParams : RequestParams<ClockCheckParams, In<>, Out<bool, int, bool>> {};

int GameState::doClockCheck(Target target, ClockCheckParams::Callback callback) {
  return start(doClockCheckImpl, target, callback);
}

// Brings several cached facts up to date from one reply: the clock, then any buildings that lost
// levels. The occupation flag, NPC state and new-mail flag are not cached here and reach only the
// callback.
void GameState::doClockCheckImpl(ClockCheckParams* params) {
  Exchange exchange(params, gameAction("clock_check"));
  exchange.post();
  const Json reply = exchange.accepted();
  // Tested first because the reply may lack a time, for instance after a refusal. Without the test
  // the clock would be set from a missing value.
  if (reply.has("time")) Schedule::shareSchedule()->setServerTime(reply.low32("time"));
  // Each entry is a pair: the building's id, then its new level. The level is set outright, not
  // subtracted, so a second element of 3 puts the building at level 3 whatever it had before.
  for (const Json lowered : reply.items("building_level_down")) {
    // An entry with no level is passed over, so a building is never changed on half a pair.
    if (!lowered.at(1)) continue;
    // A building that is not in the cache is skipped.
    if (auto* building = exchange.cache().building(lowered.at(0).id())) building->setLv(lowered.at(1).int32());
  }
  exchange.finish(reply.flag("is_occupied"), reply.int32("npc_state"), reply.flag("new_mails"));
}

struct GetNowTimeParams : RequestParams<GetNowTimeParams, In<>, Out<int>> {};

int GameState::doGetNowTime(Target target, GetNowTimeParams::Callback callback) {
  return start(doGetNowTimeImpl, target, callback);
}

void GameState::doGetNowTimeImpl(GetNowTimeParams* params) {
  Exchange exchange(params, gameAction("get_now_time").withoutPlayer());
  exchange.post();
  // The remainder is taken on the 64-bit value before the cast to int. Casting first could cut off
  // high bits and change the last digits.
  exchange.finish(static_cast<int>(exchange.accepted().int64("time") % kNowTimeModulus));
}

struct GetPalaceLevelParams : RequestParams<GetPalaceLevelParams, In<>, Out<>> {};

int GameState::doGetPalaceLevel(Target target, CodeCallback callback) {
  return start(doGetPalaceLevelImpl, target, callback);
}

// Out<> is empty, so the callback gets a result code and no level.
void GameState::doGetPalaceLevelImpl(GetPalaceLevelParams* params) {
  Exchange exchange(params, gameAction("").withoutPlayer().failing(Failures::NeverSucceeds));
  exchange.post();
  exchange.finish();
}

struct SetTutorialProcessParams : RequestParams<SetTutorialProcessParams, In<int, int>, Out<>> {};

int GameState::doSetTutorialProcess(int playerId, int process, Target target, CodeCallback callback) {
  return start(doSetTutorialProcessImpl, playerId, process, target, callback);
}

// Nothing is read from the reply, so postAndReport() does the whole exchange. The player is named
// by the caller's id through forPlayer(), unlike in doSetNicknamePhotoImpl, which leaves the
// action as gameAction() builds it.
void GameState::doSetTutorialProcessImpl(SetTutorialProcessParams* params) {
  const auto& [playerId, process] = params->args;
  postAndReport(params, gameAction("set_tutorial_process").forPlayer(playerId), {{"process", process}});
}

struct SetFuncSwicthParams : RequestParams<SetFuncSwicthParams, In<int, std::string>, Out<>> {};

int GameState::doSetFuncSwicth(int playerId, Str switchText, Target target, CodeCallback callback) {
  return start(doSetFuncSwicthImpl, playerId, switchText, target, callback);
}

void GameState::doSetFuncSwicthImpl(SetFuncSwicthParams* params) {
  const auto& [playerId, switchText] = params->args;
  // The action name is sent exactly as spelled here, so respelling it would request a different
  // action.
  postAndReport(params, gameAction("set_func_swicth").forPlayer(playerId), {{"switch", switchText}});
}

struct SetNicknamePhotoParams : RequestParams<SetNicknamePhotoParams, In<std::string, std::string>, Out<>> {};

int GameState::doSetNicknamePhoto(Str nickname, Str photo, Target target, CodeCallback callback) {
  return start(doSetNicknamePhotoImpl, nickname, photo, target, callback);
}

void GameState::doSetNicknamePhotoImpl(SetNicknamePhotoParams* params) {
  const auto& [nickname, photo] = params->args;
  postAndReport(params, gameAction("nickname_photo"), {{"nickname", nickname}, {"photo", photo}});
}

struct InvitCodeConsumeParams : RequestParams<InvitCodeConsumeParams, In<std::string>, Out<>> {};

int GameState::doInvitCodeConsume(Str invitCode, Target target, CodeCallback callback) {
  return start(doInvitCodeConsumeImpl, invitCode, target, callback);
}

void GameState::doInvitCodeConsumeImpl(InvitCodeConsumeParams* params) {
  const auto& [invitCode] = params->args;
  // The caller's invitCode is sent under the field name "code".
  postAndReport(params, gameAction("invit_code_consume"), {{"code", invitCode}});
}

struct InvitCodeAllowedParams : RequestParams<InvitCodeAllowedParams, In<std::string>, Out<bool>> {};

int GameState::doInvitCodeAllowed(Str invitCode, Target target, InvitCodeAllowedParams::Callback callback) {
  return start(doInvitCodeAllowedImpl, invitCode, target, callback);
}

void GameState::doInvitCodeAllowedImpl(InvitCodeAllowedParams* params) {
  Exchange exchange(params, gameAction("invit_code_allowed"));
  exchange.post();
  exchange.finish(exchange.accepted().flag("status"));
}

}  // namespace tolvar
