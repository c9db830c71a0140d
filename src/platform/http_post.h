#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace kvo {

/// One blocking form POST over http or https, without a retry.
struct HttpPost {
  enum class Status { Done, NotStarted, Unreachable, TimedOut, Failed };
  struct Outcome {
    Status status;
    /// libcurl's result code, -1 when the transfer was not started.
    int code;
    std::string error;
  };
  /// Takes one chunk of the reply; false ends the transfer as a failure.
  using Sink = std::function<bool(std::string_view)>;

  Outcome perform(Sink sink) const;

  std::string address;
  std::string body;
  /// Wins over a port in the address; 0 leaves that one.
  int port = 0;
  /// For the whole exchange; zero waits without limit.
  std::chrono::milliseconds timeout{0};
  /// Takes only a status of 200 whose body is as long as its Content-Length says: an error status, a redirection
  /// that is not followed, or a body cut short is a failure.
  bool failOnHttpError = false;
  bool followRedirects = false;
};

}  // namespace kvo
