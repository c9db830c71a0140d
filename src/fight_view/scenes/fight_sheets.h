#pragma once

#include <array>
#include <string>
#include <vector>

namespace tolvar {

class FightParams;
class HeroState;

/// The sheets of "plist/" whose parts any fight may draw, whoever fights: soldiers, horses and weapons. The game knows
/// their frames from the log-in on.
inline constexpr std::array<const char*, 4> kSharedFightSheets = {"shibing_00", "shibing_01", "hero_01", "weapon"};

/// The skills' effects, each family of an effect's frames on one of these.
inline constexpr std::array<const char*, 5> kEffectSheets = {"effects_00", "effects_01", "effects_02", "effects_03",
                                                             "effects_04"};

/// The heroes' own parts lie on these, a few heroes a sheet, so that a screen showing one hero uploads only its sheet.
inline constexpr std::array<const char*, 8> kHeroSheets = {"hero_00", "hero_02", "hero_03", "hero_04",
                                                           "hero_05", "hero_06", "hero_07", "hero_08"};

/// The picture file that holds the hero's own parts, found by its trunk's frame; empty for a hero whose sheet is not
/// loaded or who has no skeleton.
std::string heroSheetOf(const HeroState* hero);

/// Has the worker decode the sheet of the hero's own parts, so that the frame which first draws the hero only uploads
/// it. Nothing when the hero's sheet is unknown or already made.
void readyHeroSheet(const HeroState* hero);

/// The picture files that this fight draws from, each once: the shared sheets, both heroes' own, the sheets of the
/// effects of both heroes' skills and of the shots. The scripted first fight casts skills of its own, so it has every
/// effect sheet.
std::vector<std::string> fightSheetsOf(const FightParams& params);

}  // namespace tolvar
