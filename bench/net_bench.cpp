// What the gateway adds to a bare HTTP POST, from starter to callback, and how long a starter holds up its caller.

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <vector>

#include "net/game_state.h"
#include "net/request_workers.h"
#include "platform/user_preferences.h"
#include "tests/paths.h"
#include "tests/support/java_vm.h"
#include "tests/support/recording_listener.h"

namespace {

using namespace tolvar;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 1000;

double microseconds(Clock::duration duration) { return std::chrono::duration<double, std::micro>(duration).count(); }

// Needs at least one value. A thousand rounds give index 500.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Opens a new handle for each post, so every one pays for its own connection. True means that the
// transfer went through; the HTTP status is not looked at.
bool barePost(const std::string& url, const std::string& body) {
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  // Drops the answer but reports all of it as taken, because curl fails a transfer whose callback
  // returns another count.
  curl_easy_setopt(
      curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
  const bool done = curl_easy_perform(curl) == CURLE_OK;
  curl_easy_cleanup(curl);
  return done;
}

}  // namespace

int main() {
  std::mutex mutex;
  std::string lastBody;
  // One answer serves the login and the training requests alike. The lock guards `lastBody`, which
  // the main thread reads.
  const test::RecordingListener listener([&](const test::RecordingListener::Post& post) {
    const std::lock_guard lock(mutex);
    lastBody = post.body;
    return test::RecordingListener::Answer{R"({"errorcode":2,"token":4242,"user_id":9000000001,"coin":500})"};
  });
  const test::TempDir home;
  test::JavaVm::start(home.path());
  kvo::UserPreferences::putString("url", "127.0.0.1");
  kvo::UserPreferences::putInt32("port", listener.port());
  GameState* state = GameState::shareState();
  state->doLogin_t("token", nullptr, nullptr);
  RequestWorkers::shared().waitUntilIdle();

  const std::string url = "127.0.0.1:" + std::to_string(listener.port()) + "/training_soldier";
  std::vector<double> starter, whole, worker, bare;
  for (int round = 0; round < kRounds; ++round) {
    bool accepted = false;
    const auto begin = Clock::now();
    // The callback writes to this round's locals by reference, so the round must not end before it
    // has run.
    state->doTrainingSoldier(11, 50, nullptr, [&](int code, int) {
      whole.push_back(microseconds(Clock::now() - begin));
      accepted = code == result::kGameOk;
    });
    // Taken as soon as the starter returns, whether or not the request has been answered.
    starter.push_back(microseconds(Clock::now() - begin));
    RequestWorkers::shared().waitUntilIdle();
    engine::drainPool();
    worker.push_back(microseconds(Clock::now() - begin));

    std::unique_lock lock(mutex);
    const std::string body = lastBody;  // NOLINT(performance-unnecessary-copy-initialization): read after the unlock
    // The lock must go before the bare post: the listener takes it to answer, and the post waits
    // for that answer.
    lock.unlock();
    const auto bareBegin = Clock::now();
    // Sends the gateway's own body to the training address again, so both figures carry the same
    // load.
    if (!barePost(url, body) || !accepted) {
      std::fputs("a request failed\n", stderr);
      return 1;
    }
    bare.push_back(microseconds(Clock::now() - bareBegin));
  }
  GameState::purgeSharedState();

  std::printf("bare_post_us: %.0f\n", median(bare));
  std::printf("request_us: %.0f\n", median(whole));
  std::printf("request_with_teardown_us: %.0f\n", median(worker));
  // Divides one median by the other rather than pairing rounds: 300 over 200 gives 1.50.
  std::printf("request_overhead_ratio: %.2f\n", median(whole) / median(bare));
  std::printf("starter_block_us: %.0f\n", median(starter));
}
