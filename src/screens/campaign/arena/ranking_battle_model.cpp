/*
 * Holds the player's arena data between screens and derives the weekly countdown from it. Replies
 * arrive as engine dictionaries, and intOf and textOf turn their entries into plain values.
 * Screens reach the shared object through arenaModel(), so what one stores another finds at its
 * next read. Both countdowns are stepped by callers; nothing here runs a timer.
 */
#include "screens/campaign/arena/ranking_battle_model.h"
#include "net/player_scope.h"

#include "data/rules/arena_rules.h"
#include "engine/base/boxed.h"

namespace tolvar {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kSecondsPerHour = 3'600;
constexpr std::int64_t kSecondsPerMinute = 60;
// The server settles the week a little after its own count reaches 0.
constexpr std::int64_t kSettlementDelay = 10;

// The parts are not padded and hours run past 24: 90061 seconds give 25h:1m:1s.
std::string hoursMinutesSeconds(std::int64_t seconds) {
  return std::to_string(seconds / kSecondsPerHour) +
         "h:" + std::to_string(seconds % kSecondsPerHour / kSecondsPerMinute) +
         "m:" + std::to_string(seconds % kSecondsPerMinute) + "s";
}

}  // namespace

// Takes a number stored as Integer or as Text. A null entry, a missing key or another type gives
// 0, which callers cannot tell from a real 0.
int intOf(const engine::Dictionary* entry, const std::string& key) {
  if (!entry) return 0;
  if (const auto* number = entry->get<engine::Integer>(key)) return number->getValue();
  if (const auto* text = entry->get<engine::Text>(key)) return text->intValue();
  return 0;
}

std::string textOf(const engine::Dictionary* entry, const std::string& key) {
  if (!entry) return {};
  if (const auto* text = entry->get<engine::Text>(key)) return text->getValue();
  if (const auto* number = entry->get<engine::Integer>(key)) return std::to_string(number->getValue());
  return {};
}

RankingBattleModele3Object* RankingBattleModele3Object::sharedRankingBattleModele3Object() {
  return PerPlayer<RankingBattleModele3Object>::get([] {
    auto* model = new RankingBattleModele3Object;
    model->init();
    return model;
  });
}

bool RankingBattleModele3Object::init() {
  playerHeroList_.clear();
  return true;
}

void RankingBattleModele3Object::setBaseMsgDictionary(engine::Dictionary* standing) {
  if (!standing) return;
  baseMsgDictionary_ = standing;
  // A key missing from the reply reads as 0 and overwrites the earlier number.
  rank_ = intOf(standing, "rank");
  cd_remain_ = intOf(standing, "cd_remain");
  highest_rank_ = intOf(standing, "highest_rank");
  lowest_rank_ = intOf(standing, "lowest_rank");
  current_win_ = intOf(standing, "current_win");
  highest_win_ = intOf(standing, "highest_win");
  battle_count_remain_ = intOf(standing, "battle_count_remain");
  add_count_today_ = intOf(standing, "add_count_today");
}

// The conditional yields a HeroState pointer, so this calls the pointer overload and not itself.
// An unknown id, or no hero list, clears the current hero.
void RankingBattleModele3Object::setMyHeroState(int heroId) {
  setMyHeroState(mapPlayerHeroList_ ? mapPlayerHeroList_->get<HeroState>(heroId) : nullptr);
}

void RankingBattleModele3Object::setMapPlayerHeroList(engine::Dictionary* heroes) {
  if (!heroes) return;
  mapPlayerHeroList_ = heroes;
  playerHeroList_ = heroes->keys<int>();
}

void RankingBattleModele3Object::decrease_cd_remain() {
  if (cd_remain_ > 0) --cd_remain_;
}

// Null is not ignored here: the numbers become 0 and the countdown 10. A reply of 1 day, 2 hours,
// 3 minutes and 4 seconds gives 86400 + 7200 + 180 + 4 + 10 = 93794.
void RankingBattleModele3Object::SetRankBattleInfoBaseDict(engine::Dictionary* week) {
  rankBattleInfoBaseDict = week;
  lastRank_ = intOf(week, "last_rank");
  isGetReward_ = intOf(week, "is_get_reward");
  day_ = intOf(week, "day");
  hour_ = intOf(week, "hour");
  minute_ = intOf(week, "minute");
  second_ = intOf(week, "second");
  countDownTime_ =
      day_ * kSecondsPerDay + hour_ * kSecondsPerHour + minute_ * kSecondsPerMinute + second_ + kSettlementDelay;
}

int RankingBattleModele3Object::GetWhitchAward() const { return rules::arenaAwardTier(lastRank_); }

// Stops at 0, so GetIsCountDownEqualToZero then stays true until another weekly reply restarts the
// count.
void RankingBattleModele3Object::DecreaseCountDownTime() {
  if (countDownTime_ >= 1) --countDownTime_;
}

std::string RankingBattleModele3Object::GetCountDownTime() const { return hoursMinutesSeconds(countDownTime_); }

std::string RankingBattleModele3Object::GetTimeFormat(int seconds) const { return hoursMinutesSeconds(seconds); }

}  // namespace tolvar
