#pragma once

#include <map>
#include <mutex>
#include <vector>

namespace tolvar {

/// Gives each of the server's 64-bit uuids a small positive client id for this run. Thread-safe.
class UuidMappingTable {
 public:
  static UuidMappingTable* sharedMappingTable();
  /// Forgets every id. No other thread may be using the table.
  static void purge();

  /// The client id of a uuid, assigned at first sight. The uuid 0 gets one like any other.
  int toUuid32(long long uuid);
  /// The uuid of a client id; 0 for an id that was never given.
  long long toUuid64(int id) const;

 private:
  mutable std::mutex mutex_;
  std::vector<long long> uuids_{0};  // by client id; id 0 means "no object"
  std::map<long long, int> ids_;
};

}  // namespace tolvar
