#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/actions/form.h"
#include "sandbox/state/json.h"
#include "sandbox/state/lists.h"
#include "sandbox/state/world.h"

namespace sandbox {

/// A game request whose checksum and session have been checked.
struct Call {
  World& world;
  const Tables& tables;
  const Form& form;
  Player& player;

  /// The player in "other_id".
  Player& other() const { return world.player(form.id("other_id")); }
  /// The caller's hero in "general_id".
  Hero& hero() const { return owned(player.heroes, form.id("general_id")); }
};

/// A reply that reports a failure although what the request did stays done, such as a roll that failed but was paid.
inline Json::Value keptWithCode(Json::Value reply, Code code) {
  reply["errorcode"] = static_cast<int>(code);
  return reply;
}

/// Returns the reply without its result code, or throws a `Refusal`.
using GameAction = Json::Value (*)(const Call&);
using GameActions = std::map<std::string, GameAction>;

// The families, a source file each.
GameActions playerActions();
GameActions buildingActions();
GameActions recruitActions();
GameActions soldierActions();
GameActions defenceActions();
GameActions heroActions();
GameActions shopActions();
GameActions achievementActions();
GameActions neighbourActions();
GameActions rankingActions();
GameActions chatActions();
GameActions mailActions();
GameActions fightActions();
GameActions campaignActions();
GameActions challengeActions();
GameActions bagActions();
GameActions equipmentActions();
GameActions arenaActions();
GameActions stateActions();

/// The names of the game server's actions but the login, for a request that wants to try them all.
std::vector<std::string> gameActionNames();

/// Checks and carries out one request to the game server.
Json::Value runGameAction(World& world, const std::string& action, const Form& form, const std::string& signingKey);

}  // namespace sandbox
