// The plain values that requests take and hand over.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

#include "data/city_defence.h"
#include "data/domain.h"
#include "data/ranking.h"

namespace tolvar {

/// The hero attribute that spirit is spent on. The number is sent to the server.
enum class SpiritType : int { Str = 1, Int = 2, Vit = 3, Lead = 4, Sp = 5, Phalanx = 6 };

/// The soldier code (0 for an empty cell) and the soldier count of each of a hero's nine cells.
using HeroFormation = std::array<std::pair<int, int>, 9>;
/// By hero client id.
using PhalanxMap = std::map<int, HeroFormation>;
/// Soldiers in reserve by soldier code.
using SoldierCounts = std::map<int, int>;
/// Grid positions by building client id.
using BuildingPositions = std::map<int, int>;
/// Bound outside platforms by platform name.
using DomainMap = std::map<std::string, Domain>;
/// Leaderboard rows by rank.
using RankingPage = std::map<int, PlayerRankingListInfo>;
using PlayerRanks = std::map<Rankingtype, int>;

}  // namespace tolvar
