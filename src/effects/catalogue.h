#pragma once

#include "effects/track.h"

/// The tracks of every effect. Most come in three tiers, 1 to 3, which differ in their sprites' number and places.
namespace tolvar::effects {

/// The entry for a tier.
template <class T>
T byTier(int tier, T first, T second, T third) {
  return tier == 1 ? first : tier == 2 ? second : third;
}

/// Where a sprite stands.
struct Spot {
  engine::Point at;
  int z = 0;
};
using Spots = std::vector<Spot>;

// spells.cpp
Tracks rockSpikes(int tier);
Tracks whirlwinds(int tier);
Tracks fireRing(int tier);
Tracks lightning(int tier);
Tracks iceSpires(int tier);
Tracks flameWall(int tier);
Tracks brambles(int tier);
Tracks starfall(int tier);
Tracks blasts();

// blows.cpp
Tracks thrusts(int tier);
Tracks spearWall(int tier);
Tracks crescent(int tier);
Tracks giantBlade(int tier);
Tracks crossCuts(int tier);
Tracks hitSpark();
Tracks groundSlam();
Tracks bladeStorm();

// missiles.cpp
Tracks drill();
Tracks flyingBlade();
Tracks fireBolt();
Tracks dart();
Tracks beam(int tier);
Tracks hail();
Tracks arrowRain();

// auras_and_traps.cpp
Tracks summoningRings(int tier);
Tracks summoningClouds(int tier);
Tracks battleAura(int tier);
Tracks warCry();
Tracks dizziness();
Tracks stakes(int tier);
Tracks jawTraps(int tier);
Tracks shield(int tier);
Tracks healing(int tier);

}  // namespace tolvar::effects
