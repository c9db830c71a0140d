#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tolvar::test {

/// What one request must send and hand over.
struct RequestRow {
  /// Gets the result code and the callback's other arguments, written as words.
  using Report = std::function<void(int code, std::string data)>;

  std::function<int(Report)> start;
  /// The listener, the action ("/" for none), then name=value for each field beyond "user_id". Shorthands: "A" is the
  /// account service's five fields, "P" the local "player_id", "nosession" the empty token, and "http=N" and "down=N"
  /// the codes for an HTTP error and a refused connection where they are not -1 and 254.
  std::string wire;
  /// The data of a failure.
  std::string failure;
  /// The data of a success, with the reply's numbers and texts written as their members' names; then "Figure=value"
  /// for each of the player's figures that changes from 100. "+name" only adds a member to the reply.
  std::string success;
};

const std::vector<RequestRow>& requestTable();

}  // namespace tolvar::test
