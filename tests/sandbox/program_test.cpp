// tolvar-sandbox as a process of its own.
#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "tests/sandbox/fixture.h"

namespace sandbox::test {
namespace {

/// A running tolvar-sandbox and a client that is logged in to its demo account.
class Program : public Client {
 public:
  explicit Program(const std::filesystem::path& home) {
    int in[2] = {};
    int out[2] = {};
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    const std::string program = tolvar::test::binDir() / "tolvar-sandbox";
    const char* arguments[] = {program.c_str(),        "--home", home.c_str(), "--free-ports",
                               "--until-stdin-closes", "--demo", nullptr};
    setenv("TOLVAR_SIGNING_KEY", kKey, 1);
    const int error = posix_spawn(&pid_, program.c_str(), &files, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&files);
    close(in[0]);
    close(out[1]);
    stdin_ = in[1];

    FILE* output = fdopen(out[0], "r");
    char password[32] = {};
    const int read =
        fscanf(output, "Demo account: demo1 Password: %31s ready account=%d list=%d update=%d game=%d payment=%d",
               password, &ports.account, &ports.list, &ports.update, &ports.game, &ports.payment);
    fclose(output);
    if (error != 0 || read != 6) throw std::runtime_error("tolvar-sandbox did not start");
    enter(tokenFor("demo1", password));
  }

  void kill() const { ::kill(pid_, SIGKILL); }

  /// Closes its standard input and returns how it ended.
  int finish() {
    close(stdin_);
    int status = -1;
    waitpid(pid_, &status, 0);
    return status;
  }

