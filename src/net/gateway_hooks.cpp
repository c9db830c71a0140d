/*
 * Keeps one set of hooks, made on first use and never destroyed.
 */
#include "net/gateway_hooks.h"

namespace tolvar {

GatewayHooks& GatewayHooks::shared() {
  static GatewayHooks* const hooks = new GatewayHooks;
  return *hooks;
}

}  // namespace tolvar
