#include "sandbox/rules/online_award.h"

#include <algorithm>

#include "sandbox/state/refusal.h"

namespace sandbox {
namespace {

constexpr Seconds kWaitPerAward = 300;
// The game's countdown ticks on its own clock, and this one counts whole seconds.
constexpr Seconds kClockSlack = 5;

}  // namespace

Seconds wholeAwardWait(const Player& player) { return kWaitPerAward * std::max(player.daily.onlineAwards, 0); }

Seconds owedAwardWait(const Player& player) {
  const Seconds whole = wholeAwardWait(player);
  return player.daily.awardWait < 0 ? whole : std::min(player.daily.awardWait, whole);
}

void startAwardWait(Player& player, Seconds now) {
  Daily& daily = player.daily;
  const Seconds served = std::max(Seconds{0}, daily.awardCheckedAt - daily.awardWaitFrom);
  daily.awardWait = std::max(Seconds{0}, owedAwardWait(player) - served);
  daily.awardWaitFrom = daily.awardCheckedAt = now;
}

void noteCityClockCheck(Player& player, Seconds now) { player.daily.awardCheckedAt = now; }

void claimOnlineAward(Player& player, Seconds now) {
  Daily& daily = player.daily;
  require(daily.onlineAwards > 0, Code::AlreadyTaken);
  require(now - daily.awardWaitFrom + kClockSlack >= owedAwardWait(player), Code::NotEarned);
  --daily.onlineAwards;
  daily.awardWait = wholeAwardWait(player);
  daily.awardWaitFrom = daily.awardCheckedAt = now;
}

}  // namespace sandbox
