#include "sandbox/rules/online_award.h"

#include <algorithm>

#include "sandbox/state/refusal.h"

namespace sandbox {
namespace {

constexpr Seconds kWaitPerAward = 300;
// The game checks the clock every 20 s, on a beat that a claim does not reset, and saves its countdown once a minute
// on the claim's beat: its last save can come up to a check's period after the last check that is counted here.
constexpr Seconds kClockCheckPeriod = 20;
// The game's countdown ticks on its own clock, and this one counts whole seconds.
constexpr Seconds kClockSlack = kClockCheckPeriod + 5;

// What the game counts down for the awards left.
Seconds wholeAwardWait(const Player& player) { return kWaitPerAward * std::max(player.daily.onlineAwards, 0); }

// What is left of the wait at the log-in or claim that it counts from.
Seconds owedAwardWait(const Player& player) {
  const Seconds whole = wholeAwardWait(player);
  return player.daily.awardWait < 0 ? whole : std::min(player.daily.awardWait, whole);
}

}  // namespace

void startAwardWait(Player& player, Seconds now) {
  Daily& daily = player.daily;
  const Seconds served = std::max(Seconds{0}, daily.awardCheckedAt - daily.awardWaitFrom);
  daily.awardWait = std::max(Seconds{0}, owedAwardWait(player) - served);
  daily.awardWaitFrom = daily.awardCheckedAt = now;
}

void noteCityClockCheck(Player& player, Seconds now) {
  // With no award left the game counts nothing down.
  if (player.daily.onlineAwards > 0) player.daily.awardCheckedAt = now;
}

void claimOnlineAward(Player& player, Seconds now) {
  Daily& daily = player.daily;
  require(daily.onlineAwards > 0, Code::AlreadyTaken);
  require(now - daily.awardWaitFrom + kClockSlack >= owedAwardWait(player), Code::NotEarned);
  --daily.onlineAwards;
  // The game starts the whole wait for the awards left; after the last one it forgets its count, and the next day's
  // awards wait the whole time.
  daily.awardWait = daily.onlineAwards > 0 ? wholeAwardWait(player) : -1;
  daily.awardWaitFrom = daily.awardCheckedAt = now;
}

}  // namespace sandbox
