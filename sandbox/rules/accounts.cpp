/*
 * Creates accounts and ties them to players, passwords and login tokens, all through the world's
 * database. A token goes to the caller in plain form while the table keeps its fingerprint, so
 * accountOfToken has to fingerprint what it is given before it can look it up. An id of 0 stands
 * for "no such row" throughout.
 */
#include "sandbox/rules/accounts.h"

#include "platform/md5.h"
#include "sandbox/rules/population.h"
#include "sandbox/state/secrets.h"

namespace sandbox {
namespace {

constexpr Seconds kTokenLife = Seconds{24} * 60 * 60;
constexpr std::size_t kTokenLength = 32;

}  // namespace

Player& createAccount(World& world, const std::string& name) {
  require(accountNamed(world, name) == 0, AccountCode::NameTaken);
  Player& player = world.addPlayer(world.newId());
  foundCity(world, player);
  // NULLIF stores an empty name as NULL, which no `name = ?` matches, so further nameless accounts
  // still pass the check above.
  world.database.run("INSERT INTO accounts (id, name, player) VALUES (?, NULLIF(?, ''), ?)",
                     {player.account, name, player.id});
  return player;
}

Uuid accountNamed(World& world, const std::string& name) {
  return world.database.number("SELECT id FROM accounts WHERE name = ?", {name});
}

Player& playerOfAccount(World& world, Uuid account) {
  return world.player(world.database.number("SELECT player FROM accounts WHERE id = ?", {account}));
}

void setPassword(World& world, Uuid account, const std::string& password) {
  world.database.run("UPDATE accounts SET password = ?, recovery = NULL WHERE id = ?",
                     {hashPassword(kvo::md5Hex(password)), account});
}

std::string issueToken(World& world, Uuid account) {
  std::string token = randomText(kTokenLength);
  // Expired rows are cleared whenever a token is issued. Both queries agree on the edge: a token
  // whose expiry equals `now` has run out.
  world.database.run("DELETE FROM tokens WHERE expires <= ?", {world.now});
  world.database.run("INSERT INTO tokens VALUES (?, ?, ?)", {fingerprint(token), account, world.now + kTokenLife});
  return token;
}

Uuid accountOfToken(World& world, const std::string& token) {
  const Uuid account = world.database.number("SELECT account FROM tokens WHERE digest = ? AND expires > ?",
                                             {fingerprint(token), world.now});
  if (account == 0) throw Refusal(Code::StaleToken, AccountCode::StaleToken);
  return account;
}

}  // namespace sandbox
