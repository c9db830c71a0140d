#pragma once

#include <functional>
#include <string>

namespace tolvar {

/// What the requests tell the services about this installation.
struct DeviceFacts {
  std::string channel;
  std::string packageName;
  std::string macAddress;
  std::string clientVersion;
};

/// What the gateway needs from the layers above it. Set at start-up, before the first `GameState::shareState`; either
/// may stay empty.
struct GatewayHooks {
  /// Asked once, when the gateway is made.
  std::function<DeviceFacts()> deviceFacts;
  /// Leaves an update code in the city's mailbox. Called on a worker's thread, inside the gate.
  std::function<void(int updateCode)> postToCity;

  static GatewayHooks& shared();
};

}  // namespace tolvar
