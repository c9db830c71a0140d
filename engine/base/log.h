#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogPriority { Debug, Info, Warning, Error, Fatal };

/// The tag of warnings about a missing or malformed picture, text, layout entry or other data.
inline constexpr std::string_view kContentTag = "content";

/// For any thread.
void log(LogPriority priority, std::string_view tag, std::string_view message);
inline void logDebug(std::string_view tag, std::string_view message) { log(LogPriority::Debug, tag, message); }
inline void logInfo(std::string_view tag, std::string_view message) { log(LogPriority::Info, tag, message); }
inline void logWarning(std::string_view tag, std::string_view message) { log(LogPriority::Warning, tag, message); }
inline void logError(std::string_view tag, std::string_view message) { log(LogPriority::Error, tag, message); }
inline void contentWarning(std::string_view message) { logWarning(kContentTag, message); }

/// Lines of this priority and above go to the standard error; warnings at first.
void setLogThreshold(LogPriority lowest);

/// Takes every line, one at a time, in place of the standard error. An empty function ends that.
using LogSink = std::function<void(LogPriority priority, std::string_view tag, std::string_view message)>;
void setLogSink(LogSink sink);

}  // namespace engine
