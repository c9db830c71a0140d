#pragma once

#include <cstdint>
#include <functional>

namespace kvo {

/// The bridge to the host's payment module.
class AlipayHelper {
 public:
  /// What the payment module asks of the game and tells it, all on a Java thread.
  struct Game {
    /// The local player's uuid on the server; 0 before login.
    std::function<std::int64_t()> playerUuid;
    std::function<int()> selectedServerId;
    std::function<void()> onPaid;
  };

  AlipayHelper() = delete;

  /// Set at start-up.
  static void setGame(Game game);

  /// Hands the pack to the payment module. Only a successful payment is ever reported back.
  static bool purchase(const char* productId, const char* subject, const char* body, const char* price);
};

}  // namespace kvo
