/*
 * Lists the tutorial's stages, each with its first step, its checkpoint and a function that asks
 * the server whether its goal is reached. Such a function starts one request and returns at once
 * with the starter's answer. The verdict comes later through judging, which wraps a test of the
 * reply's data into the request's callback.
 */
#include "screens/common/tutorial/tutorial_stages.h"

#include <algorithm>

#include "data/building_state.h"
#include "data/campaign_state.h"
#include "data/ids.h"
#include "data/player_state.h"
#include "net/game_state.h"
#include "screens/common/tutorial/tutorial_step.h"

namespace tolvar {
namespace {

using engine::Dictionary;
using Verdict = TutorialStage::Verdict;

constexpr int kFirstBattle = 10001;
constexpr int kCampaignBattles = 1;

// A request callback that judges the reply's data, if there is any.
template <class Test>
auto judging(Verdict verdict, Test test) {
  // Both captures are copies, because the callback outlives the call that made it. Missing data
  // gives false without running the test, and the result is passed on unchanged, so the receiver
  // can tell a failed request from a goal not reached.
  return [verdict, test](int result, auto* data) -> void { verdict(result, data && test(*data)); };
}

// The template arguments make each building's check a plain function, which the table can point
// to. Level 0 accepts a building of any level from 0 up.
template <int kBuilding, int kLevel = 0>
int hasBuilding(Verdict verdict) {
  return GameState::shareState()->doLoadInfoPlayerBuilding(
      nullptr, judging(verdict, [](const Dictionary& buildings) {
        return std::ranges::any_of(buildings.all<BuildingState>(), [](const BuildingState* building) {
          return building->getId() == kBuilding && building->getLv() >= kLevel;
        });
      }));
}

int hasTwoHeroes(Verdict verdict) {
  return GameState::shareState()->doLoadInfoPlayerHeroList(
      nullptr, judging(verdict, [](const Dictionary& heroes) { return heroes.count() >= 2; }));
}

int hasTwoArmies(Verdict verdict) {
  return GameState::shareState()->doLoadInfoPlayerPhalanx(
      nullptr, judging(verdict, [](const PhalanxMap& formations) {
        // Counts formations, not cells: troops in two cells of one formation make one army, and
        // the goal needs two.
        return std::ranges::count_if(formations, [](const auto& formation) {
                 return std::ranges::any_of(formation.second, [](const auto& cell) {
                   const auto& [code, count] = cell;
                   return code != 0 && count != 0;
                 });
               }) > 1;
      }));
}

int hasFought(Verdict verdict) {
  GameState* state = GameState::shareState();
  return state->doGetBattleInfo(state->getPlayerId(), kCampaignBattles, nullptr,
                                judging(verdict, [](const Dictionary& battles) {
                                  const auto* battle = battles.get<BattleState>(kFirstBattle);
                                  // A battle that the reply does not list counts as not fought.
                                  return battle && battle->getFirstTime() == 0;
                                }));
}

int hasSpentGold(Verdict verdict) {
  return GameState::shareState()->doLoadInfoPlayer(
      nullptr, judging(verdict, [](const PlayerState& player) { return player.getGold() <= 0; }));
}

int hasAchievement(Verdict verdict) {
  GameState* state = GameState::shareState();
  return state->doGetAchievementCompleteList(
      state->getPlayerId(), nullptr, judging(verdict, [](const Dictionary& completed) { return !completed.empty(); }));
}

// Rows follow the order of the steps, without overlap. The palace's covers steps 2 to 4 and needs
// level 2. The welcome, step 1, belongs to no row.
constexpr TutorialStage kStages[] = {
    {step::kTapPalace, step::kConfirmUpgrade, hasBuilding<building_id::kPalace, 2>},
    {step::kMarketOpenPanel, step::kMarketConfirm, hasBuilding<building_id::kMarket>},
    {step::kFarmOpenPanel, step::kFarmConfirm, hasBuilding<building_id::kFarm>},
    {step::kTavernOpenPanel, step::kTavernConfirm, hasBuilding<building_id::kTavern>},
    {step::kTapTavern, step::kCloseTavern, hasTwoHeroes},
    {step::kBarracksOpenPanel, step::kBarracksConfirm, hasBuilding<building_id::kInfantryBarracks>},
    {step::kHeroesOpenPanel, step::kCloseHeroes, hasTwoArmies},
    {step::kAboutCampaign, step::kBackToCity, hasFought},
    {step::kAboutShop, step::kCloseShop, hasSpentGold},
    {step::kHospitalOpenPanel, step::kHospitalConfirm, hasBuilding<building_id::kHospital>},
    {step::kAboutMap, step::kLeaveMap, nullptr},
    {step::kAboutAchievements, step::kFarewell, hasAchievement},
};

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const TutorialStage> tutorialStages() { return kStages; }

}  // namespace tolvar