 private:
  pid_t pid_ = 0;
  int stdin_ = -1;
};

// What the demo account owns of what a purchase gives, and what it has left of what pays for it.
struct Purchase {
  const char* action;
  std::function<kvo::Fields(Program&)> fields;
  std::function<int(Program&)> owned;
  const char* paidWith;
};

int bagCount(Program& program, const std::string& type) {
  int count = 0;
  const Json::Value bag = program.ok("get_player_backpack");
  for (const Json::Value& stack : bag["treasures"]) {
    if (text(stack["treasure_id"]) == type) count += stack["count"].asInt();
  }
  for (const Json::Value& stack : bag["items"]) {
    if (text(stack["item_id"]) == type) count += stack["count"].asInt();
  }
  for (const Json::Value& piece : bag["equips"]) count += text(piece["equip_id"]) == type;
  return count;
}

Json::Value goldGood(Program& program) { return program.ok("get_shop_list", {{"classify", "5"}})["shop_info"][0]; }

// Killed at a random point among purchases, it keeps each one that it answered, and charges only for what it gave.
TEST(Program, KeepsEverythingItAnsweredWhenKilledDuringWrites) {
  const Purchase purchases[] = {
      {"add_soldier",
       [](Program&) {
         return kvo::Fields{{"type", "11"}, {"num", "1"}};
       },
       [](Program& program) { return program.ok("get_player_info")["player"]["soldier_num"].asInt(); }, "coin"},
      {"shop_purchase",
       [](Program& program) {
         return kvo::Fields{{"pay_type", "2"}, {"item_key", text(goldGood(program)["key"])}, {"quantity", "1"}};
       },
       [](Program& program) { return bagCount(program, text(goldGood(program)["id"])); }, "gold"},
  };
  std::mt19937 dice(std::random_device{}());
  for (const auto& [action, fieldsOf, owned, paidWith] : purchases) {
    SCOPED_TRACE(action);
    const tolvar::test::TempDir home;
    Program first(home.path());
    const kvo::Fields fields = fieldsOf(first);
    const int ownedBefore = owned(first);
    const int paidBefore = first.ok("get_player_info")["player"][paidWith].asInt();
    first.ok(action, fields);
    const int price = paidBefore - first.ok("get_player_info")["player"][paidWith].asInt();
    ASSERT_GT(price, 0);

    constexpr int kWriters = 3;
    // Killed before the money runs out, which would end the writers first.
    const int affordable = paidBefore / price - 1;
    ASSERT_GT(affordable, kWriters + 4);
    const int killAt = 2 + static_cast<int>(dice() % std::min(40, affordable - kWriters - 2));
    std::atomic<int> answered = 1;
    {
      std::vector<std::jthread> writers;
      for (int writer = 0; writer < kWriters; ++writer) {
        // Copied into the capture: the clang that clang-tidy runs cannot capture a structured binding.
        writers.emplace_back([&, called = action] {
          while (first.code(called, fields) == Code::Success) {
            if (++answered == killAt) first.kill();
          }
        });
      }
    }
    EXPECT_TRUE(WIFSIGNALED(first.finish()));

    Program second(home.path());
    const int bought = owned(second) - ownedBefore;
    EXPECT_GE(bought, answered);
    EXPECT_LE(bought, answered + kWriters);
    EXPECT_EQ(second.ok("get_player_info")["player"][paidWith].asInt(), paidBefore - bought * price);
    EXPECT_EQ(second.finish(), 0);
  }
}

// Slow clients that send a header line now and then, and idle ones that send nothing, once held every thread of a
// service: a real request still gets its answer within a second.
TEST(Program, AnswersWhileSlowAndIdleClientsHoldTheirConnections) {
  const tolvar::test::TempDir home;
  Program program(home.path());
  constexpr int kDripping = 48;
  constexpr int kIdle = 16;
  std::vector<int> slow;
  for (int client = 0; client < kDripping + kIdle; ++client) {
    const int connection = connectFrom("127.0.0.1", program.ports.game);
    ASSERT_GE(connection, 0);
    slow.push_back(connection);
  }
  std::jthread drip([&](const std::stop_token& stop) {
    const std::string start = "POST /get_player_info HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int connection = 0; connection < kDripping; ++connection)
      send(slow[connection], start.data(), start.size(), MSG_NOSIGNAL);
    while (!stop.stop_requested()) {
      for (int connection = 0; connection < kDripping; ++connection)
        send(slow[connection], "X: 1\r\n", 6, MSG_NOSIGNAL);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kvo::KVOCurl curl;
  curl.setKey(program.key);
  curl.setToken(program.session);
  curl.setTimeout(std::chrono::seconds(1));
  for (int request = 0; request < 3; ++request) {
    std::string reply;
    EXPECT_EQ(
        curl.sendAndReceive("127.0.0.1", program.ports.game,
                            {{"user_id", text(program.id)}, {"player_id", text(program.id)}}, "get_player_info", reply),
        kvo::KVOCurl::kSuccess);
    EXPECT_EQ(reply.empty() ? -1 : parseJson(reply)["errorcode"].asInt(), static_cast<int>(Code::Success));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
  }
  drip.request_stop();
  drip.join();
  for (const int connection : slow) close(connection);
  EXPECT_EQ(program.finish(), 0);
}

// Damaged tables end the start with a line that names the table and the row, or the sandbox starts.
TEST(Program, DamagedTablesEitherStartOrNameTheirTableAndRow) {
  namespace fs = std::filesystem;
  const tolvar::test::TempDir home;
  const fs::path content = home.path() / "content";
  fs::create_directories(content);
  fs::copy(tolvar::test::contentDir() / "ini", content / "ini");
  int refused = 0;
  for (const auto& table : fs::directory_iterator(tolvar::test::contentDir() / "ini")) {
    const std::string name = table.path().filename();
    const std::string whole = (std::ostringstream() << std::ifstream(table.path()).rdbuf()).str();
    std::ofstream(content / "ini" / name, std::ios::trunc) << whole.substr(0, whole.size() / 3);
    try {
      Sandbox started({.contentRoot = content, .folder = home.path() / name, .signingKey = kKey, .seed = 1});
    } catch (const std::exception& refusal) {
      ++refused;
      EXPECT_THAT(refusal.what(), testing::MatchesRegex(".*(\\.ini has no row .+|no game tables in .*)")) << name;
    }
    std::ofstream(content / "ini" / name, std::ios::trunc) << whole;
  }
  EXPECT_GE(refused, 2);
}

}  // namespace
}  // namespace sandbox::test
