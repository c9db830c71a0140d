/*
 * Runs one request of a worker thread from its place in the queue to its leaving of the gate. The
 * constructor waits for the turn and takes the request mutex; post() or download() then does the
 * network work and enters the gate, and what follows may touch the cache. endTurn() lets the next
 * request talk to its server while this one's callback still runs inside the gate, which the
 * destructor leaves. Transport failures and replies of several shapes end up as one code_, and
 * accepted_ is set when a reply carried its service's success code.
 */
#include "net/exchange.h"

#include <atomic>

#include "engine/base/log.h"
#include "net/gate.h"
#include "net/parsers/player_parsers.h"
#include "net/request_workers.h"
#include "platform/kvo_curl.h"
#include "platform/settings.h"

namespace tolvar {
namespace {

constexpr const char* kPlayerRecordAction = "get_player_info";

std::atomic<std::int64_t> replyTimeoutMilliseconds = 0;

/// The game server may refuse an account-style request in its own way, where 2 is success and 0 is not.
int accountCodeOfGameReply(Json reply) {
  if (reply.has("err")) return reply["err"].isExactInt32() ? reply.int32("err") : result::kFailed;
  if (!reply["errorcode"].isExactInt32()) return result::kFailed;
  const int code = reply.int32("errorcode");
  // An errorcode of 2 becomes kServiceOk and 0 becomes kFailed, because 0 would otherwise pass for
  // the services' success; another code, such as 7, goes through unchanged.
  if (code == result::kGameOk) return result::kServiceOk;
  return code == 0 ? result::kFailed : code;
}

}  // namespace

ExchangeBase::ExchangeBase(ApiParams* params, ServerAction action)
    : state_(*GameState::shareState()), params_(params), action_(std::move(action)) {
  // The worker's own reference is taken before notify() signals, so the object is already held
  // when the signal goes out.
  params_->retain();
  params_->notify();
  RequestWorkers::shared().awaitTurn();
  turn_ = std::unique_lock(GameState::s_mutex);
  // Asked with the mutex held: a request that was still waiting when the dismissal began sees it
  // here, sends nothing and ends without a callback.
  dismissed_ = RequestWorkers::shared().isDismissing();
  trace("begin");
}

ExchangeBase::~ExchangeBase() {
  // The last reference may be all that keeps a closed screen alive, and screens die on the main thread.
  params_->autorelease();
  // Pairs with enterWithReply() in post() or download(), which enter even when dismissed, so one
  // of the two has to run in each exchange.
  Gate::shared().leave();
}

void ExchangeBase::setReplyTimeout(std::chrono::milliseconds timeout) { replyTimeoutMilliseconds = timeout.count(); }

bool ExchangeBase::post(const FormFields& fields) {
  std::string reread;
  if (!dismissed_) {
    std::string replyText;
    const int transportResult = send(action_, fields, replyText);
    if (transportResult == kvo::KVOCurl::kSuccess) {
      document_ = JsonDocument(replyText);
      code_ = replyCode();
      accepted_ = code_ == successCode();
    } else {
      code_ = transportFailureCode(transportResult);
    }
    // A lost reply or a time-out says nothing of what the server did, so the screen's tip comes with its figures.
    const bool lost = transportResult != kvo::KVOCurl::kSuccess || code_ == result::kFailed;
    // The second request runs before the gate is entered, so waiting for it does not hold the
    // gate, while the request mutex keeps other exchanges from slipping in between.
    if (lost && mayHaveChangedThePlayer()) reread = rereadPlayer();
  }
  Gate::shared().enterWithReply();
  if (!reread.empty()) applyRereadPlayer(reread);
  return accepted_;
}

bool ExchangeBase::mayHaveChangedThePlayer() const {
  if (action_.service != Service::Game || !cache().player) return false;
  const std::string_view name = action_.name;
  // By this test "get_player_info" changes nothing, while a "get_" name that contains "award"
  // counts as a change, as does a name without the prefix.
  return !name.empty() && (!name.starts_with("get_") || name.find("award") != std::string_view::npos);
}

std::string ExchangeBase::rereadPlayer() const {
  std::string replyText;
  // Calls send() directly, so code_, document_ and accepted_ go on describing the request that
  // failed.
  const bool answered = send(gameAction(kPlayerRecordAction).withoutPlayer(), {}, replyText) == kvo::KVOCurl::kSuccess;
  return answered ? replyText : "";
}

void ExchangeBase::applyRereadPlayer(const std::string& replyText) {
  const JsonDocument document(replyText);
  const Json root = document.root();
  if (!root.isObject() || !root.has("errorcode") || root.int32("errorcode") != result::kGameOk || !root.has("player"))
    return;
  // Refills the record in place, so pointers to it stay good; with no cached player the cast gives
  // null and nothing is written.
  if (auto* player = dynamic_cast<MutablePlayerState*>(cache().player.get())) player->setStateFromJson(root["player"]);
}

void ExchangeBase::download(const std::string& address, const std::string& localPath) {
  if (!dismissed_) {
    std::string error;
    const int transportResult =
        client(action_).sendAndSave(address, kvo::Settings::current().updatePort, {}, action_.name, error, localPath);
    code_ = transportResult == kvo::KVOCurl::kSuccess ? result::kServiceOk : transportFailureCode(transportResult);
  }
  Gate::shared().enterWithReply();
}

Json ExchangeBase::reply() const { return document_.root().isObject() ? document_.root() : Json(); }

PlayerState& ExchangeBase::player() { return cache().player ? *cache().player : sparePlayer_; }

void ExchangeBase::store(PlayerTotals totals) {
  if (!accepted_) return;
  // With kCoin in the list and a reply of {"coin": 120} this calls setCoin(120).
  for (const PlayerTotal& total : totals) (player().*total.set)(reply().int32(total.member));
}

bool ExchangeBase::endTurn() {
  trace("end");
  // The mutex is free before the turn is passed, so the next worker need not wait on it. A second
  // call would throw, as the lock is no longer owned.
  turn_.unlock();
  RequestWorkers::shared().passTurn();
  return !dismissed_;
}

kvo::KVOCurl ExchangeBase::client(const ServerAction& action) const {
  kvo::KVOCurl curl;
  curl.setKey(kvo::Settings::current().signingKey);
  if (const std::int64_t timeout = replyTimeoutMilliseconds; timeout > 0)
    curl.setTimeout(std::chrono::milliseconds(timeout));
  if (action.inSession) curl.setToken(std::to_string(session().login.current().sessionNumber));
  return curl;
}

kvo::Fields ExchangeBase::commonFields(const ServerAction& action) const {
  if (action.service == Service::Account || action.service == Service::AccountAtGameServer) {
    return {{"ver", kProtocolVersion},
            {"game", kGameId},
            {"channel", session().device.channel},
            {"dev", kDeviceKind},
            {"dev_ver", kDeviceVersion}};
  }
  if (action.service != Service::Game) return {};

  kvo::Fields fields{{"user_id", std::to_string(session().login.current().userId)}};
  switch (action.player) {
    case PlayerField::Local:
      fields["player_id"] = std::to_string(uuid(session().playerId));
      break;
    case PlayerField::Given:
      fields["player_id"] = std::to_string(uuid(action.playerId));
      break;
    case PlayerField::User:
      fields["player_id"] = fields["user_id"];
      break;
    case PlayerField::None:
      break;
  }
  return fields;
}

int ExchangeBase::send(const ServerAction& action, const FormFields& fields, std::string& replyText) const {
  kvo::Fields form = commonFields(action);
  // Written after the common fields, so a caller's field of the same name, such as "player_id",
  // replaces the common one.
  for (const FormField& field : fields) form[field.name] = field.value;

  const kvo::KVOCurl curl = client(action);
  const kvo::Settings& settings = kvo::Settings::current();
  switch (action.service) {
    case Service::Account:
      return curl.sendAndReceive(settings.accountHost, settings.accountPort, form, action.name, replyText);
    case Service::ServerList:
      return curl.sendAndReceive(settings.serverListHost, settings.serverListPort, form, action.name, replyText);
    case Service::Update:
      return curl.sendAndSave(settings.updateHost, settings.updatePort, form, action.name, replyText, "");
    default:
      return curl.sendAndReceive(session().gameHost, session().gamePort, form, action.name, replyText);
  }
}

int ExchangeBase::transportFailureCode(int transportResult) const {
  if (action_.failures == Failures::AlwaysFailed) return result::kFailed;
  if (action_.failures == Failures::AlwaysUnreachable || transportResult == kvo::KVOCurl::kUnreachable) {
    return result::kUnreachable;
  }
  // Under OnlyUnreachable a failure other than kUnreachable is reported as kServiceOk, yet
  // accepted_ stays false, so accepted() is absent and store() writes nothing.
  return action_.failures == Failures::OnlyUnreachable ? result::kServiceOk : result::kFailed;
}

int ExchangeBase::replyCode() const {
  if (action_.service == Service::Update) return result::kServiceOk;
  if (!reply() || action_.failures == Failures::NeverSucceeds) return result::kFailed;
  if (action_.service == Service::AccountAtGameServer) return accountCodeOfGameReply(reply());
  // A reply without its code is no answer, since a missing "err" would read as the services' success; nor is one whose
  // code is no whole number, which would read as some other code.
  const char* member = successCode() == result::kGameOk ? "errorcode" : "err";
  return reply()[member].isExactInt32() ? reply().int32(member) : result::kFailed;
}

// AccountAtGameServer is measured by the services' code, since accountCodeOfGameReply() has
// already translated its reply.
int ExchangeBase::successCode() const {
  const bool game = action_.service == Service::Game || action_.service == Service::GameLogin;
  return game ? result::kGameOk : result::kServiceOk;
}

void ExchangeBase::trace(const char* step) const {
  if (!action_.trace.empty()) engine::logDebug("net", action_.trace + step);
}

}  // namespace tolvar
