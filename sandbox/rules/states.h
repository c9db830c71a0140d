#pragma once

#include "sandbox/rules/opponents.h"
#include "sandbox/state/world.h"

/// The nine states of the conquest: who holds them, their garrisons, and when they take fights.
namespace sandbox {

inline constexpr int kStateCount = 9;

/// The player who holds the state, or null.
Player* rulerOf(World& world, int state);
Holding* holdingOf(Player& player, int state);
/// Refuses the request unless the player holds the state.
Holding& ownHolding(Player& player, int state);

/// The level that a player needs to attack the state, from this state on. The map lets every level into the states
/// below it, so the server does too.
inline constexpr int kFirstStateWithLevelLimit = 5;
int stateLevelLimit(int state);
/// The grade, and the number of other states held, that a player needs to attack the state; 0 for none.
int stateGradeLimit(int state);
int stateHoldingsNeeded(int state);
int detectPrice(int state);
/// The price of one soldier of a garrison's kind, 0 to 2.
int garrisonPrice(int kind);
/// The kind 0 to 2 of a garrison soldier's code; -1 for any other code.
int garrisonKind(int code);
/// The soldier code of a kind.
int garrisonCode(int kind);

/// Seconds until the state takes fights again; 0 when it does.
Seconds restLeft(World& world, int state);
/// True while it rests, or while a state of a lower id has nobody to hold it.
bool isClosed(World& world, int state);

/// Whoever defends the state: its holder's protector with the garrison, or its own troops.
Opponent stateDefence(World& world, int state);
/// The garrison's soldiers spread over the formation's cells of each kind.
Formation garrisonFormation(const Holding& holding);

/// Takes the defenders who fell in a fight for the state out of its holder's garrison, kind by kind; a state that
/// nobody holds musters its own troops afresh for each fight. Answers the soldiers that the state has then: the whole
/// garrison, reserve included, or the troops still standing.
int bookDefence(World& world, int state, const Formation& defenders,
                const std::array<int, rules::kFormationCells>& fallen);

/// Gives the state to the winner, with the winning hero as its protector; the loser's protector comes home.
void handOver(World& world, Player& winner, Uuid hero, int state);

/// Gives some computer players the first states.
void seedStates(World& world);

}  // namespace sandbox
