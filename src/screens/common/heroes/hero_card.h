#pragma once

#include "engine/widgets/sprite.h"

namespace tolvar {

class HeroState;

inline constexpr engine::Size kHeroCardSize{90, 90};

/// A hero's portrait in the frame of its rarity, with the level in a corner and the name on a plate underneath.
engine::Sprite* createHeroCard(const HeroState& hero);

}  // namespace tolvar
