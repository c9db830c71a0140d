/*
 * Ties the local services together: one listener for each service passes its requests to the
 * interceptor, which answers them with the shared Services object or with an injected fault. The
 * public methods are thin: those on the world's data run as transactions through editWorld, those
 * on faults and recorded requests go to the interceptor, and those on the clock and the dice to
 * the services.
 */
#include "sandbox/sandbox.h"

#include "sandbox/rules/accounts.h"
#include "sandbox/rules/population.h"
#include "sandbox/server/interceptor.h"
#include "sandbox/state/database.h"
#include "sandbox/state/secrets.h"

namespace sandbox {
namespace {

constexpr std::size_t kDemoPasswordLength = 10;

// The constructor opens listeners from this table, so a service without a row here would have no
// port.
constexpr std::array<std::pair<Service, int Ports::*>, 5> kServicePorts{{{Service::Account, &Ports::account},
                                                                         {Service::List, &Ports::list},
                                                                         {Service::Update, &Ports::update},
                                                                         {Service::Game, &Ports::game},
                                                                         {Service::Payment, &Ports::payment}}};

}  // namespace

struct Sandbox::Parts {
  Ports ports;
  // Empty until the constructor knows the real ports, which the services need when they are made.
  std::optional<Services> services;
  Interceptor interceptor;
  std::map<Service, Listener> listeners;  // Last, so that they stop before what they call is gone.
};

Sandbox::Sandbox(Options options) : parts_(std::make_unique<Parts>()) {
  // The folder has to exist before the signing key is looked up in it.
  createPrivateFolder(options.folder);
  if (options.signingKey.empty()) options.signingKey = worldSigningKey(options.folder / kSigningKeyFile);
  // The ports come first: the server list names one of them.
  for (const auto& [service, port] : kServicePorts) {
    // Opening the listener settles the port; writing it back replaces a requested 0 with the port
    // taken.
    options.ports.*port = parts_->listeners.try_emplace(service, options.ports.*port).first->second.port();
  }
  parts_->ports = options.ports;
  // The options are moved away here, so the ports are saved just before.
  parts_->services.emplace(std::move(options));
  for (auto& [service, listener] : parts_->listeners) {
    // Serving starts only once the services exist, since the handler uses them unchecked. It
    // captures the address of the parts, which stays the same on the heap, and its own copy of the
    // service.
    listener.serve([parts = parts_.get(), service = service](const Request& request) {
      return parts->interceptor.answer(*parts->services, service, request);
    });
  }
}

// Releases hung requests before the listeners are stopped, as a request still held could not
// finish.
Sandbox::~Sandbox() { clearFaults(); }

Ports Sandbox::ports() const { return parts_->ports; }

std::string Sandbox::resetDemoPassword() {
  std::string password = randomText(kDemoPasswordLength);
  editWorld([&](World& world) { setPassword(world, accountNamed(world, kDemoAccount), password); });
  return password;
}

void Sandbox::setClock(Seconds time) { parts_->services->setClock(time); }

void Sandbox::advanceClock(Seconds time) { setClock(now() + time); }

Seconds Sandbox::now() const { return parts_->services->now(); }

void Sandbox::setSeed(std::uint32_t seed) { parts_->services->setSeed(seed); }

Uuid Sandbox::createPlayer(const std::string& name, const std::string& password, Stage stage) {
  Uuid id = 0;
  // Account, password and progress are set in one transaction. The reference to the player is used
  // only inside it, and the id is carried out.
  editWorld([&](World& world) {
    Player& created = createAccount(world, name);
    setPassword(world, created.account, password);
    if (stage != Stage::Registered) created.nickname = name;
    if (stage == Stage::Graduate) finishTutorial(world, created);
    if (stage == Stage::Veteran) makeVeteran(world, created);
    id = created.id;
  });
  return id;
}

Uuid Sandbox::findPlayer(const std::string& name) {
  Uuid id = 0;
  editWorld([&](World& world) {
    const Uuid account = accountNamed(world, name);
    // An account's name wins over a nickname, so a name that is both finds the account's player.
    id = account != 0 ? playerOfAccount(world, account).id : world.playerNamed(name);
  });
  return id;
}

Player Sandbox::player(Uuid id) {
  Player copy;
  // Hands out a copy, so changing it does not touch the world; editPlayer does that.
  editPlayer(id, [&](Player& stored) { copy = stored; });
  return copy;
}

void Sandbox::editPlayer(Uuid id, const std::function<void(Player&)>& edit) {
  editWorld([&](World& world) { edit(world.player(id)); });
}

void Sandbox::editWorld(const std::function<void(World&)>& edit) { parts_->services->transact(edit); }

void Sandbox::dropSession(Uuid id) {
  // Only the session is cleared; the player's progress stays.
  editPlayer(id, [](Player& stored) { stored.session = 0; });
}

std::vector<Request> Sandbox::requests(const std::string& action) const { return parts_->interceptor.requests(action); }

void Sandbox::clearRequests() { parts_->interceptor.clearRequests(); }

void Sandbox::inject(const std::string& action, Fault fault, int count) {
  parts_->interceptor.inject(action, std::move(fault), count);
}

void Sandbox::releaseHung() { parts_->interceptor.releaseHung(); }

int Sandbox::hungRequests() const { return parts_->interceptor.hungRequests(); }

void Sandbox::waitUntilAnswered() { parts_->interceptor.waitUntilAnswered(); }

void Sandbox::clearFaults() { parts_->interceptor.clearFaults(); }

}  // namespace sandbox
