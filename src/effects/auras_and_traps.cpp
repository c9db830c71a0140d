/*
 * Builds the track lists of auras, summonings, healing and traps from tables of positions and
 * short timing blocks. A public function picks its table or numbers by tier, and a loop or helper
 * turns positions into tracks. No state changes between calls: each call returns a fresh list,
 * which CatalogueFunc either builds into a node or scans for its families.
 */
#include "effects/catalogue.h"

namespace tolvar::effects {
namespace {

using Points = std::vector<engine::Point>;

const Frames kFourFrames{0, 1, 2, 3};

Tracks summoning(int family, const Spots& spots) {
  Tracks tracks;
  for (const auto& [at, z] : spots) {
    // The body lasts 0.2 + 2 × (4 × 0.2) = 1.8 seconds at any spot, so the tracks keep step
    // without padding.
    tracks.push_back({.family = family,
                      .rest = 0,
                      .at = at,
                      .scale = 1.619998F,
                      .z = z,
                      .body = after(0.2F, repeat(2, clip(kFourFrames, 0.2F)))});
  }
  return tracks;
}

constexpr int kHealingFamily = 11;
const std::vector<float> kRingStarts{0, 0.05F, 0.1F, 0.15F, 0.2F, 0.25F, 0.3F};

Tracks risingLight(bool doubled) {
  // Covers the light's 0.8 seconds and the last ring's 0.3 + 0.3 = 0.6. The equal length keeps
  // light and rings together when the effect loops.
  constexpr float kPass = 1.8F;
  Tracks tracks;
  const auto addLight = [&](float scale) {
    tracks.push_back(
        {.family = kHealingFamily, .at = {6, 97}, .scale = scale, .body = clip({1, 2, 3, 4}, 0.2F), .padTo = kPass});
  };
  const auto addRings = [&](engine::Point at, float scale, const std::vector<float>& starts) {
    for (const float start : starts) {
      // The body moves and fades but names no frame, so rest supplies the one to show. The
      // staggered copies draw out into a trail, and all head for the same point wherever they
      // start.
      tracks.push_back({.family = kHealingFamily,
                        .rest = 0,
                        .at = at,
                        .scale = scale,
                        .body = after(start, spawn({moveTo(0.3F, {0, 200}), fadeOut(0.3F)})),
                        .padTo = kPass});
    }
  };
  addLight(0.650001F);
  if (doubled) {
    addLight(0.8F);
    addRings({0, -7}, 0.8F, kRingStarts);
    addRings({0, 0}, 0.5F, {0.3F, 0.2F, 0.2F, 0.2F, 0.1F, 0.05F, 0});
  } else {
    addRings({0, 0}, 0.5F, kRingStarts);
  }
  return tracks;
}

Tracks fallingAndRisingRings() {
  Tracks tracks;
  const auto addRings = [&](engine::Point from, engine::Point to, float scale, int z, float first) {
    for (const float start : kRingStarts) {
      // The last ring of the second group ends at 0.5 + 0.3 + 0.4 = 1.2 seconds, exactly the
      // padded length, so a later start or a slower move needs a larger padTo.
      tracks.push_back({.family = kHealingFamily,
                        .at = from,
                        .scale = scale,
                        .z = z,
                        .body = after(first + start, spawn({hold(0, 0.4F), moveTo(0.4F, to)})),
                        .padTo = 1.2F});
    }
  };
  addRings({0, 163}, {0, 0}, 0.5F, 0, 0);
  // Sets off while the first group is still arriving, whose last ring lands at 0.3 + 0.4 = 0.7.
  addRings({0, -7}, {0, 163}, 0.8F, -2, 0.5F);
  return tracks;
}

}  // namespace

Tracks summoningRings(int tier) {
  return summoning(
      26,
      byTier<Spots>(
          tier, {{{-110, 19}}, {{5, 19}}, {{116, 19}}},
          {{{230, 20}, -2}, {{5, 19}}, {{116, 19}}, {{-110, 19}}, {{-224, 19}, -2}},
          {{{55, 64}, -6}, {{5, 19}}, {{116, 19}}, {{-110, 19}}, {{165, 65}, -4}, {{-53, 65}, -4}, {{-160, 65}, -4}}));
}

Tracks summoningClouds(int tier) {
  return summoning(28, byTier<Spots>(tier, {{{-119, 26}, -1}, {{5, 28}}, {{124, 30}}},
                                     {{{-119, 26}, -1}, {{239, 34}, -8}, {{5, 28}}, {{-234, 25}, -5}, {{124, 30}}},
                                     {{{-119, 26}, -1},
                                      {{-194, 66}, -11},
                                      {{5, 28}},
                                      {{-67, 70}, -5},
                                      {{61, 73}, -8},
                                      {{182, 69}, -11},
                                      {{124, 30}}}));
}

Tracks battleAura(int tier) {
  // The tiers differ in speed alone: a cycle takes 0.48, 0.36 or 0.24 seconds.
  return {{.family = 7,
           .rest = 0,
           .at = {10, 60},
           .scale = 1.27F,
           .body = endless(clip(kFourFrames, byTier(tier, 0.12F, 0.09F, 0.06F)))}};
}

Tracks warCry() { return {{.family = 29, .body = endless(sequence({clip({0, 1, 2, 3, 4}, 0.1F), delay(0.2F)}))}}; }

Tracks dizziness() { return {{.family = 34, .scale = 1.37F, .body = repeat(3, clip(kFourFrames, 0.1F))}}; }

Tracks stakes(int tier) {
  const std::vector<Points> rows{{{-66, 98}, {-42, 98}, {-16, 99}, {11, 98}, {38, 98}, {63, 99}},
                                 {{73, 55}, {48, 54}, {22, 53}, {-6, 53}, {-52, 53}, {-73, 51}, {-30, 53}},
                                 {{-66, 8}, {-41, 8}, {-15, 8}, {12, 8}, {39, 8}, {63, 8}}};
  const std::vector<Points> scattered{{{49, 54}, {-41, 97}, {11, 8}, {11, 98}, {-76, 53}, {63, 99}},
                                      {{73, 55}, {-14, 9}, {-64, 9}, {-6, 53}, {-52, 53}, {37, 8}, {22, 53}},
                                      {{-14, 99}, {-41, 8}, {39, 99}, {-29, 55}, {-65, 97}, {63, 8}}};
  const int rounds = byTier(tier, 1, 2, 1);
  // One round of three 0.4-second waves and two rounds of three 0.2-second waves both fill 1.2
  // seconds.
  const float stab = 0.4F / rounds;
  const auto waves = byTier(tier, rows, rows, scattered);
  Tracks tracks;
  for (std::size_t wave = 0; wave < waves.size(); ++wave) {
    // A wave waits for those before it and then for those after it, so every round lasts 3 × stab
    // and repeats stay aligned. In tier 2, wave 1 waits 0.2, shows two frames of 0.1 and waits 0.2
    // again. The unsigned subtraction cannot wrap, as wave is below the size.
    const Block round = sequence({delay(stab * wave), clip({0, 1}, stab / 2), delay(stab * (waves.size() - 1 - wave))});
    for (const auto& at : waves[wave])
      tracks.push_back({.family = 8, .rest = 0, .at = at, .scale = 0.8F, .body = repeat(rounds, round)});
  }
  return tracks;
}

Tracks jawTraps(int tier) {
  const auto spots = byTier<Spots>(
      tier, {{{0, 41}, 0}, {{0, -31}, 1}}, {{{-37, 41}, 0}, {{43, 41}, 1}, {{-38, -31}, 1}, {{43, -31}, 2}},
      {{{-42, 58}, 0}, {{43, 58}, 0}, {{-43, -40}, 2}, {{-43, 11}, 1}, {{43, -38}, 2}, {{43, 13}, 1}});
  Tracks tracks;
  // Within a column z rises by one as y falls, so the lower traps are drawn over the upper ones.
  for (const auto& [at, z] : spots)
    tracks.push_back({.family = 9, .rest = byTier(tier, 0, 1, 1), .at = at, .z = z, .body = hold(0, 0.2F)});
  return tracks;
}

Tracks shield(int tier) {
  Tracks tracks;
  for (const auto& at : byTier<Points>(tier, {{-1, -4}}, {{1, 4}, {-5, 2}}, {{1, 4}, {-5, 2}, {11, -8}})) {
    tracks.push_back({.family = 10,
                      .rest = 0,
                      .at = at,
                      .scale = tier == 1 ? 0.820001F : 0.780001F,
                      .body = endless(clip(kFourFrames, 0.08F))});
  }
  return tracks;
}

// A tier other than 2 and 3 gives the single light, whereas byTier would fall through to its third
// entry.
Tracks healing(int tier) { return tier == 3 ? fallingAndRisingRings() : risingLight(tier == 2); }

}  // namespace tolvar::effects
