/*
 * Builds the track lists of things that fly or fall: single projectiles, a beam and two kinds of
 * volley. The projectiles stay in place and merely cycle their frames, so their tracks contain no
 * travel. The volleys go through addVolley, which appends to the caller's list, and both volleys
 * of an effect must be given the same pass to stay in step when looped.
 */
#include "effects/catalogue.h"

namespace tolvar::effects {
namespace {

struct Flight {
  engine::Point from;
  engine::Point to;
};

/// Adds sprites that fall out of the sky together and then lie where they fell until their frames end.
void addVolley(Tracks& tracks, int family, const std::vector<Flight>& flights, float start, const Block& frames,
               float pass) {
  for (const auto& [from, to] : flights) {
    tracks.push_back(
        {.family = family, .at = from, .body = after(start, spawn({moveTo(0.2F, to), frames})), .padTo = pass});
  }
}

}  // namespace

Tracks drill() { return {{.family = 21, .rest = 0, .at = {42, 96}, .z = -2, .body = endless(clip({0, 1}, 0.1F))}}; }

Tracks flyingBlade() {
  return {{.family = 23, .rest = 0, .at = {-132, 49}, .scale = 1.46F, .body = endless(clip({0, 1}, 0.1F))}};
}

Tracks fireBolt() { return {{.family = 12, .at = {0, 32}, .body = endless(clip({0, 1}, 0.08F))}}; }

Tracks dart() {
  return {{.family = 13,
           .rest = 1,
           .at = {80, 0},
           .anchor = {0.8F, 0.2F},
           .scale = 1.14F,
           .z = -1,
           .body = clip({0, 1}, 0.1F)}};
}

Tracks beam(int tier) {
  const Frames charge = byTier<Frames>(tier, {0, 1, 2}, {11, 8, 9}, {7, 4, 5});
  const Frames flicker = byTier<Frames>(tier, {2, 3}, {9, 10}, {6, 5});
  const int ray = byTier(tier, 12, 13, 14);
  // The charge fades in and builds up over 0.3 + 3 × 0.05 = 0.45 seconds, then flickers for 2
  // more.
  const Block gather = sequence(
      {spawn({hold(charge.front(), 0.3F), fadeIn(0.3F)}), clip(charge, 0.05F), repeat(10, clip(flicker, 0.1F))});
  // The ray appears at 0.55, shortly after the charge is complete, and is gone at 1.05. It grows
  // about an anchor near one end, so it seems to shoot out from there.
  const Block shoot =
      sequence({delay(0.55F), spawn({hold(ray, 0.2F), scaleTo(0.2F, 1)}), spawn({hold(ray, 0.3F), fadeOut(0.3F)})});
  return {{.family = 16,
           .rest = tier == 1 ? 0 : kBlank,
           .at = {16, 80},
           .scale = 1.51F,
           .rotation = -10,
           .startsClear = tier == 1,
           .body = gather,
           .padTo = 2.85F},
          {.family = 16, .at = {107, 68}, .anchor = {0.1F, 0.5F}, .scale = 0.240001F, .body = shoot}};
}

Tracks hail() {
  Tracks tracks;
  // Frames 0 to 2 cover the fall, and the repeated 3 keeps the fallen sprite in view until 9 ×
  // 0.07 = 0.63, before the second volley starts at 0.7.
  addVolley(tracks, 27,
            {{{186, 414}, {-60, -20}}, {{191, 421}, {-6, -9}}, {{151, 423}, {55, 19}}, {{186, 414}, {-70, 55}}}, 0,
            clip({0, 1, 2, 3, 3, 3, 3, 3, 3}, 0.07F), 1.12F);
  addVolley(tracks, 27, {{{296, 378}, {-65, 55}}, {{302, 456}, {45, -19}}, {{299, 361}, {-5, 53}}}, 0.7F,
            clip({0, 1, 2, 3, 3, 3}, 0.07F), 1.12F);
  return tracks;
}

Tracks arrowRain() {
  const Block frames = clip({0, 1, 2, 3, 4, 3, 4, 3, 4}, 0.1F);
  Tracks tracks;
  // These arrows last 0.9 seconds, so they still lie there when the second volley sets off at 0.7;
  // that one ends at 0.7 + 0.9 = 1.6, the pass.
  addVolley(tracks, 31, {{{-197, 415}, {20, 20}}, {{-198, 435}, {26, -12}}, {{-351, 312}, {-73, -15}}}, 0, frames,
            1.6F);
  addVolley(tracks, 31, {{{-153, 446}, {-5, 28}}, {{-302, 456}, {-60, -19}}, {{-219, 361}, {49, -32}}}, 0.7F, frames,
            1.6F);
  return tracks;
}

}  // namespace tolvar::effects
