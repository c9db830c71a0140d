#pragma once

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "sandbox/state/database.h"
#include "sandbox/state/player.h"
#include "sandbox/state/tables.h"

namespace sandbox {

/// The players of one store as its last commits left them, decoded, so that a request need not decode its player's
/// record again. Each commit writes through to the store, and a store that another connection has changed meanwhile is
/// read afresh.
struct KeptPlayers {
  std::map<Uuid, Player> players;
  /// The store's count of commits by other connections when these were kept.
  std::int64_t storeVersion = -1;
};

/// One transaction's view of the game. Players are read on first use and written back by `commit`; without a commit
/// nothing at all has happened.
class World {
 public:
  World(Database& store, const Tables& gameTables, std::mt19937& dice, Seconds time, KeptPlayers* kept = nullptr);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  void commit();

  /// Null for an unknown id. Records stay in place for the whole transaction.
  Player* findPlayer(Uuid id);
  /// Refuses the request for an unknown id.
  Player& player(Uuid id);
  Uuid playerNamed(const std::string& nickname);
  std::vector<Uuid> computerIds();
  /// Everyone who has a character, in order of creation.
  std::vector<Player*> everyone();
  Player& addPlayer(Uuid account);

  /// The id of a new object. All lie above 2^32, so that a 32-bit read shows.
  Uuid newId();

  /// A number from `low` to `high`, both included.
  int roll(int low, int high);
  template <typename Range>
  void shuffle(Range& range) {
    std::shuffle(range.begin(), range.end(), dice_);
  }
  template <typename Range>
  auto pick(const Range& range) {
    return range.at(static_cast<std::size_t>(roll(0, std::max(0, static_cast<int>(range.size()) - 1))));
  }

  Database& database;
  const Tables& tables;
  const Seconds now;

 private:
  struct Loaded {
    Player player;
    /// The record in the store; empty when the player came from those kept, or is new.
    std::string stored;
  };

  bool isUnchanged(Uuid id, const Loaded& loaded) const;

  std::int64_t count(const std::string& counter);

  std::mt19937& dice_;
  KeptPlayers* kept_;
  std::map<Uuid, Loaded> players_;
};

}  // namespace sandbox
