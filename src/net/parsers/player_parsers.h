#pragma once

#include "data/player_state.h"
#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "net/json.h"

namespace tolvar {

/// Reads the player's own record.
class MutablePlayerState : public PlayerState {
 public:
  void setStateFromJson(Json json);
};

/// Reads another player.
class MutableFriendState : public FriendState {
 public:
  void setStateFromJson(Json json);
};

/// Reads a bonus that the player holds.
class MutablePlayerGlobalState : public PlayerGlobalState {
 public:
  void setStateFromJson(Json json);
};

// Each replaces the container's records; without an array they stay.
void parseFriendStateArray(engine::Array* players, Json array);
void parseFriendStateDictionary(engine::Dictionary* players, Json array, const char* keyName, bool keyIsUuid);
void parsePlayerGlobalStateDictionary(engine::Dictionary* statuses, Json array, const char* keyName, bool keyIsUuid);

}  // namespace tolvar
