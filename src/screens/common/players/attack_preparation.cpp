/*
 * Sends two or three requests together and joins their replies into a single code for the screen.
 * Each reply leaves its data in gathered_, from which the create methods later build the hero
 * selection or the revenge screen.
 */
#include "screens/common/players/attack_preparation.h"

#include "net/game_state.h"
#include "screens/common/routes.h"

namespace tolvar {

void AttackPreparation::request(FriendState* target, HeroState* defender, bool detect) {
  if (!routes().heroSelection.available()) return;
  target_ = target;
  // Drops the data of an earlier attack. Without detection the defender given here, possibly null,
  // is the one that stays.
  gathered_ = {defender, nullptr, nullptr};
  // The count must equal the requests sent below: three with detection, two without.
  screen_.joinReplies(replies_, detect ? 3 : 2, readyCode_);

  const auto keepHeroes = replies_.part([this](engine::Dictionary* heroes) { loadInfoPlayerHeroListCallback(heroes); });
  const auto keepDefender = replies_.part([this](HeroState* hero) { getDetectHeroCallback(hero); });
  const auto keepOccupation =
      replies_.part([this](OccupyState* summary, int value) { getOccupyInfoCallback(summary, value); });
  GameState* state = GameState::shareState();
  // The chain stops at the first request that does not start; the join could then never fill up,
  // so it is cancelled.
  const bool started = state->doLoadInfoPlayerHeroList(&screen_, keepHeroes) &&
                       (!detect || state->doGetDetectHero(target->getUuid(), &screen_, keepDefender)) &&
                       state->doGetOccupyInfo(state->getPlayerId(), &screen_, keepOccupation);
  if (!started) replies_.cancel();
  screen_.awaitReply(started);
}

engine::Node* AttackPreparation::createHeroSelection() const {
  constexpr int kUnusedTowerLevel = 1;
  return routes().heroSelection(gathered_.defendingHero, target_, gathered_.myHeroes, FightType::Player,
                                gathered_.myOccupyState, kUnusedTowerLevel);
}

engine::Node* AttackPreparation::createRevenge() const {
  return routes().revenge(gathered_.defendingHero, target_, gathered_.myHeroes, gathered_.myOccupyState);
}

}  // namespace tolvar
