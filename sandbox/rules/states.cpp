/*
 * Keeps track of who holds each state and what defends it. A holding lives in its ruler's own
 * list, so the ruler is found by searching the players, and a state without one falls back on its
 * own troops. A fight runs from stateDefence, which builds the defender, to bookDefence, which
 * takes the losses out of the garrison, and handOver moves the state to a winner. The soldiers of
 * a holding are counted by kind, 0 to 2, while its formation stores soldier codes; garrisonKind
 * and garrisonCode translate between them.
 */
#include "sandbox/rules/states.h"

#include <algorithm>
#include <vector>

#include "sandbox/rules/heroes.h"

namespace sandbox {
namespace {

constexpr std::array<int, kStateCount> kLevelLimits{30, 40, 50, 60, 70, 80, 90, 100, 100};
// Only the last state asks for a grade and for states held already, as the map shows.
constexpr std::array<int, kStateCount> kGradeLimits{0, 0, 0, 0, 0, 0, 0, 0, 23};
constexpr std::array<int, kStateCount> kHoldingsNeeded{0, 0, 0, 0, 0, 0, 0, 0, 3};
constexpr std::array<int, 3> kGarrisonCodes{14, 24, 34};
constexpr std::array<int, 3> kGarrisonPrices{20, 30, 40};
constexpr int kDetectBase = 150;
constexpr int kDetectPerState = 50;
constexpr Seconds kRestAfterCapture = Seconds{2} * 60 * 60;
constexpr int kSeededStates = 3;
// A new holder's formation: every kind in the front row, and the hero's cell empty.
constexpr std::array<int, rules::kFormationCells> kFirstFormation{14, 24, 34, 14, 0, 24, 34, 14, 24};

// State ids start at 1 and the tables at 0. An id out of range is pulled to the nearest state, so
// 0 reads the first entry and 12 the ninth.
std::size_t indexOf(int state) { return static_cast<std::size_t>(std::clamp(state, 1, kStateCount) - 1); }

}  // namespace

// The search stops at the first holder, which relies on a state having one ruler at most; handOver
// keeps to that by removing the old holding before it adds the new one.
Player* rulerOf(World& world, int state) {
  for (Player* player : world.everyone()) {
    if (holdingOf(*player, state)) return player;
  }
  return nullptr;
}

// The pointer leads into the player's list, so it must not be kept across adding or erasing a
// garrison.
Holding* holdingOf(Player& player, int state) {
  const auto found = std::ranges::find(player.garrisons, state, &Holding::state);
  return found == player.garrisons.end() ? nullptr : &*found;
}

Holding& ownHolding(Player& player, int state) {
  Holding* holding = holdingOf(player, state);
  require(holding != nullptr, Code::NotStateHolder);
  return *holding;
}

int stateLevelLimit(int state) { return kLevelLimits[indexOf(state)]; }
int stateGradeLimit(int state) { return kGradeLimits[indexOf(state)]; }
int stateHoldingsNeeded(int state) { return kHoldingsNeeded[indexOf(state)]; }
// State 1 costs 200 and state 9 costs 600.
int detectPrice(int state) { return kDetectBase + kDetectPerState * state; }
// A kind outside 0 to 2 throws std::out_of_range here and in garrisonCode, so a kind from
// garrisonKind must be checked for -1 first.
int garrisonPrice(int kind) { return kGarrisonPrices.at(static_cast<std::size_t>(kind)); }
int garrisonCode(int kind) { return kGarrisonCodes.at(static_cast<std::size_t>(kind)); }

int garrisonKind(int code) {
  const auto found = std::ranges::find(kGarrisonCodes, code);
  return found == kGarrisonCodes.end() ? -1 : static_cast<int>(found - kGarrisonCodes.begin());
}

Seconds restLeft(World& world, int state) {
  Player* ruler = rulerOf(world, state);
  const Holding* holding = ruler ? holdingOf(*ruler, state) : nullptr;
  return holding ? std::max<Seconds>(0, holding->restsUntil - world.now) : 0;
}

bool isClosed(World& world, int state) {
  if (restLeft(world, state) > 0) return true;
  // States open in order: state 4 stays closed until 1, 2 and 3 all have a ruler. State 1 has none
  // before it, so only its rest can close it.
  for (int earlier = 1; earlier < state; ++earlier) {
    if (!rulerOf(world, earlier)) return true;
  }
  return false;
}

Formation garrisonFormation(const Holding& holding) {
  Formation formation{};
  for (std::size_t kind = 0; kind < kGarrisonCodes.size(); ++kind) {
    std::vector<std::size_t> cells;
    for (std::size_t cell = 0; cell < holding.codes.size(); ++cell) {
      if (holding.codes[cell] == kGarrisonCodes[kind] && cell != rules::kHeroCell) cells.push_back(cell);
    }
    const int total = holding.soldiers[kind];
    for (std::size_t index = 0; index < cells.size(); ++index) {
      // The first cells take the remainder one by one, so no soldier is lost in the division: 80
      // over three cells gives 27, 27 and 26. A kind without a cell skips this loop, which also
      // avoids dividing by zero, and its soldiers stay in reserve.
      const int share = total / static_cast<int>(cells.size()) +
                        (static_cast<int>(index) < total % static_cast<int>(cells.size()) ? 1 : 0);
      if (share > 0) formation[cells[index]] = {kGarrisonCodes[kind], share};
    }
  }
  return formation;
}

Opponent stateDefence(World& world, int state) {
  Player* ruler = rulerOf(world, state);
  Opponent defence = stateOpponent(world.tables, state);
  if (!ruler) return defence;
  const Holding& holding = *holdingOf(*ruler, state);
  const auto protector = std::ranges::find(ruler->heroes, holding.protector, &Hero::id);
  // This is a copy, so clearing the wounds and setting the formation below leave the ruler's hero
  // as it was. If the protector is not found, the state's own hero leads the garrison instead.
  if (protector != ruler->heroes.end()) defence.hero = *protector;
  defence.hero.wounds = 0;
  defence.hero.formation = garrisonFormation(holding);
  return defence;
}

int bookDefence(World& world, int state, const Formation& defenders,
                const std::array<int, rules::kFormationCells>& fallen) {
  Player* ruler = rulerOf(world, state);
  Holding* holding = ruler ? holdingOf(*ruler, state) : nullptr;
  int standing = 0;
  for (std::size_t cell = 0; cell < defenders.size(); ++cell) {
    const Cell& defender = defenders[cell];
    // The game counts survivors; more of them than marched out would be no losses at all.
    const int lost = std::clamp(fallen[cell], 0, defender.count);
    standing += defender.count - lost;
    const int kind = garrisonKind(defender.code);
    if (holding && kind >= 0) {
      int& kept = holding->soldiers[static_cast<std::size_t>(kind)];
      // The garrison may hold fewer soldiers than the formation that fought, so the count stops at
      // 0.
      kept = std::max(0, kept - lost);
    }
  }
  if (!holding) return standing;
  return holding->soldiers[0] + holding->soldiers[1] + holding->soldiers[2];
}

void handOver(World& world, Player& winner, Uuid hero, int state) {
  if (Player* ruler = rulerOf(world, state)) {
    // Copied, because the holding is erased below while its protector's id is still needed.
    const Holding lost = *holdingOf(*ruler, state);
    for (Hero& each : ruler->heroes) {
      if (each.id == lost.protector) each.duty = rules::kHeroFree;
    }
    std::erase_if(ruler->garrisons, [state](const Holding& holding) { return holding.state == state; });
  }
  for (Hero& each : winner.heroes) {
    if (each.id == hero) each.duty = rules::kHeroHoldingState;
  }
  // The new garrison starts without soldiers, and the state rests for two hours, which gives the
  // winner time to fill it.
  winner.garrisons.push_back({state, hero, {}, kFirstFormation, world.now + kRestAfterCapture});
}

// The strongest computers hold them, the strongest of them the third.
void seedStates(World& world) {
  const std::vector<Uuid> computers = world.computerIds();
  const int seeded = std::min<int>(kSeededStates, static_cast<int>(computers.size()));
  for (int state = 1; state <= seeded; ++state) {
    // Counts from the end of the list: with ten computers, states 1, 2 and 3 go to places 7, 8 and
    // 9. Fewer than three computers seed fewer states.
    Player& ruler = world.player(computers[computers.size() - static_cast<std::size_t>(seeded - state + 1)]);
    const auto free = std::ranges::find(ruler.heroes, rules::kHeroFree, &Hero::duty);
    // Without a free hero to protect it the state stays unheld, and isClosed then keeps the later
    // ones shut.
    if (free == ruler.heroes.end()) continue;
    free->duty = rules::kHeroHoldingState;
    const int troops = 40 + 20 * state;
    // State 1 gets 60 soldiers of each kind, state 3 gets 100; a rest until 0 lets them be
    // attacked at once.
    ruler.garrisons.push_back({state, free->id, {troops, troops, troops}, kFirstFormation, 0});
  }
}

}  // namespace sandbox
