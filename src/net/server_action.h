#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvar {

inline constexpr const char* kProtocolVersion = "1.0";
inline constexpr const char* kGameId = "21";
inline constexpr const char* kDeviceKind = "android";
inline constexpr const char* kDeviceVersion = "17";
inline constexpr const char* kLanguage = "zh";

/// Decides the address, the common fields and the reply's code member.
enum class Service {
  Account,
  AccountAtGameServer,  ///< the account service's fields, answered by the game server
  ServerList,
  Update,     ///< has no code member
  GameLogin,  ///< the game server, before there is a user or player to name
  Game,
};

/// What a failed exchange hands to the callback.
enum class Failures {
  Split,              ///< kUnreachable without a connection or answer, else kFailed
  AlwaysUnreachable,  ///< for every transport failure
  AlwaysFailed,
  OnlyUnreachable,  ///< any other failure passes for an empty success
  NeverSucceeds,    ///< as Split, and every reply gives kFailed
};

/// Whose uuid a game-server request sends as "player_id".
enum class PlayerField { Local, Given, User, None };

inline constexpr const char* kDashedTrace = " - ";

/// A request's name on the wire and the ways in which it differs from the common frame.
struct ServerAction {
  ServerAction(Service to, const char* actionName) : service(to), name(actionName) {}

  ServerAction forPlayer(int id) const;
  ServerAction withUserAsPlayer() const;
  ServerAction withoutPlayer() const;
  /// Signs with the empty token instead of the session number.
  ServerAction withoutSession() const;
  ServerAction failing(Failures mapping) const;
  /// Logs the worker's name with "begin" and "end".
  ServerAction traced(const char* workerName, const char* separator = " ") const;

  Service service;
  const char* name;
  PlayerField player = PlayerField::Local;
  int playerId = 0;
  bool inSession = true;
  Failures failures = Failures::Split;
  std::string trace;
};

ServerAction gameAction(const char* name);
ServerAction accountAction(const char* name);
/// An account request that comes before any session and reports every transport failure as kUnreachable.
ServerAction loginAction(const char* name);

/// One form field of a request.
struct FormField {
  FormField(std::string fieldName, std::string text);
  FormField(std::string fieldName, std::int64_t number);

  std::string name;
  std::string value;
};
using FormFields = std::vector<FormField>;

/// The server's uuid of a client id.
std::int64_t uuid(int clientId);
/// Joined by commas.
std::string joinNumbers(const std::vector<int>& numbers);
std::string joinUuids(const std::vector<int>& clientIds);

}  // namespace tolvar
