// One client against the sandbox as ./play runs it, in a process of its own: how many answers it gives a second, its
// processor time for each, and a bare libcurl POST to the same process beside them.

#include <curl/curl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/base/object.h"
#include "net/game_state.h"
#include "net/request_workers.h"
#include "platform/user_preferences.h"
#include "tests/paths.h"
#include "tests/support/java_vm.h"

namespace {

using namespace tolvar;
using Clock = std::chrono::steady_clock;

// Forks the server, reads its ports and the demo account's password from its output, logs in
// through the game's own client code, then times two loops of kRounds requests, one request at a
// time. The server's processor time is sampled around each loop and subtracted, which leaves its
// start and the logins out of the figures. The order matters: the client is configured with the
// announced ports, the second login takes the token of the first, and the loads begin only once
// that login has succeeded.
constexpr int kRounds = 500;
constexpr const char* kSigningKey = "bench";

double microseconds(Clock::duration duration) { return std::chrono::duration<double, std::micro>(duration).count(); }

// Sorts its own copy, so the caller's order stays. The vector must not be empty; for an even count
// the upper of the two middle values is taken, so 500 values give the 251st smallest.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// The sandbox's process, ended when its input closes.
struct SandboxProcess {
  // These defaults remain when a pipe cannot be made: line() then returns an empty string and the
  // destructor has nothing to end.
  pid_t pid = -1;
  int input = -1;
  FILE* output = nullptr;

  explicit SandboxProcess(const std::filesystem::path& home) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      // If the child kept this writing end, its own standard input would never reach its end, and
      // it would not stop when the parent closes input.
      close(toChild[1]);
      close(fromChild[0]);
      setenv("TOLVAR_SIGNING_KEY", kSigningKey, 1);
      const std::string program = (test::binDir() / "tolvar-sandbox").string();
      execl(program.c_str(), program.c_str(), "--home", home.c_str(), "--content", test::contentDir().c_str(),
            "--free-ports", "--until-stdin-closes", "--demo", static_cast<char*>(nullptr));
      // Reached only when execl fails. _exit skips the parent's exit handlers and buffered output,
      // which fork copied into the child.
      _exit(127);
    }
    close(toChild[0]);
    // With the parent's copy of the writing end closed, fgets sees the end of the output once the
    // child is gone, instead of waiting forever.
    close(fromChild[1]);
    input = toChild[1];
    output = fdopen(fromChild[0], "r");
  }
  ~SandboxProcess() {
    // Closing the input comes before waitpid because it is what tells the child to stop; the other
    // way round, both would wait.
    if (input >= 0) close(input);
    if (pid > 0) waitpid(pid, nullptr, 0);
    if (output) fclose(output);
  }

  // The newline is kept, so a blank line is not empty: an empty string means the end of the output
  // or a failure.
  std::string line() const {
    char text[1024];
    return output && std::fgets(text, sizeof text, output) ? text : "";
  }

  /// The peak of its resident memory.
  double peakMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
      // The kernel gives the figure in kB, and stod stops at the unit: 204800 kB becomes 200.
      if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
  }

  /// User and system time of all its threads.
  double processorMicroseconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), {});
    // The program's name stands in parentheses and may itself hold spaces or parentheses, so
    // counting starts after the last one, past the space that follows it.
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::string field;
    // After the name: the state is field 3, and the user and system times are 14 and 15.
    for (int skipped = 3; skipped < 14; ++skipped) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    // The times are in clock ticks. At 100 ticks a second, 150 ticks are 1,500,000 microseconds,
    // and one tick spread over 500 rounds is 20 microseconds an answer.
    return (user + system) * 1e6 / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
};

// The leading space keeps a name from matching the tail of a longer one. In "ready list=8002", the
// name "list" is found at the space, and six characters on the number begins; a missing name gives
// 0.
int portIn(const std::string& line, const std::string& name) {
  const auto at = line.find(" " + name + "=");
  return at == std::string::npos ? 0 : std::stoi(line.substr(at + name.size() + 2));
}

// Each call makes its own handle, so no connection is reused between rounds. An HTTP error status
// still counts as done; only a failed transfer returns false.
bool barePost(const std::string& url) {
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "file=none");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  // Discards the answer but reports all of it as taken, since a smaller count would make libcurl
  // fail the transfer. The plus turns the lambda into the plain function pointer that a variadic
  // call needs.
  curl_easy_setopt(
      curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
  const bool done = curl_easy_perform(curl) == CURLE_OK;
  curl_easy_cleanup(curl);
  return done;
}

