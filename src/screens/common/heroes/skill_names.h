#pragma once

#include <string>

namespace tolvar {

class HeroState;

/// The names of a hero's skills in the order of its slots, each followed by a blank; empty slots are left out.
std::string skillNames(const HeroState& hero);

}  // namespace tolvar
