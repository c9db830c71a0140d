/*
 * Plays a fight's rules tick by tick without a scene, and gets the parameters for such fights from
 * the sandbox. The two open functions pick the last free hero, send their requests and settle; the
 * callbacks fill local variables by reference, so these may be read only after settling. A refused
 * fight shows as an object that was never filled in, and is thrown from there.
 */
#include "tests/support/fight_simulation.h"

#include <stdexcept>

#include "engine/base/object.h"
#include "fight/fight_messages.h"
#include "fight/fight_state.h"
#include "fight/skills/skill.h"
#include "net/game_state.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/opponents.h"
#include "screens/campaign/face_off/face_off.h"

namespace tolvar::test {
namespace {

// Turns ticks into seconds, so it has to agree with FightState::kTickSeconds. With the limit
// below, a fight gets at most 12000 ticks.
constexpr int kTicksPerSecond = 20;
constexpr int kLongestFightSeconds = 600;

/// Changes with every blow, healing or fall on the field.
long fieldHealth(const FightState& fight) {
  long sum = 0;
  for (const FightUnit* unit : fight.allUnits()) sum += unit->getHp();
  return sum;
}

void castWhatIsReady(FightState& fight) {
  if (!fight.getOffenceHero() || !fight.getOffenceHero()->isAlive()) return;
  const int skills = static_cast<int>(fight.getVecSkillId(FightUnitSideType::Offence).size());
  for (int slot = 0; slot < skills; ++slot) {
    // Slots that are still cooling down or hold no skill are passed over.
    if (fight.getSkillCountdown(slot) != 0 || fight.getSkillIdByMenuIndex(slot) == 0) continue;
    fight.onMessage(FMUseSkill::create(Skill::create(fight.getSkillIdByMenuIndex(slot), slot)));
    if (fight.getStateValue() == FightStateValue::SelectingTarget && fight.getDeffenceHero())
      fight.onMessage(FMClick::create(fight.getDeffenceHero()->getCenterPosition()));
    // If the click was not accepted as a target, or there was no hero to click, selection is
    // called off so that the next slot starts from a normal state.
    if (fight.getStateValue() == FightStateValue::SelectingTarget) fight.exitSelectTargetMode();
  }
}

HeroState* lastFreeHero(Journey& journey) {
  GameState* state = GameState::shareState();
  // The list is loaded anew, so the choice follows what the server holds now, including edits to
  // its world.
  state->doLoadInfoPlayerHeroList(nullptr, nullptr);
  journey.settle();
  const std::vector<HeroState*> heroes = freeHeroes(state->getMapPlayerHeroList());
  if (heroes.empty()) throw std::runtime_error("the player has no hero free to fight");
  return heroes.back();
}

}  // namespace

FightOutcome simulateFight(FightState& fight, Generalship generalship) {
  fight.run();
  while (fight.getStateValue() == FightStateValue::Opening) fight.tick(FightState::kTickSeconds);
  if (generalship == Generalship::kScripted) fight.onMessage(FMForward::create());
  // Taken after the opening and before the first counted tick, this is the level against which the
  // first blow is noticed.
  const long untouched = fieldHealth(fight);
  int firstBlow = -1;
  int tick = 0;
  for (; !fight.isDecided() && tick < kLongestFightSeconds * kTicksPerSecond; ++tick) {
    // Skills are tried once per game second, on ticks 0, 20, 40 and so on.
    if (generalship == Generalship::kScripted && tick % kTicksPerSecond == 0) castWhatIsReady(fight);
    fight.tick(FightState::kTickSeconds);
    // No director runs here to empty the engine's pool, so the loop does it after each tick.
    engine::drainPool();
    if (firstBlow < 0 && fieldHealth(fight) != untouched) firstBlow = tick;
  }
  // The result is read before pausing, so it cannot depend on what pausing does to the state.
  const bool won = fight.getStateValue() == FightStateValue::Won;
  fight.pause();
  // A first blow at tick 100 and an end at tick 700 give 30 seconds.
  return {won, static_cast<float>(tick - std::max(firstBlow, 0)) / kTicksPerSecond};
}

void refitLastHero(Journey& journey, int soldierLevel, int cells) {
  // This changes the server's world alone. The game learns of it when an open function loads the
  // heroes and formations, so refit first and open afterwards.
  journey.server->editWorld([&](sandbox::World& world) {
    sandbox::Player& lord = world.player(journey.playerId);
    sandbox::Hero& hero = lord.heroes.back();
    hero.wounds = 0;
    hero.formation = sandbox::spreadSoldiers(sandbox::HeroStats(world.tables, hero).capacity, cells,
                                             sandbox::soldierMix(soldierLevel, 0));
    lord.food = 100000;
  });
}

engine::Retained<FightParams> openCampaignFight(Journey& journey, int cityId) {
  GameState* state = GameState::shareState();
  // The hero is retained because the requests that follow may replace the list it came from.
  const engine::Retained<HeroState> hero = lastFreeHero(journey);
  HeroFormation formation{};
  engine::Retained<HeroState> defender;
  HeroFormation defence{};
  int comboRate = 0;
  state->doLoadInfoPlayerPhalanx(nullptr, [&](int, PhalanxMap* all) { formation = all->at(hero->getUuid()); });
  state->doGetBattleFightInfo(state->getPlayerId(), cityId, nullptr, [&](int, HeroState* enemy, NPCState* army) {
    defender = enemy;
    if (army) defence = formationOf(*army);
  });
  // The requests go out together and one settle waits for them all, so the start is sent before it
  // is known whether there is a defender.
  state->doBattleFightStart(state->getPlayerId(), cityId, hero->getUuid(), nullptr,
                            [&](int, auto*, int rate, int) { comboRate = rate; });
  journey.settle();
  if (!defender) throw std::runtime_error("city " + std::to_string(cityId) + " is not open");
  auto params = engine::makeRetained<FightParams>();
  // One rate from the reply fills both combo places; the tower's reply brings two.
  params->initWithParams(FightType::Battle, state->getPlayerState(), nullptr, hero, nullptr,
                         phalanxesOf(hero->getUuid(), formation), "", defender, nullptr, phalanxesOf(2, defence),
                         comboRate, comboRate);
  params->setCityId(cityId);
  return params;
}

engine::Retained<FightParams> openTowerFight(Journey& journey, int level) {
  GameState* state = GameState::shareState();
  const engine::Retained<HeroState> hero = lastFreeHero(journey);
  // The player's tower level is set on the server before the challenge is sent, so a test can ask
  // for a level without climbing to it.
  journey.editPlayer([&](sandbox::Player& climber) { climber.towerLevel = level; });
  engine::Retained<FightParams> params;
  state->doChallengeStart(
      state->getPlayerId(), level, hero->getUuid(), nullptr,
      [&](int code, PlayerState* player, engine::Dictionary* statuses, HeroState* own, HeroState* enemy,
          engine::Array* phalanxes, engine::Array* enemyPhalanxes, int heroComboRate, int soldierComboRate) {
        // On failure the params stay null, and the throw waits until after settling instead of
        // leaving through the callback.
        if (code != result::kGameOk || !own || !enemy) return;
        params = engine::makeRetained<FightParams>();
        params->initWithParams(FightType::SkyLevel, player, statuses, own, nullptr, phalanxes, enemy->getName(), enemy,
                               nullptr, enemyPhalanxes, heroComboRate, soldierComboRate);
      });
  journey.settle();
  if (!params) throw std::runtime_error("tower level " + std::to_string(level) + " is refused");
  params->setSkyLevel(level);
  return params;
}

}  // namespace tolvar::test
