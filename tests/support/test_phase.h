#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tolvar::test {

/// The phase that this process runs when a test started it as a phase of its own, or nothing.
std::optional<std::string> testPhase();

/// Starts the running test again, in a child process whose home is `folder` (which outlives it) and whose phase is
/// `phase`. Its output goes to "<phase>.log" in the folder.
pid_t startTestPhase(const std::filesystem::path& folder, const std::string& phase);

/// The whole file, or "" when there is none.
std::string fileText(const std::filesystem::path& file);

}  // namespace tolvar::test
