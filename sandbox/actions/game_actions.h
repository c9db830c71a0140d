#pragma once

#include <map>
#include <string>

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
GameActions fightActions();
GameActions campaignActions();
GameActions challengeActions();
GameActions stateActions();

/// Checks and carries out one request to the game server.
Json::Value runGameAction(World& world, const std::string& action, const Form& form, const std::string& signingKey);

}  // namespace sandbox
