#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include "platform/percent_encoding.h"

namespace kvo {

/// The fields of a request. The map's order is the order on the wire and in the checksum.
using Fields = std::map<std::string, std::string>;

std::string build_host_address(const std::string& host, const std::string& action);

/// The request body, ending in the checksum field "cs"; empty when there are no fields.
std::string build_post_fields(const Fields& fields, const std::string& action, const std::string& key,
                              const std::string& token, const std::string& extra = {});

/// The checksum over the action, the raw fields, the session token and the signing key.
std::string calc_cs(const Fields& fields, const std::string& action, const std::string& key, const std::string& token,
                    const std::string& extra = {});

std::string int_to_string(int value);

/// The blocking, signed HTTP POST behind every server request; made for one exchange.
class KVOCurl {
 public:
  /// Results of an exchange. After a failure `reply` holds the error text.
  static constexpr int kSuccess = 0;
  static constexpr int kFailure = 1;
  static constexpr int kUnreachable = 2;

  static constexpr std::size_t kMaxReplyBytes = 40'959;
  static constexpr std::size_t kMaxLongReplyBytes = 809'599;
  /// A download into a file fails once it has grown beyond this.
  static constexpr std::size_t kMaxFileBytes = std::size_t{32} << 20;

  void setKey(std::string key) { key_ = std::move(key); }
  void setToken(std::string token) { token_ = std::move(token); }
  /// Replaces the five seconds that a whole exchange may take.
  void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

  int sendAndReceive(const std::string& host, int port, const Fields& fields, const std::string& action,
                     std::string& reply, const std::string& extra = {}) const;

  /// With a file, posts to the complete `address` and writes the reply there, readable by its owner only. Without one
  /// it is `sendAndReceive` with room for a long reply.
  int sendAndSave(const std::string& address, int port, const Fields& fields, const std::string& action,
                  std::string& reply, const std::string& file, const std::string& extra = {}) const;

  /// `sendAndReceive`, recorded without its secrets in the writable folder's "exchanges.log".
  int sendAndReceiveWithLog(const std::string& host, int port, const Fields& fields, const std::string& action,
                            std::string& reply, const std::string& extra = {}) const;

 private:
  /// Serialises writes to the exchange log.
  static inline std::mutex m_mutex;

  std::string key_;
  std::string token_;
  std::chrono::milliseconds timeout_ = std::chrono::seconds(5);
};

}  // namespace kvo
