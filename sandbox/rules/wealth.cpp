/*
 * Holds the arithmetic of a player's purses, levels and daily allowances. Experience and prestige
 * go through earn like money, so they share its cap before they are turned into levels or grades.
 * The VIP level is derived from the cash bought and feeds the allowances that startDay hands out.
 */
#include "sandbox/rules/wealth.h"

#include "data/rules/city_rules.h"

namespace sandbox {
namespace {

constexpr std::int64_t kFullPurse = 999'999'999;
constexpr Seconds kDay = Seconds{24} * 60 * 60;
constexpr std::array kCashForVipLevel{50, 150, 300, 600, 1500, 3000};
constexpr int kTutorialShopDone = 165;

constexpr int kFreeRefreshes = 3;
constexpr int kFreeLevies = 2;
constexpr int kOnlineAwards = 3;
constexpr int kTowerAttempts = 3;

}  // namespace

// The check comes before the subtraction, so a refused request leaves the purse untouched.
void spend(int& purse, std::int64_t amount, Code shortage) {
  require(amount <= purse, shortage);
  purse -= static_cast<int>(amount);
}

// The sum is made in 64 bits and capped before it is narrowed, so it cannot overflow the int.
void earn(int& purse, std::int64_t amount) { purse = static_cast<int>(std::min(purse + amount, kFullPurse)); }

void gainExp(const Tables& tables, int& level, int& exp, int amount) {
  earn(exp, amount);
  while (tables.expToLeave(level) > 0 && exp >= tables.expToLeave(level)) exp -= tables.expToLeave(level++);
  // A cost of 0 marks the top level, where leftover experience is dropped.
  if (tables.expToLeave(level) == 0) exp = 0;
}

void gainPrestige(const Tables& tables, Player& player, int amount) {
  earn(player.prestige, amount);
  // One gain can raise several grades. Unlike experience, prestige left at the last grade is kept.
  while (tables->getPrestigeGrowUpInfo(player.grade + 1)) {
    const int needed = tables->getParameter("playerRankUpgradeExp", player.grade);
    if (needed <= 0 || player.prestige < needed) break;
    player.prestige -= needed;
    ++player.grade;
  }
}

int vipLevel(const Player& player) {
  // Counts the thresholds reached: 320 cash bought passes 50, 150 and 300, so level 3.
  return static_cast<int>(std::ranges::count_if(kCashForVipLevel, [&](int cash) { return player.cashBought >= cash; }));
}

int salary(const Player& player) { return 50 + 10 * player.grade; }

int heroLimit(const Player& player) { return std::min(5 + player.level / 5, 12); }

int palaceLimit(const Tables& tables, const Player& player) {
  return std::min({tables->getParameter("palaceUpgradeLimit", player.grade),
                   rules::palaceLimitByPlayerLevel(player.level), rules::kMaxBuildingLevel});
}

void startDay(Player& player, Seconds now) {
  const std::int64_t today = now / kDay;
  // A player with no login day yet goes on even if the stored day is already today, or the first
  // allowances would be missing.
  if (today == player.daily.day && player.loginDays > 0) return;
  // Must run before the reset below, which wipes the stored day. A gap of more than one day starts
  // the count at 1 again.
  player.loginDays = today == player.daily.day + 1 ? player.loginDays + 1 : 1;

  // The game keeps the online award's countdown across days, so its wait goes on where the day before left it.
  const Daily before = player.daily;
  Daily& daily = player.daily = {};
  daily.awardWait = before.awardWait;
  daily.awardWaitFrom = before.awardWaitFrom;
  daily.awardCheckedAt = before.awardCheckedAt;
  daily.day = today;
  daily.tavernRefreshes = daily.academyRefreshes = kFreeRefreshes + vipLevel(player);
  daily.coinLevies = daily.foodLevies = kFreeLevies + vipLevel(player);
  daily.onlineAwards = kOnlineAwards;
  daily.towerAttempts = kTowerAttempts;
}

bool salaryIsDue(const Player& player) { return !player.daily.salaryTaken && player.tutorial >= kTutorialShopDone; }

}  // namespace sandbox
