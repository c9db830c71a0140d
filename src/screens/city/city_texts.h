#pragma once

#include <optional>
#include <string>

namespace tolvar {

class BuildingState;
class PlayerState;

/// A text of the city's own language section.
std::string cityText(const std::string& key);

/// A building's level and name, as its plate shows them.
std::string buildingTitle(int level, const std::string& name);
/// The price of the next level, and what a market or farm gains by it.
std::string upgradeQuestion(const BuildingState& building);
/// Why the building cannot rise a level; nothing when it can.
std::optional<std::string> upgradeRefusal(const PlayerState& player, const BuildingState& building);

/// The two largest units of the time left.
std::string truceText(int seconds);
/// "59", "1:05".
std::string awardCountdownText(int seconds);

}  // namespace tolvar
