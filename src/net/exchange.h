#pragma once

#include <chrono>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>

#include "data/player_state.h"
#include "data/saturated.h"
#include "net/game_state.h"
#include "net/json.h"
#include "net/parsers/collections.h"
#include "net/request_params.h"
#include "net/server_action.h"
#include "net/server_cache.h"

namespace kvo {
class KVOCurl;
}  // namespace kvo

namespace tolvar {

/// A reply member that carries the new total of one of the player's figures.
struct PlayerTotal {
  const char* member;
  void (PlayerState::*set)(int);
};
using PlayerTotals = std::initializer_list<PlayerTotal>;

inline constexpr PlayerTotal kCoin{"coin", &PlayerState::setCoin};
inline constexpr PlayerTotal kGold{"gold", &PlayerState::setGold};
inline constexpr PlayerTotal kFood{"food", &PlayerState::setProvisions};
inline constexpr PlayerTotal kCash{"money", &PlayerState::setCash};
inline constexpr PlayerTotal kPrestige{"prestige", &PlayerState::setPrestige};
inline constexpr PlayerTotal kSpirit{"soul", &PlayerState::setSpirit};
inline constexpr PlayerTotal kPureSpirit{"stone_num", &PlayerState::setPureSpirit};
inline constexpr PlayerTotal kSoldierCount{"soldier_num", &PlayerState::setSoldierCount};
inline constexpr PlayerTotal kBagSize{"lattice_num", &PlayerState::setPackageCount};
inline constexpr PlayerTotal kFreeBagPlaces{"backpack_lattice", &PlayerState::setPackageRemainCount};

/// The steps that all workers share. Construction takes the parameter object over and waits for the request mutex;
/// `post` talks to the server and then enters the gate, so caches and records are touched only after it; destruction
/// hands the parameter object to the main thread's pool and leaves the gate.
class ExchangeBase {
 public:
  ExchangeBase(const ExchangeBase&) = delete;
  ExchangeBase& operator=(const ExchangeBase&) = delete;

  /// How long each request waits for its reply, from the next one on; zero keeps the client's own limit. Tests that
  /// hold a request on purpose lengthen it, so that a busy machine's clock cannot give up on the request first.
  static void setReplyTimeout(std::chrono::milliseconds timeout);

  /// Sends the service's common fields and these; true when the server accepted the request.
  bool post(const FormFields& fields = {});
  void download(const std::string& address, const std::string& localPath);

  int code() const { return code_; }
  /// The reply, also when it carries an error code; absent when none could be read.
  Json reply() const;
  /// The reply when the request was accepted, else absent: its members then read as the empty data of a failure.
  Json accepted() const { return accepted_ ? reply() : Json(); }

  ServerSession& session() const { return *state_.session_; }
  ServerCache& cache() const { return *state_.cache_; }
  /// The cached player, or a throw-away record while there is none.
  PlayerState& player();
  /// Writes totals of an accepted reply into the player; a missing member writes 0.
  void store(PlayerTotals totals);
  /// What the callback gets of a cached container: the container after an accepted reply, and after a failure an
  /// empty one that lives as long as the exchange, so that what was cached before never passes for an answer.
  template <class Container>
  Container* handed(const engine::Retained<Container>& cached) {
    if (accepted_) return cached.get();
    const auto empty = engine::makeRetained<Container>();
    spares_.push_back(std::make_shared<engine::Retained<Container>>(empty));
    return empty.get();
  }
  template <class Container>
  requires(!requires(Container & container) { container.get(); }) Container* handed(Container& cached) {
    if (accepted_) return &cached;
    const auto empty = std::make_shared<Container>();
    spares_.push_back(empty);
    return empty.get();
  }

 protected:
  ExchangeBase(ApiParams* params, ServerAction action);
  ~ExchangeBase();

  /// Lets the next request begin; false when this one was dismissed and owes no callback.
  bool endTurn();

 private:
  kvo::KVOCurl client(const ServerAction& action) const;
  std::map<std::string, std::string> commonFields(const ServerAction& action) const;
  int send(const ServerAction& action, const FormFields& fields, std::string& replyText) const;
  /// Whether a request that got no readable answer may still have spent or granted something.
  bool mayHaveChangedThePlayer() const;
  /// The server's record of the player, asked for again after such a request; empty when there is none.
  std::string rereadPlayer() const;
  void applyRereadPlayer(const std::string& replyText);
  int transportFailureCode(int transportResult) const;
  int replyCode() const;
  int successCode() const;
  void trace(const char* step) const;

  GameState& state_;
  ApiParams* params_;
  const ServerAction action_;
  std::unique_lock<std::mutex> turn_;
  bool dismissed_ = false;
  JsonDocument document_;
  int code_ = result::kFailed;
  bool accepted_ = false;
  PlayerState sparePlayer_;
  std::vector<std::shared_ptr<void>> spares_;
};

/// One request's exchange. A worker calls `post` or `download` once, then `finish` once.
template <class Params>
class Exchange : public ExchangeBase {
 public:
  Exchange(Params* params, ServerAction action) : ExchangeBase(params, std::move(action)), params_(params) {}

  /// Calls back with the result code and `data`.
  template <class... Data>
  void finish(const Data&... data) {
    if (endTurn()) params_->invokeCallback(code(), data...);
  }

 private:
  Params* params_;
};

/// The whole worker of a request whose callback takes only the code.
template <class Params>
void postAndReport(Params* params, const ServerAction& action, const FormFields& fields = {},
                   PlayerTotals totals = {}) {
  Exchange exchange(params, action);
  exchange.post(fields);
  exchange.store(totals);
  exchange.finish();
}

}  // namespace tolvar
