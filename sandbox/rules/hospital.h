#pragma once

#include "sandbox/state/json.h"
#include "sandbox/state/world.h"

namespace sandbox {

inline constexpr int kCoinPerHitPoint = 1;

/// Brings a share of a fight's fallen to the hospital, when there is one that treats their rank.
void admitFallen(const World& world, Player& player, Cell fallen);
/// Drops the groups that were not treated in time.
void buryOverdue(const World& world, Player& player, const Building& hospital);

/// The groups still alive, as an array.
Json::Value woundedJson(const World& world, const Player& player, const Building& hospital);
/// Both wards and their prices, as a harvest reports them.
Json::Value wardsJson(const World& world, const Player& player, const Building& hospital);

}  // namespace sandbox
