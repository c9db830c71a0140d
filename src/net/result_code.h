#pragma once

/// The first argument of every request callback. Any other value is the server's own error code, with an error tip.
namespace tolvar::result {

inline constexpr int kFailed = -1;         ///< a transport failure other than kUnreachable, or an unreadable reply
inline constexpr int kServiceOk = 0;       ///< success at the account, server-list and update services
inline constexpr int kGameOk = 2;          ///< success at the game server
inline constexpr int kFriendRefused = 31;  ///< accept_friend was refused, and its mail is gone
inline constexpr int kNoHorns = 67;        ///< send_group_msg: no horns are left
inline constexpr int kStateNotOpen = 93;   ///< fight_state_start: the state opens later
inline constexpr int kSessionLost = 252;   ///< the session is no longer valid: back to the title screen
inline constexpr int kUnreachable = 254;   ///< no connection, or no answer in time

}  // namespace tolvar::result
