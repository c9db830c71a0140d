/*
 * Carries out a request as one database transaction on players that are loaded when first asked
 * for. Callers change them through the pointers and references they get, and `commit` finds and
 * writes those that differ from what was loaded. A world destroyed without `commit` rolls back. If
 * the caller passes a `KeptPlayers`, decoded players are carried over from one world to the next.
 */
#include "sandbox/state/world.h"

#include "sandbox/state/player_codec.h"
#include "sandbox/state/refusal.h"

namespace sandbox {
namespace {

// Counters start at 1, so the first object gets 4,294,967,297, beyond 32 bits, and the first
// player 1001.
constexpr Uuid kFirstObjectId = Uuid{1} << 32;
constexpr Uuid kFirstPlayerId = 1000;  // Two replies are read with 32 bits for a player.

}  // namespace

World::World(Database& store, const Tables& gameTables, std::mt19937& dice, Seconds time, KeptPlayers* kept)
    : database(store), tables(gameTables), now(time), dice_(dice), kept_(kept) {
  // Takes the write lock at once. The version is read after it, so no other connection can commit
  // between that check and the end of this transaction.
  database.run("BEGIN IMMEDIATE");
  if (!kept_) return;
  // Another sandbox may share the file; its commits change this number, and ours do not.
  const std::int64_t version = database.number("PRAGMA data_version");
  if (version != kept_->storeVersion) kept_->players.clear();
  kept_->storeVersion = version;
}

// A `Refusal` that leaves the request ends up here. The kept players are unaffected, since the
// request worked on copies of them.
World::~World() { database.rollBack(); }

// A player read from the database is compared as text, one taken from the kept players as a value.
// A newly added one has neither to compare with, so it counts as changed and gets its first real
// record.
bool World::isUnchanged(Uuid id, const Loaded& loaded) const {
  if (!loaded.stored.empty()) return encodePlayer(loaded.player) == loaded.stored;
  if (!kept_) return false;
  const auto known = kept_->players.find(id);
  return known != kept_->players.end() && known->second == loaded.player;
}

void World::commit() {
  std::vector<Uuid> changed;
  for (const auto& [id, loaded] : players_) {
    if (isUnchanged(id, loaded)) continue;
    changed.push_back(id);
    // An empty nickname is stored as NULL, which no search by name can match.
    database.run("UPDATE players SET nickname = NULLIF(?, ''), record = ? WHERE id = ?",
                 {loaded.player.nickname, encodePlayer(loaded.player), id});
  }
  database.run("COMMIT");
  if (!kept_) return;
  // Follows COMMIT, so that the kept players don't run ahead of the database.
  for (auto& [id, loaded] : players_) {
    if (!kept_->players.contains(id) || std::ranges::find(changed, id) != changed.end()) {
      kept_->players.insert_or_assign(id, std::move(loaded.player));
    }
  }
  // Pointers and references from `findPlayer` and `player` are invalid from here on.
  players_.clear();
}

// Looks first among this request's own players, so that it sees its earlier changes, then among
// the kept ones, then in the database. The pointer must survive later loads, as `everyone`
// collects such pointers while loading more.
Player* World::findPlayer(Uuid id) {
  auto found = players_.find(id);
  if (found == players_.end() && kept_) {
    if (const auto known = kept_->players.find(id); known != kept_->players.end()) {
      // The empty text tells `isUnchanged` to compare with the kept player.
      found = players_.emplace(id, Loaded{known->second, ""}).first;
    }
  }
  if (found == players_.end()) {
    const std::string record = database.text("SELECT record FROM players WHERE id = ?", {id});
    if (record.empty()) return nullptr;
    found = players_.emplace(id, Loaded{decodePlayer(record), record}).first;
  }
  return &found->second.player;
}

Player& World::player(Uuid id) {
  Player* found = findPlayer(id);
  if (!found) throw Refusal(Code::NotFound);
  return *found;
}

// Asks the database, so a nickname changed in this world is not found before `commit`.
Uuid World::playerNamed(const std::string& nickname) {
  return database.number("SELECT id FROM players WHERE nickname = ?", {nickname});
}

std::vector<Uuid> World::computerIds() {
  std::vector<Uuid> ids;
  for (const auto& row : database.run("SELECT id FROM players WHERE computer ORDER BY id")) {
    ids.push_back(std::stoll(row[0]));
  }
  return ids;
}

// Loads every player into this world, which `commit` then compares one by one. Those without a
// nickname are loaded but left out of the result.
std::vector<Player*> World::everyone() {
  std::vector<Player*> players;
  for (const auto& row : database.run("SELECT id FROM players ORDER BY id")) {
    Player& next = player(std::stoll(row[0]));
    if (!next.nickname.empty()) players.push_back(&next);
  }
  return players;
}

Player& World::addPlayer(Uuid account) {
  const Uuid id = kFirstPlayerId + count("players");
  Player& added = players_[id].player;
  added.id = id;
  added.account = account;
  // The row must exist because `commit` only updates; its empty record is filled there.
  database.run("INSERT INTO players (id, computer, record) VALUES (?, ?, '')", {id, Uuid{added.isComputer()}});
  return added;
}

Uuid World::newId() { return kFirstObjectId + count("objects"); }

// Both ends can come up, and `low` must not exceed `high`.
int World::roll(int low, int high) { return std::uniform_int_distribution(low, high)(dice_); }

std::int64_t World::count(const std::string& counter) {
  // Creates the counter at 1 or adds 1, and returns the new value. This is part of the
  // transaction, so a rollback takes the number back and it is given out again.
  return database.number(
      "INSERT INTO counters VALUES (?, 1) ON CONFLICT (name) DO UPDATE SET value = value + 1 RETURNING value",
      {counter});
}

}  // namespace sandbox
