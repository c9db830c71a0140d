#pragma once

#include "engine/base/geometry.h"
#include "fight/fight_side.h"
#include "fight/path_geometry.h"

namespace tolvar {

/// The ground that fighters walk on, and the size of one fighter, which is also one block.
constexpr PFSize kFieldSize{3040, 560};
constexpr PFSize kBlockSize{160, 80};
/// The taller map that a few walks and checks are made on.
constexpr PFSize kTallFieldSize{3040, 640};

/// The range of a fighter's corner in battle; summons enter from the columns outside it.
constexpr int kBattleAreaLeft = 160;
constexpr int kBattleAreaRight = 2879;
constexpr int kBattleAreaTop = 480;
constexpr int kFieldMiddleY = 280;

constexpr int kFormationCellCount = 9;
constexpr int kHeroCell = 4;
constexpr int kSummonSlotCell = -1;

/// The way a side advances in.
constexpr PFDirection forwardOf(FightUnitSideType side) { return side == FightUnitSideType::Offence ? kRight : kLeft; }

inline PFPoint toPathPoint(engine::Point point) { return {static_cast<int>(point.x), static_cast<int>(point.y)}; }

inline engine::Point toFieldPoint(PFPoint point) { return {point.x, point.y}; }

inline engine::Rect rectAround(engine::Point centre, engine::Size size) { return {centre - size.center(), size}; }

constexpr float secondsOf(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }

/// One move of a homing flight: the longer axis advances by `step`, the other in proportion.
engine::Point homingStep(engine::Point from, engine::Point to, float step);

}  // namespace tolvar
