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

/// One transaction's view of the game. Players are read on first use and written back by `commit`; without a commit
/// nothing at all has happened.
class World {
 public:
  World(Database& store, const Tables& gameTables, std::mt19937& dice, Seconds time);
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
    std::string stored;
  };

  std::int64_t count(const std::string& counter);

  std::mt19937& dice_;
  std::map<Uuid, Loaded> players_;
};

}  // namespace sandbox
