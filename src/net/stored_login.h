#pragma once

#include <cstdint>
#include <optional>

namespace tolvar {

/// A copy of the two preferences that name and sign a request. They live in Java, and attaching a request's new
/// thread to it costs as much as a local exchange, so they are read again only after a preference was written.
class StoredLogin {
 public:
  struct Values {
    std::int64_t userId = 0;
    int sessionNumber = 0;
  };

  /// Zeros while nobody has logged in.
  Values current();

 private:
  Values values_;
  std::optional<unsigned> revision_;
};

}  // namespace tolvar
