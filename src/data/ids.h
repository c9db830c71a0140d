// The ids and kind numbers of the static tables that have a fixed meaning in the code.
#pragma once

namespace tolvar {

namespace building_id {
inline constexpr int kPalace = 201000;
inline constexpr int kMarket = 202000;  // yields coin
inline constexpr int kFarm = 203000;    // yields food
inline constexpr int kInfantryBarracks = 204000;
inline constexpr int kArcherBarracks = 205000;
inline constexpr int kCavalryBarracks = 206000;
inline constexpr int kTrainingGround = 207000;
inline constexpr int kTavern = 208000;
inline constexpr int kAcademy = 209000;
inline constexpr int kArmyFlag = 210000;
inline constexpr int kHospital = 211000;
inline constexpr int kWall = 212000;
}  // namespace building_id

/// The server names a building's kind by a small number, 1 to 12.
constexpr int buildingIdOfKind(int kind) {
  /// Unsigned, so that a nonsensical number from a reply wraps instead of overflowing.
  return static_cast<int>(200000u + 1000u * static_cast<unsigned>(kind));
}
constexpr int buildingKindOfId(int id) { return id / 1000 - 200; }

/// The table that holds an item id.
enum class ItemKind : int { None = 0, Item = 1, Equipment = 2, Treasure = 3 };
constexpr ItemKind itemKindOfId(int id) { return static_cast<ItemKind>(id / 10000 % 10); }

namespace equipment_type {
inline constexpr int kWeapon = 1;
inline constexpr int kHelm = 2;
inline constexpr int kArmor = 3;
inline constexpr int kMount = 4;
}  // namespace equipment_type

namespace treasure_type {
inline constexpr int kActiveSkillBook = 1;
inline constexpr int kPassiveSkillBook = 2;
inline constexpr int kTavernCard = 3;
inline constexpr int kAcademyCard = 4;
}  // namespace treasure_type

namespace treasure_id {
inline constexpr int kSteel = 430001;
inline constexpr int kShiftStone = 431001;
}  // namespace treasure_id

namespace achievement_type {
inline constexpr int kRoad = 1;
inline constexpr int kFight = 2;
}  // namespace achievement_type

constexpr int achievementGroupOfId(int id) { return id % 100000 / 100; }

inline constexpr int kSkyLevelCount = 100;

}  // namespace tolvar
