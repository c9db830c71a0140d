#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/state/player.h"

namespace sandbox {

class World;

/// The listening ports, all on 127.0.0.1. Asking for 0 takes a free one.
struct Ports {
  int account = 0;
  int list = 0;
  int update = 0;
  int game = 0;
  int payment = 0;
};

struct Options {
  std::filesystem::path contentRoot;  // The baked content, for its tables.
  std::filesystem::path folder;       // Holds the database, `updates/` (files to serve) and `outbox/`.
  std::string signingKey;        // Empty: the world's own, made with it and kept in `kSigningKeyFile` of the folder.
  std::string operatorPassword;  // Empty: nobody can log in as an operator.
  Ports ports;
  std::optional<std::uint32_t> seed;  // Of the game's dice; secrets never come from it.
};

/// One request as it arrived.
struct Request {
  std::string action;  // The path without its leading slash.
  std::map<std::string, std::string> fields;
  std::string source;  // The caller's address.
};

/// What happens to a request in place of the ordinary answer.
struct Fault {
  enum class Kind { Refuse, Answer, HttpError, LoseReply, Delay, Hang };

  /// Answers with this result code and changes nothing.
  static Fault refuse(int code) { return {Kind::Refuse, code, {}}; }
  /// Answers with exactly this body and changes nothing.
  static Fault answer(std::string body) { return {Kind::Answer, 0, std::move(body)}; }
  static Fault garble() { return answer("<not json"); }
  /// A transport failure before the request is carried out.
  static Fault httpError() { return {Kind::HttpError, 0, {}}; }
  /// A transport failure after the request was carried out.
  static Fault loseReply() { return {Kind::LoseReply, 0, {}}; }
  static Fault delay(std::chrono::milliseconds time) { return {Kind::Delay, static_cast<int>(time.count()), {}}; }
  /// Holds the request until `Sandbox::releaseHung`, then carries it out.
  static Fault hang() { return {Kind::Hang, 0, {}}; }

  Kind kind;
  int number;
  std::string body;
};

/// How far a player made by `Sandbox::createPlayer` has come.
enum class Stage {
  Registered,  // Still needs a character.
  Named,       // Has a character and stands at the start of the tutorial.
  Graduate,    // Owns what the tutorial leaves a player with.
  Veteran,     // Like the demo account: a middle level, every building, heroes, soldiers and a bag.
};

/// The local account, server-list, update, game and payment services, running for as long as this object lives.
/// Every member may be called from any thread.
class Sandbox {
 public:
  static constexpr const char* kDemoAccount = "demo1";  // The login form asks for five characters.
  static constexpr const char* kAnyAction = "*";
  static constexpr const char* kSigningKeyFile = "signing_key";

  /// Throws `std::runtime_error` with a line for the user when the tables, the folder or a port cannot be had.
  explicit Sandbox(Options options);
  ~Sandbox();

  Ports ports() const;

  /// Gives the demo account a fresh random password and returns it.
  std::string resetDemoPassword();

  /// The clock follows the system's until it is set or advanced; from then on it moves only by these two.
  void setClock(Seconds time);
  void advanceClock(Seconds time);
  Seconds now() const;
  void setSeed(std::uint32_t seed);

  /// Makes an account and its player, whose nickname is the account's name.
  Uuid createPlayer(const std::string& name, const std::string& password, Stage stage);
  /// The player of an account or, failing that, of a nickname; 0 when there is none.
  Uuid findPlayer(const std::string& name);
  Player player(Uuid id);
  void editPlayer(Uuid id, const std::function<void(Player&)>& edit);
  /// Runs one transaction, for edits that need the functions of `sandbox/rules/` or several players.
  void editWorld(const std::function<void(World&)>& edit);
  /// Makes the player's next request fail as if the account had logged in elsewhere.
  void dropSession(Uuid id);

  /// The latest requests for an action, oldest first. A request is listed as soon as it arrives.
  std::vector<Request> requests(const std::string& action = kAnyAction) const;
  void clearRequests();

  /// Applies a fault to the next `count` requests for an action.
  void inject(const std::string& action, Fault fault, int count = 1);
  void releaseHung();
  /// How many requests a hang holds at this moment: a fault injected behind others waits for a later request.
  int hungRequests() const;
  /// Forgets the faults still waiting and releases hung requests.
  void clearFaults();
  /// Returns when every request that has arrived has been carried out and answered, released ones included.
  void waitUntilAnswered();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace sandbox
