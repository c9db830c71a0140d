#pragma once

#include <functional>
#include <string>

/// The sound effects that the rules play.
namespace tolvar::fight_sounds {

constexpr const char* kStart = "music/StartFight";
constexpr const char* kWin = "music/WinFight";
constexpr const char* kLose = "music/LoseFight";
constexpr const char* kHeroAttack = "music/HeroAttack";
constexpr const char* kSoldierAttack = "music/SoldierAttack";
constexpr const char* kHeroRangeAttack = "music/HeroRangeAttack";
constexpr const char* kHeroCastSkill = "music/HeroCastSkill";

void play(const char* name);

/// Takes the sounds of a headless fight in place of the audio manager. An empty function ends that.
using Sink = std::function<void(const std::string& name)>;
void setSink(Sink sink);

}  // namespace tolvar::fight_sounds
