#include "sandbox/state/world.h"

#include "sandbox/state/player_codec.h"
#include "sandbox/state/refusal.h"

namespace sandbox {
namespace {

constexpr Uuid kFirstObjectId = Uuid{1} << 32;
constexpr Uuid kFirstPlayerId = 1000;  // Two replies are read with 32 bits for a player.

}  // namespace

World::World(Database& store, const Tables& gameTables, std::mt19937& dice, Seconds time)
    : database(store), tables(gameTables), now(time), dice_(dice) {
  database.run("BEGIN IMMEDIATE");
}

World::~World() { database.rollBack(); }

void World::commit() {
  for (const auto& [id, loaded] : players_) {
    const std::string record = encodePlayer(loaded.player);
    if (record == loaded.stored) continue;
    database.run("UPDATE players SET nickname = NULLIF(?, ''), record = ? WHERE id = ?",
                 {loaded.player.nickname, record, id});
  }
  database.run("COMMIT");
}

Player* World::findPlayer(Uuid id) {
  auto found = players_.find(id);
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
  database.run("INSERT INTO players (id, computer, record) VALUES (?, ?, '')", {id, Uuid{added.isComputer()}});
  return added;
}

Uuid World::newId() { return kFirstObjectId + count("objects"); }

int World::roll(int low, int high) { return std::uniform_int_distribution(low, high)(dice_); }

std::int64_t World::count(const std::string& counter) {
  return database.number(
      "INSERT INTO counters VALUES (?, 1) ON CONFLICT (name) DO UPDATE SET value = value + 1 RETURNING value",
      {counter});
}

}  // namespace sandbox
