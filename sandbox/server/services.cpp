/*
 * Runs a request as one transaction on the world and turns the outcome into a reply. `answer`
 * picks the action by service and name, `transact` runs it under the mutex, and `withCode` adds
 * the result code. Refusals and other exceptions become codes in the body with HTTP status 200,
 * except for the update service, which has no codes and answers with HTTP statuses. Update
 * requests skip the transaction.
 */
#include "sandbox/server/services.h"

#include <ctime>
#include <iostream>

#include "sandbox/actions/game_actions.h"
#include "sandbox/actions/service_actions.h"
#include "sandbox/rules/population.h"

namespace sandbox {
namespace {

// Unbinding is the one account action that arrives at the game server's port.
bool speaksGameCodes(Service service, const Request& request) {
  return service == Service::Game && request.action != "sns_unbind";
}

/// A game action may have set a code of failure itself, for what stays done although it failed.
Response withCode(Json::Value reply, bool gameCodes, int code) {
  // A null `reply` becomes an object here: code 5 alone gives {"errorcode":5} or {"err":5}.
  const char* key = gameCodes ? "errorcode" : "err";
  if (!reply.isMember(key)) reply[key] = code;
  return {Response::kOk, toText(reply)};
}

Json::Value run(Service service, const ServiceCall& call) {
  switch (service) {
    case Service::List:
      return runListAction(call);
    case Service::Payment:
      return runPaymentAction(call);
    // Besides the account service, this takes `sns_unbind` from the game port, which
    // `speaksGameCodes` sends this way.
    default:
      return runAccountAction(call);
  }
}

}  // namespace

Services::Services(Options options)
    : options_(std::move(options)),
      tables_(options_.contentRoot),
      database_(options_.folder / "world.db"),
      dice_(options_.seed ? *options_.seed : std::random_device()()) {
  // Needs the database, tables and dice, so it runs in the body, once the members exist.
  transact([](World& world) { populate(world, Sandbox::kDemoAccount); });
}

Response Services::answer(Service service, const Request& request) {
  const bool gameCodes = speaksGameCodes(service, request);
  const auto coded = [gameCodes](const Json::Value& reply, Code code, AccountCode accountCode) {
    return withCode(reply, gameCodes, gameCodes ? static_cast<int>(code) : static_cast<int>(accountCode));
  };
  try {
    if (service == Service::Update) return answerUpdate(request);
    const Form form(request.fields);
    Json::Value reply;
    transact([&](World& world) {
      reply = gameCodes ? runGameAction(world, request.action, form, options_.signingKey)
                        : run(service, {world, options_, request.action, form, throttle_, request.source});
    });
    // A profile goes to the game as it is.
    if (request.action == "outside_profile") return {Response::kOk, toText(reply)};
    // Reached only after the commit, so a commit that throws is answered with `ServerFault` and
    // not with success.
    return coded(reply, Code::Success, AccountCode::Success);
  } catch (const Refusal& refusal) {
    return coded(refusal.details(), refusal.code(), refusal.accountCode());
  } catch (const std::exception& error) {
    // The details go to the error stream only; the client gets just the code.
    std::cerr << "tolvar-sandbox: " << error.what() << '\n';
    if (service == Service::Update) return {Response::kFailed, ""};
    return coded({}, Code::ServerFault, AccountCode::ServerFault);
  }
}

Response Services::answerUpdate(const Request& request) const {
  if (request.action == "update") return {Response::kOk, toText(describeUpdates(options_, Form(request.fields)))};
  const auto bytes = readUpdateFile(options_, request.action);
  // An empty file is still found and gives 200 with an empty body; only a missing value gives 404.
  return {bytes ? Response::kOk : Response::kNotFound, bytes.value_or("")};
}

Response Services::codeOnly(Service service, const Request& request, int code) {
  return withCode({}, speaksGameCodes(service, request), code);
}

void Services::transact(const std::function<void(World&)>& work) {
  // The mutex is recursive because `now` locks it again on this thread two lines down.
  const std::lock_guard lock(mutex_);
  World world(database_, tables_, dice_, now(), &keptPlayers_);
  work(world);
  // Skipped when `work` throws, and the exception goes on to the caller.
  world.commit();
}

Seconds Services::now() const {
  const std::lock_guard lock(mutex_);
  // Once `setClock` has been called, time stands still at that value until the next call.
  return fixedTime_.value_or(std::time(nullptr));
}

void Services::setClock(Seconds time) {
  const std::lock_guard lock(mutex_);
  fixedTime_ = time;
}

void Services::setSeed(std::uint32_t seed) {
  const std::lock_guard lock(mutex_);
  dice_.seed(seed);
}

}  // namespace sandbox
