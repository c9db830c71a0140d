/*
 * Splits one test over several processes by running it again in a child of the same executable.
 * The parent passes the phase in an environment variable, which the child reads back with
 * `testPhase`. Starting does not wait: the caller gets the process id and has to reap the child
 * before it relies on a complete log.
 */
#include "tests/support/test_phase.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "tests/paths.h"

namespace tolvar::test {
namespace {

constexpr const char* kPhaseVariable = "TOLVAR_TEST_PHASE";

}  // namespace

std::optional<std::string> testPhase() {
  const char* phase = std::getenv(kPhaseVariable);
  return phase ? std::optional<std::string>(phase) : std::nullopt;
}

pid_t startTestPhase(const std::filesystem::path& folder, const std::string& phase) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = "--gtest_filter=" + std::string(test.test_suite_name()) + "." + test.name();
  const std::string log = (folder / (phase + ".log")).string();
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  // These go ahead of the inherited entries because getenv takes the first match: a phase that
  // starts another passes on the new name, not its own.
  std::vector<std::string> environment = {std::string(kKeptFolderVariable) + "=" + folder.string(),
                                          std::string(kPhaseVariable) + "=" + phase};
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
  std::vector<char*> pointers;
  // Taken only after the last insertion, since a growing vector moves its strings and would leave
  // these pointers dangling.
  for (std::string& entry : environment) pointers.push_back(entry.data());
  pointers.push_back(nullptr);
  const char* arguments[] = {program.c_str(), filter.c_str(), nullptr};
  pid_t child = 0;
  posix_spawn(&child, program.c_str(), &files, nullptr, const_cast<char**>(arguments), pointers.data());
  posix_spawn_file_actions_destroy(&files);
  return child;
}

std::string fileText(const std::filesystem::path& file) {
  return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

}  // namespace tolvar::test
