/*
 * Works out which achievement level a group stands at and how far the player has come towards it.
 * The counters and the claimed ids are kept in their boxed form and unpacked for each calculation,
 * so a new list or a new claim counts at once. The goal arithmetic itself lies in the achievement
 * rules, and the tip message is built on top of both.
 */
#include "screens/common/models/achievement_model.h"
#include "net/player_scope.h"

#include <algorithm>
#include <utility>

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "data/rules/achievement_rules.h"
#include "engine/base/boxed.h"
#include "screens/common/kit/format_text.h"

namespace tolvar {
namespace {

constexpr std::size_t kNamesShown = 4;

AchievementModel3Object* instance = nullptr;

std::vector<int> unboxed(const engine::Array* list) {
  std::vector<int> numbers;
  if (!list) return numbers;
  for (const auto* number : list->all<engine::Integer>()) numbers.push_back(number->getValue());
  return numbers;
}

// The index in the list is the counter's type, so index 0 is not read. A missing list or entry
// leaves that counter at its default.
rules::AchievementCounters readCounters(const engine::Array* list) {
  rules::AchievementCounters counters;
  if (!list) return counters;
  for (int type = 1; type <= rules::kLastNumberCounter; ++type) {
    if (const auto* number = list->at<engine::Integer>(type)) counters.numbers[type] = number->getValue();
  }
  counters.passedLevels = unboxed(list->at<engine::Array>(rules::kPassedLevelsCounter));
  counters.finishedCampaigns = unboxed(list->at<engine::Array>(rules::kFinishedCampaignsCounter));
  return counters;
}

}  // namespace

AchievementModel3Object* AchievementModel3Object::sharedAchievementModel3Object() {
  if (!instance) {
    instance = new AchievementModel3Object;
    // Each new instance registers its purge again, as a purge leaves no model behind.
    PlayerScope::addOnce(purgeSharedAchievementModel3Object);
  }
  return instance;
}

// The screen that purges the model may still be using it in this frame.
void AchievementModel3Object::purgeSharedAchievementModel3Object() {
  // With the pointer cleared at once, a later call in the same frame starts an empty model beside
  // the old one.
  if (instance) std::exchange(instance, nullptr)->autorelease();
}

void AchievementModel3Object::AddAchievementId(int id) {
  if (!claimed_) claimed_ = engine::Dictionary::create();
  // Only the key matters, since isClaimed asks whether the id is present; the 1 is a filler.
  claimed_->set(id, engine::Integer::create(1));
}

// With ids 11, 12, 13 and the first two claimed, the index goes 0, 1, 2. It is still 2 when all
// three are claimed, because the loop stops at the last level. An empty group also gives 0, so a
// caller that indexes with the result needs at least one level.
int AchievementModel3Object::GetCurAchievementId2(const std::vector<AchievementInfo*>& group) const {
  int level = 0;
  while (level + 1 < std::ssize(group) && isClaimed(group[level]->getid())) ++level;
  return level;
}

int AchievementModel3Object::GetCurAchievementId(const engine::Array* group) const {
  return group ? GetCurAchievementId2(group->all<AchievementInfo>()) : 0;
}

int AchievementModel3Object::NeedProgress(const Goal& goal) { return rules::neededProgress(goal); }

int AchievementModel3Object::CaculateProgress(const Goal& goal) const {
  rules::AchievementCounters counters = readCounters(counters_);
  // The number of claims comes from the claimed ids, not from the counter list, so a reward just
  // noted is included.
  if (claimed_) counters.claimedCount = claimed_->count();
  return rules::goalProgress(goal, counters);
}

std::vector<const AchievementInfo*> AchievementModel3Object::waitingRewards() const {
  std::vector<const AchievementInfo*> waiting;
  const auto collect = [&](const std::vector<int>& order, const AchievementGroups& groups) {
    // The key list fixes the order of the result; each of its keys must exist in the groups.
    for (const int key : order) {
      const auto& group = groups.at(key);
      const AchievementInfo* level = group[GetCurAchievementId2(group)];
      // The claimed check is still needed here: in a finished group the current level is the last
      // one, already claimed.
      if (isComplete(level->getgoal()) && !isClaimed(level->getid())) waiting.push_back(level);
    }
  };
  const GameInfo* tables = GameInfo::sharedInfo();
  collect(tables->getAchievementVecRoadId(), tables->getAchievementMapRoad());
  collect(tables->getAchievementVecFightId(), tables->getAchievementMapFight());
  return waiting;
}

std::string AchievementModel3Object::GetNotReceiveAchievementNameStr() const {
  const auto waiting = waitingRewards();
  if (waiting.empty()) return {};
  std::string names;
  // Each name is followed by a comma, and "...," stands for the ones beyond.
  for (std::size_t i = 0; i < std::min(waiting.size(), kNamesShown); ++i) names += waiting[i]->getname() + ",";
  // Two waiting rewards give "A,B,", and five give "A,B,C,D,...,".
  if (waiting.size() > kNamesShown) names += "...,";
  return formatText(languageText("AchievementRoadLayer", "TipContent"), {names});
}

}  // namespace tolvar
