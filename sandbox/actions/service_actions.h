#pragma once

#include <optional>
#include <string>

#include "sandbox/actions/form.h"
#include "sandbox/rules/login_throttle.h"
#include "sandbox/sandbox.h"
#include "sandbox/state/json.h"
#include "sandbox/state/world.h"

/// The services beside the game server. Each action returns its reply without a result code, or throws a `Refusal`.
namespace sandbox {

struct ServiceCall {
  World& world;
  const Options& options;
  const std::string& action;
  const Form& form;
  LoginThrottle& throttle;
  const std::string& source;
};

Json::Value runAccountAction(const ServiceCall& call);
Json::Value runListAction(const ServiceCall& call);
Json::Value runPaymentAction(const ServiceCall& call);

/// The answer to an update check: every file under `updates/` in the sandbox's folder.
Json::Value describeUpdates(const Options& options, const Form& form);
/// The bytes of the file that a download's path names; nothing unless the update check lists it.
std::optional<std::string> readUpdateFile(const Options& options, const std::string& path);

}  // namespace sandbox
