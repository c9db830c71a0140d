#pragma once

#include <algorithm>
#include <vector>

#include "effects/catalogue.h"
#include "engine/base/object.h"

namespace tolvar {

/// Builds the node of one effect.
class SpecialEffectFunc : public engine::Object {
 public:
  /// A new autoreleased node whose opacity is the low 8 bits of `alpha`.
  virtual SpecialEffectNode* operator()(int alpha) = 0;
  /// The families of the frames that its sprites show.
  virtual std::vector<int> families() const = 0;
};

/// The tier of an effect of the catalogue that has none.
constexpr int kNoTiers = 0;

/// The builder of an entry of the catalogue, in one tier if it has tiers.
template <auto tracks, int tier>
class CatalogueFunc : public SpecialEffectFunc {
 public:
  SpecialEffectNode* operator()(int alpha) override {
    if constexpr (tier == kNoTiers) {
      return effects::buildEffect(tracks(), alpha);
    } else {
      return effects::buildEffect(tracks(tier), alpha);
    }
  }
  std::vector<int> families() const override {
    std::vector<int> families;
    const effects::Tracks built = [] {
      if constexpr (tier == kNoTiers) {
        return tracks();
      } else {
        return tracks(tier);
      }
    }();
    for (const effects::Track& track : built) {
      if (std::ranges::find(families, track.family) == families.end()) families.push_back(track.family);
    }
    return families;
  }
};

/// Every effect that the skill table can name, in the order of registration: its builder, whose name is "Func" and
/// the effect's id, the tracks of the catalogue that it builds, and their tier.
#define TOLVAR_SPECIAL_EFFECTS(EFFECT)      \
  EFFECT(Func511101, rockSpikes, 1)         \
  EFFECT(Func511104, whirlwinds, 1)         \
  EFFECT(Func511107, fireRing, 1)           \
  EFFECT(Func511110, lightning, 1)          \
  EFFECT(Func511113, iceSpires, 1)          \
  EFFECT(Func511116, flameWall, 1)          \
  EFFECT(Func511119, brambles, 1)           \
  EFFECT(Func511122, starfall, 1)           \
  EFFECT(Func511201, thrusts, 1)            \
  EFFECT(Func511204, spearWall, 1)          \
  EFFECT(Func511205, blasts, kNoTiers)      \
  EFFECT(Func511207, crescent, 1)           \
  EFFECT(Func511210, drill, kNoTiers)       \
  EFFECT(Func511213, giantBlade, 1)         \
  EFFECT(Func511216, flyingBlade, kNoTiers) \
  EFFECT(Func511219, crossCuts, 1)          \
  EFFECT(Func511301, fireBolt, kNoTiers)    \
  EFFECT(Func511304, dart, kNoTiers)        \
  EFFECT(Func511307, hitSpark, kNoTiers)    \
  EFFECT(Func511310, groundSlam, kNoTiers)  \
  EFFECT(Func511313, beam, 1)               \
  EFFECT(Func511404, summoningRings, 1)     \
  EFFECT(Func511405, hail, kNoTiers)        \
  EFFECT(Func511407, summoningClouds, 1)    \
  EFFECT(Func511408, arrowRain, kNoTiers)   \
  EFFECT(Func511501, battleAura, 1)         \
  EFFECT(Func511504, warCry, kNoTiers)      \
  EFFECT(Func511507, dizziness, kNoTiers)   \
  EFFECT(Func511601, stakes, 1)             \
  EFFECT(Func511604, jawTraps, 1)           \
  EFFECT(Func511701, shield, 1)             \
  EFFECT(Func511704, healing, 1)            \
  EFFECT(Func512102, rockSpikes, 2)         \
  EFFECT(Func512105, whirlwinds, 2)         \
  EFFECT(Func512108, fireRing, 2)           \
  EFFECT(Func512111, lightning, 2)          \
  EFFECT(Func512114, iceSpires, 2)          \
  EFFECT(Func512117, flameWall, 2)          \
  EFFECT(Func512120, brambles, 2)           \
  EFFECT(Func512123, starfall, 2)           \
  EFFECT(Func512202, thrusts, 2)            \
  EFFECT(Func512205, spearWall, 2)          \
  EFFECT(Func512208, crescent, 2)           \
  EFFECT(Func512214, giantBlade, 2)         \
  EFFECT(Func512220, crossCuts, 2)          \
  EFFECT(Func512314, beam, 2)               \
  EFFECT(Func512405, summoningRings, 2)     \
  EFFECT(Func512408, summoningClouds, 2)    \
  EFFECT(Func512502, battleAura, 2)         \
  EFFECT(Func512602, stakes, 2)             \
  EFFECT(Func512605, jawTraps, 2)           \
  EFFECT(Func512702, shield, 2)             \
  EFFECT(Func512705, healing, 2)            \
  EFFECT(Func513103, rockSpikes, 3)         \
  EFFECT(Func513106, whirlwinds, 3)         \
  EFFECT(Func513109, fireRing, 3)           \
  EFFECT(Func513112, lightning, 3)          \
  EFFECT(Func513115, iceSpires, 3)          \
  EFFECT(Func513118, flameWall, 3)          \
  EFFECT(Func513121, brambles, 3)           \
  EFFECT(Func513124, starfall, 3)           \
  EFFECT(Func513203, thrusts, 3)            \
  EFFECT(Func513206, spearWall, 3)          \
  EFFECT(Func513209, crescent, 3)           \
  EFFECT(Func513215, giantBlade, 3)         \
  EFFECT(Func513221, crossCuts, 3)          \
  EFFECT(Func513315, beam, 3)               \
  EFFECT(Func513406, summoningRings, 3)     \
  EFFECT(Func513409, summoningClouds, 3)    \
  EFFECT(Func513503, battleAura, 3)         \
  EFFECT(Func513603, stakes, 3)             \
  EFFECT(Func513606, jawTraps, 3)           \
  EFFECT(Func513703, shield, 3)             \
  EFFECT(Func513706, healing, 3)            \
  EFFECT(Func999999, bladeStorm, kNoTiers)

// Parentheses cannot enclose the name that a using declaration introduces.
#define TOLVAR_DECLARE_SPECIAL_EFFECT(builder, tracks, tier) \
  using builder = CatalogueFunc<effects::tracks, tier>;  // NOLINT(bugprone-macro-parentheses)
TOLVAR_SPECIAL_EFFECTS(TOLVAR_DECLARE_SPECIAL_EFFECT)
#undef TOLVAR_DECLARE_SPECIAL_EFFECT

}  // namespace tolvar