// All threads of this process: the game's client.
double ownProcessorMicroseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto micros = [](const timeval& time) { return static_cast<double>(time.tv_sec) * 1e6 + time.tv_usec; };
  return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// Called after each request and before its result is read, which makes the asynchronous client
// work in step with the loops.
void settle() {
  RequestWorkers::shared().waitUntilIdle();
  engine::drainPool();
}

}  // namespace

int main() {
  // Declared before the sandbox and so destroyed after it: the folder outlasts the process that
  // uses it.
  const test::TempDir home;
  const SandboxProcess sandbox(home.path() / "world");
  std::string password, ready;
  // Reading stops at the ready line, so the password has to be printed before it. The end of the
  // output also stops the loop.
  while (ready.empty()) {
    const std::string line = sandbox.line();
    if (line.empty()) break;
    if (line.starts_with("Demo account:")) password = line.substr(line.rfind(' ') + 1);
    if (line.starts_with("ready ")) ready = line;
  }
  while (!password.empty() && std::isspace(static_cast<unsigned char>(password.back()))) password.pop_back();
  if (ready.empty() || password.empty()) {
    std::fputs("the sandbox did not start\n", stderr);
    return 1;
  }
  test::JavaVm::start(home.path() / "game", {{"signing_key", kSigningKey},
                                             {"account_port", std::to_string(portIn(ready, "account"))},
                                             {"server_list_port", std::to_string(portIn(ready, "list"))},
                                             {"update_port", std::to_string(portIn(ready, "update"))},
                                             {"payment_port", std::to_string(portIn(ready, "payment"))},
                                             {"statistics_port", std::to_string(portIn(ready, "payment"))}});
  GameState* state = GameState::shareState();
  std::string token;
  state->doLogin("demo1", password, nullptr, [&](int, const std::string& given) { token = given; });
  settle();
  kvo::UserPreferences::putString("url", "127.0.0.1");
  kvo::UserPreferences::putInt32("port", portIn(ready, "game"));
  int loggedIn = -1;
  state->doLogin_t(token, nullptr, [&](int result, auto&&...) { loggedIn = result; });
  settle();
  if (loggedIn != result::kGameOk) {
    std::fprintf(stderr, "the demo account could not log in (%d)\n", loggedIn);
    return 1;
  }

  // The player's record, the request that every screen of the city makes again.
  std::vector<double> requests, bare;
  const double processorBefore = sandbox.processorMicroseconds();
  const double clientBefore = ownProcessorMicroseconds();
  const auto begin = Clock::now();
  for (int round = 0; round < kRounds; ++round) {
    const auto start = Clock::now();
    // Reset each round, so that an earlier round's success cannot stand in for a callback that did
    // not run.
    int answered = -1;
    state->doLoadInfoPlayer(nullptr, [&](int code, PlayerState*) { answered = code; });
    settle();
    if (answered != result::kGameOk) {
      std::fprintf(stderr, "a request failed (%d)\n", answered);
      return 1;
    }
    requests.push_back(microseconds(Clock::now() - start));
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  const double processor = sandbox.processorMicroseconds() - processorBefore;
  const double client = ownProcessorMicroseconds() - clientBefore;

  // The update service answers a file that it does not have at once, without a transaction.
  const std::string url = "127.0.0.1:" + std::to_string(portIn(ready, "update")) + "/none";
  const double bareProcessorBefore = sandbox.processorMicroseconds();
  for (int round = 0; round < kRounds; ++round) {
    const auto start = Clock::now();
    if (!barePost(url)) return 1;
    bare.push_back(microseconds(Clock::now() - start));
  }
  const double bareProcessor = sandbox.processorMicroseconds() - bareProcessorBefore;
  GameState::purgeSharedState();

  // Requests never overlap, so this is the inverse of the mean round: 500 rounds in 2 seconds give
  // 250.
  std::printf("sandbox_answers_per_s: %.0f\n", kRounds / seconds);
  std::printf("sandbox_request_us: %.0f\n", median(requests));
  std::printf("sandbox_cpu_per_answer_us: %.0f\n", processor / kRounds);
  std::printf("client_cpu_per_answer_us: %.0f\n", client / kRounds);
  std::printf("sandbox_bare_post_us: %.0f\n", median(bare));
  std::printf("sandbox_bare_cpu_per_answer_us: %.0f\n", bareProcessor / kRounds);
  std::printf("sandbox_request_ratio: %.2f\n", median(requests) / median(bare));
  // Read while the process still runs, since its destructor comes after this; the peak covers the
  // start and both loops.
  std::printf("sandbox_peak_rss_mb: %.0f\n", sandbox.peakMegabytes());
}
