// tolvar-sandbox: runs the local services until it is told to stop.
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "platform/settings.h"
#include "sandbox/sandbox.h"

namespace {

// The other four standard ports come from the settings; optionsFor puts this one between them.
constexpr int kStandardGamePort = 20082;
// Exit code for whatever main catches, so a service that fails to start ends the program with it
// just as a mistyped option does.
constexpr int kUsageError = 2;

constexpr const char* kUsage = R"(Usage: tolvar-sandbox [option...]
Runs Tolvar's account, server-list, update, game and payment services on 127.0.0.1.

  --home DIR             keep the database under DIR
  --content DIR          read the tables from the baked content in DIR
  --free-ports           take any free ports instead of the standard ones
  --until-stdin-closes   stop at the end of the standard input
  --demo                 give the account "demo1" a fresh password and print it
  --help                 show this text

TOLVAR_OPERATOR_PASSWORD, when set, allows the operator's login. The world's signing key is made with it, and the
ready line names the file that holds it: a game signs with it through TOLVAR_SIGNING_KEY, which also replaces it.
)";

// What the command line asked for. `settings` holds just the folders that were named, under
// setting names instead of flag names, so an option left out leaves no entry behind.
struct Flags {
  kvo::Settings::Values settings;
  bool freePorts = false;
  bool untilStdinCloses = false;
  bool demo = false;
  bool help = false;
};

// Reads from left to right, and a repeated folder option keeps its last value. The first bad
// argument throws, so `--help --bogus` ends in an error and not in the help text.
Flags readFlags(const std::vector<std::string>& arguments) {
  Flags flags;
  // The map points into `flags`, so a switch is stored by writing through it. A new switch needs a
  // field and an entry here.
  const std::map<std::string, bool*> switches{{"--free-ports", &flags.freePorts},
                                              {"--until-stdin-closes", &flags.untilStdinCloses},
                                              {"--demo", &flags.demo},
                                              {"--help", &flags.help}};
  const std::map<std::string, std::string> folders{{"--home", "home"}, {"--content", "content_root"}};
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const std::string& flag = *argument;
    if (switches.contains(flag)) {
      *switches.at(flag) = true;
    } else if (!folders.contains(flag)) {
      throw std::invalid_argument("unknown option " + flag + " (try --help)");
    } else if (++argument == arguments.end()) {
      throw std::invalid_argument(flag + " needs a folder");
    } else {
      // The condition above has already stepped on to the value, which is taken as it stands:
      // `--home --demo` names a folder called "--demo".
      flags.settings[folders.at(flag)] = *argument;
    }
  }
  return flags;
}

sandbox::Options optionsFor(const Flags& flags) {
  const auto settings = kvo::Settings::load(flags.settings);
  sandbox::Options options;
  options.contentRoot = settings.contentRoot;
  options.folder = std::filesystem::path(settings.writableFolder) / "sandbox";
  // Only a key given on purpose replaces the world's own; the installation's default is known to everybody.
  if (const char* key = std::getenv("TOLVAR_SIGNING_KEY")) options.signingKey = key;
  // getenv gives null for a variable that is not set, and the field then keeps its default.
  if (const char* password = std::getenv("TOLVAR_OPERATOR_PASSWORD")) options.operatorPassword = password;
  if (!flags.freePorts) {
    // Filled by position: account, server list, update, game, payment. With --free-ports the
    // member keeps its default instead.
    options.ports = {settings.accountPort, settings.serverListPort, settings.updatePort, kStandardGamePort,
                     settings.paymentPort};
  }
  return options;
}

// Must come before any thread starts, so that all of them leave these signals to the descriptor.
int watchStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // A blocked signal stays pending instead of ending the process by its default action, and a
  // pending one makes the descriptor readable.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signalfd(-1, &signals, SFD_CLOEXEC);
}

void waitForStop(int signals, bool watchStdin) {
  // poll skips an entry whose descriptor is negative, so without watchStdin the second source
  // stays silent.
  std::array<pollfd, 2> sources{{{signals, POLLIN, 0}, {watchStdin ? STDIN_FILENO : -1, POLLIN, 0}}};
  std::array<char, 256> ignored{};
  // EINTR just means that a signal handler cut the wait short, so it starts again; another error
  // ends it.
  while (poll(sources.data(), sources.size(), -1) >= 0 || errno == EINTR) {
    if (sources[0].revents != 0) return;
    // Input is read to be thrown away, since unread bytes would wake poll again at once. With 600
    // bytes waiting the reads give 256, 256 and 88, and a later 0 marks the end.
    if (sources[1].revents != 0 && read(STDIN_FILENO, ignored.data(), ignored.size()) <= 0) return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Flags flags = readFlags({argv + 1, argv + argc});
    if (flags.help) {
      std::cout << kUsage;
      return EXIT_SUCCESS;
    }
    // A stop signal that arrives while the services are still starting is kept, and waitForStop
    // sees it at its first poll.
    const int signals = watchStopSignals();
    const sandbox::Options options = optionsFor(flags);
    sandbox::Sandbox services(options);
    if (flags.demo) {
      const std::string password = services.resetDemoPassword();
      std::cout << "Demo account: " << sandbox::Sandbox::kDemoAccount << "  Password: " << password << '\n';
    }
    // Asked of the services and not of the options, which name no ports under --free-ports.
    // std::endl then flushes the ready line, so a program reading it through a pipe need not wait
    // for the exit.
    const sandbox::Ports ports = services.ports();
    // The key itself is never shown: whoever may read this file may sign requests.
    std::cout << "ready account=" << ports.account << " list=" << ports.list << " update=" << ports.update
              << " game=" << ports.game << " payment=" << ports.payment
              << " key_file=" << (options.folder / sandbox::Sandbox::kSigningKeyFile).string() << std::endl;
    waitForStop(signals, flags.untilStdinCloses);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "tolvar-sandbox: " << error.what() << '\n';
    return kUsageError;
  }
}
