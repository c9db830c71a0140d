/*
 * Builds the track lists of close-range blows, mostly from tables that give a sprite's place,
 * angle and start time. The start times within one effect are tuned to each other, so that strokes
 * follow, overlap or meet. Where tracks have different lengths, padTo mostly stretches them to a
 * common one, because a looping node repeats each track separately. Changing a start or a frame
 * time therefore often means changing the padding too.
 */
#include "effects/catalogue.h"

namespace tolvar::effects {
namespace {

/// A sprite that plays once, turned and late.
struct Stroke {
  engine::Point at;
  float rotation;
  float start;
};
using Strokes = std::vector<Stroke>;

}  // namespace

Tracks thrusts(int tier) {
  const auto strokes = byTier<Strokes>(tier, {{{50, 85}, 36, 0}, {{-29, 91}, -14, 0.15F}, {{12, 94}, 13, 0.1F}},
                                       {{{50, 85}, 32, 0},
                                        {{-29, 91}, -24.5F, 0.15F},
                                        {{38, 87}, 28, 0.2F},
                                        {{12, 94}, 0, 0.1F},
                                        {{-10, 94}, -14.5F, 0.25F}},
                                       {{{-10, 94}, -4, 0.25F},
                                        {{50, 85}, 26.5F, 0},
                                        {{-29, 91}, -19.5F, 0.15F},
                                        {{63, 69}, 44.5F, 0.2F},
                                        {{-42, 71}, -40.5F, 0.1F},
                                        {{25, 89}, 0, 0.1F},
                                        {{34, 87}, 19, 0.2F}});
  Tracks tracks;
  for (const auto& [at, rotation, start] : strokes) {
    // padTo is the end of the latest stroke: five frames take 0.75 seconds, which after a start of
    // 0.15 gives 0.9 in tier 1 and after 0.25 gives 1.0 in the others.
    tracks.push_back({.family = 3,
                      .at = at,
                      .rotation = rotation,
                      .body = after(start, clip({0, 1, 2, 3, 4}, 0.15F)),
                      .padTo = byTier(tier, 0.9F, 1.0F, 1.0F)});
  }
  return tracks;
}

Tracks spearWall(int tier) {
  // The last spears end at 0.15 + 4 × 0.2 = 0.95 seconds, so a pass closes with 5 seconds of rest.
  constexpr float kPass = 5.95F;
  const auto spears = [](engine::Point at, int z, float start) {
    return Track{
        .family = 5, .rest = 1, .at = at, .z = z, .body = after(start, clip({0, 2, 2, 1}, 0.2F)), .padTo = kPass};
  };
  const auto splinters = [](engine::Point at, float start) {
    // hold names the frame for as long as the flight lasts. The target is the same for all
    // splinters, so they converge from their different places.
    return Track{
        .family = 5, .at = at, .body = after(start, spawn({moveTo(0.2F, {500, 500}), hold(3, 0.2F)})), .padTo = kPass};
  };
  const Track middle = spears({8, 41}, 0, 0.1F);
  const Track above = spears({9, 133}, -2, 0.1F);
  const Track below = spears({12, -61}, 1, 0.15F);
  const Track lowest = spears({9, -163}, -2, 0.1F);
  const Track first = splinters({38, 167}, 0.5F);
  const Track second = splinters({53, 74}, 0.6F);
  const Track third = splinters({59, -27}, 0.7F);
  const Track fourth = splinters({55, -138}, 0.5F);
  return byTier<Tracks>(tier, {middle, first, second, third, above, below},
                        {middle, fourth, second, third, first, lowest, above, below},
                        {middle, fourth, second, splinters({59, 244}, 0.7F), third, first, lowest, above, below,
                         spears({12, 225}, 0, 0.15F)});
}

Tracks crescent(int tier) {
  // Each tier owns a pair of frames, 0 and 1, 2 and 3 or 4 and 5, while frame 6 lies behind them
  // in all tiers.
  const int first = byTier(tier, 0, 2, 4);
  return {{.family = 25, .rest = 6, .at = {33, 94}, .z = -1, .body = endless(hold(6, 0.2F))},
          {.family = 25, .at = {49, 94}, .body = endless(clip({first, first + 1}, 0.1F))}};
}

Tracks giantBlade(int tier) {
  // The tier's last frame; the two before it lead up to it, so tier 2 plays 4, 5, 6 and stays on
  // 6.
  const int blade = byTier(tier, 3, 6, 9);
  const engine::Point raised{0, 150};
  const engine::Point hilt{0.5F, 0};
  const auto swing = [=](float degrees) { return spawn({hold(blade, 0.1F), rotateTo(0.1F, degrees)}); };
  const Block rise =
      sequence({clip({blade - 2, blade - 1, blade}, 0.07F), spawn({moveTo(0.1F, raised), hold(blade, 0.1F)})});
  // The growth takes 0.31 seconds to match the rise, 3 × 0.07 + 0.1. With the hold of 0.4, the
  // backswing starts at 0.71 and the stroke at 0.81, and the whole ends at 1.21.
  const Block body =
      sequence({spawn({scaleTo(0.31F, 1), rise}), hold(blade, 0.4F), swing(-30), swing(135), hold(blade, 0.3F)});
  // The second blade enters at 0.86, halfway through the first one's stroke, and is padded to the
  // first one's length. Both turn about the same kind of anchor, which keeps the hilt in place.
  return {{.family = 22, .at = {8, 7}, .anchor = hilt, .scale = 0.2F, .z = -1, .body = body},
          {.family = 22, .at = raised, .anchor = hilt, .body = after(0.86F, swing(135)), .padTo = 1.21F}};
}

Tracks crossCuts(int tier) {
  const engine::Point centre{0, 35};
  // Forehand and backhand starts interleave, though the lists are not in order of time: tier 3
  // strikes at 0, 0.2, 0.6, 0.8, 1 and 1.2. The last stroke's three frames of 0.1 then end at 1.5,
  // its padTo.
  const auto forehand = byTier<Strokes>(tier, {{centre, 24, 0}}, {{centre, 30.5F, 0.6F}, {centre, 0, 0}},
                                        {{centre, 62.5F, 0.6F}, {centre, 38, 0}, {{-11, 35}, 7, 1}});
  const auto backhand = byTier<Strokes>(tier, {{centre, -34, 0.2F}}, {{centre, -41, 0.2F}, {centre, -13.5F, 0.8F}},
                                        {{centre, -13, 0.2F}, {centre, -38, 0.8F}, {centre, -53, 1.2F}});
  Tracks tracks;
  const auto add = [&](const Strokes& strokes, const Frames& frames, int z) {
    for (const auto& [at, rotation, start] : strokes) {
      tracks.push_back({.family = 24,
                        .at = at,
                        .rotation = rotation,
                        .z = z,
                        .body = after(start, clip(frames, 0.1F)),
                        .padTo = byTier(tier, 0.5F, 1.1F, 1.5F)});
    }
  };
  add(forehand, {0, 1, 2}, 1);
  add(backhand, {3, 4, 5}, 0);
  return tracks;
}

Tracks hitSpark() { return {{.family = 14, .rest = 0, .body = clip({0, 1, 2}, 0.1F)}}; }

Tracks groundSlam() {
  // Shared by two sprites that flicker on until the node is stopped, while the other two tracks
  // finish at 0.3 seconds.
  const Block dust = endless(clip({1, 3}, 0.15F));
  return {{.family = 15,
           .rest = 0,
           .at = {0, -19},
           .anchor = {0.5F, 0.1F},
           .scale = 0.7F,
           .z = -1,
           .body = moveTo(0.2F, {0, -17}),
           .padTo = 0.3F},
          {.family = 15, .rest = 1, .at = {-56, -15}, .scale = 0.7F, .body = dust},
          {.family = 15, .rest = 1, .at = {44, -24}, .scale = 0.518F, .rotation = 4.5F, .z = -1, .body = dust},
          {.family = 15, .rest = 4, .at = {-15, -5}, .scale = 0.7F, .body = clip({4, 5}, 0.15F)}};
}

Tracks bladeStorm() {
  struct Blade {
    engine::Point from;
    float rotation;
    engine::Point to;
  };
  constexpr Blade kBlades[]{{{-205, 66}, 15, {204, -68}},
                            {{-118, 121}, 45, {118, -121}},
                            {{-206, -68}, -15, {206, 68}},
                            {{-123, -115}, -45, {123, 115}}};
  struct Flame {
    engine::Point at;
    float start;
  };
  // The flames light up one after another along a line. The last one starts at 0.249 seconds, just
  // as the blades reach their far ends at 0.1 + 0.15 = 0.25.
  constexpr Flame kTrail[]{{{-319, 143}, 0.011F}, {{-285, 131}, 0.022F}, {{-247, 116}, 0.033F}, {{-208, 103}, 0.044F},
                           {{-172, 88}, 0.055F},  {{-134, 73}, 0.066F},  {{-96, 63}, 0.077F},   {{-61, 49}, 0.088F},
                           {{-21, 39}, 0.099F},   {{18, 27}, 0.099F},    {{55, 13}, 0.129F},    {{91, -1}, 0.159F},
                           {{127, -16}, 0.189F},  {{160, -28}, 0.219F},  {{194, -42}, 0.249F}};
  Tracks tracks;
  for (const auto& [from, rotation, to] : kBlades) {
    // All four blades meet at the centre after 0.1 seconds, so their first moves must stay equally
    // long. The frames run 0, 1 on the way in and 1, 0 on the way out, and the closing delay
    // brings a pass to 1.25 seconds.
    const Block body = sequence({spawn({moveTo(0.1F, {0, 0}), repeat(2, clip({0, 1}, 0.025F))}),
                                 spawn({moveTo(0.15F, to), repeat(2, clip({1, 0}, 0.035F))}), delay(1)});
    tracks.push_back({.family = 23,
                      .rest = 1,
                      .at = from,
                      .anchor = {0.95F, 0.05F},
                      .scale = 0.7F,
                      .rotation = rotation,
                      .body = body});
  }
  for (const auto& [at, start] : kTrail) {
    // A second family beside the blades' 23, so families() reports both for this effect.
    tracks.push_back(
        {.family = 18, .at = at, .scale = 0.400001F, .body = after(start, endless(clip({0, 1, 2, 3}, 0.1F)))});
  }
  return tracks;
}

}  // namespace tolvar::effects
