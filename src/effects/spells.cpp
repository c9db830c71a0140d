/*
 * Builds the track lists of the spells, each from a table of places that grows or changes with the
 * tier. Most functions loop over their table and derive a track's timing from its start time or
 * its position in the list, so the order of entries can matter as much as their values. Tracks
 * that end at different times are mostly padded to the end of the latest one or beyond, to keep a
 * looping effect in step. A few frame orders are shared, so that neighbouring sprites of one
 * family do not move alike.
 */
#include <array>

#include "effects/catalogue.h"

namespace tolvar::effects {
namespace {

/// A sprite that plays its family's frames in an order of its own.
struct Shuffled {
  engine::Point at;
  int z;
  Frames order;
};

// Each order contains the same four frames, so a clip lasts equally long whichever one a sprite is
// given.
const Frames kInOrder{0, 1, 2, 3};
const Frames kMiddleSwapped{0, 2, 1, 3};
const Frames kEndSwapped{0, 1, 3, 2};

}  // namespace

Tracks rockSpikes(int tier) {
  const auto spots =
      byTier<Spots>(tier, {{{-68, -19}, 0}, {{-64, 109}, -2}, {{70, 50}, -1}},
                    {{{-76, -23}, 0}, {{-97, 112}, -2}, {{102, -15}, -1}, {{86, 124}, -2}},
                    {{{87, -25}, 0}, {{-121, 100}, -2}, {{-108, -25}, -1}, {{107, 112}, -4}, {{7, 59}, -3}});
  Tracks tracks;
  for (const auto& [at, z] : spots) {
    // The number of tracks added so far serves as the index, so the spikes rise 0.1 seconds apart
    // in the order of the table. The body takes 0.21 + 0.6 = 0.81 seconds after its delay; the
    // fifth spike of tier 3 waits 0.4 and ends at 1.21, which is that tier's padTo. Another spot
    // would need 0.1 more.
    const Block body = sequence({delay(0.1F * tracks.size()), clip({0, 1, 2}, 0.07F), clip({2, 1, 0}, 0.2F)});
    tracks.push_back({.family = 0, .at = at, .z = z, .body = body, .padTo = byTier(tier, 1.01F, 1.11F, 1.21F)});
  }
  return tracks;
}

Tracks whirlwinds(int tier) {
  const Frames backward{2, 1, 0, 3};
  const auto winds = byTier<std::vector<Shuffled>>(
      tier, {{{62, 30}, 0, kEndSwapped}, {{-20, 82}, -1, kMiddleSwapped}, {{-65, -16}, 0, backward}},
      {{{0, 28}, 0, kEndSwapped},
       {{-23, 100}, -1, kMiddleSwapped},
       {{-90, -20}, 0, backward},
       {{85, -31}, 1, kInOrder}},
      {{{0, 28}, 0, kEndSwapped},
       {{104, 24}, -1, {2, 0, 1, 3}},
       {{-124, 19}, 0, backward},
       {{-2, -27}, 1, kInOrder},
       {{-23, 100}, -1, kMiddleSwapped}});
  Tracks tracks;
  // Four frames of 0.15 make 0.6 seconds for every wind, so no padding is needed.
  for (const auto& [at, z, order] : winds)
    tracks.push_back({.family = 1, .at = at, .z = z, .body = clip(order, 0.15F)});
  return tracks;
}

Tracks fireRing(int tier) {
  // Eight corners of a closed loop. The start numbers below are indexes into it and must stay
  // under 8, since the first place is looked up without a modulo.
  constexpr std::array<engine::Point, 8> kLap{
      {{0, -34}, {84, -14}, {110, 46}, {84, 106}, {0, 126}, {-84, 106}, {-110, 46}, {-84, -14}}};
  Tracks tracks;
  for (const int start : byTier<std::vector<int>>(tier, {0}, {0, 4}, {0, 3, 5})) {
    std::vector<Block> legs;
    // Counting from 1 to 8 visits the seven other corners and ends on the starting one, so a
    // repeated lap joins without a jump. From start 5 the flame passes 6, 7, 0, 1, 2, 3 and 4
    // before it returns to 5.
    for (std::size_t leg = 1; leg <= kLap.size(); ++leg)
      legs.push_back(moveTo(0.2F, kLap[(start + leg) % kLap.size()]));
    // Movement and flicker end together: 8 legs of 0.2 seconds and 8 clips of 4 × 0.05 both take
    // 1.6.
    tracks.push_back({.family = 2,
                      .rest = 0,
                      .at = kLap[start],
                      .z = 1,
                      .body = spawn({sequence(legs), repeat(8, clip(kInOrder, 0.05F))})});
  }
  return tracks;
}

Tracks lightning(int tier) {
  struct Flash {
    engine::Point at;
    int z = 0;
    float scale = 1;
  };
  using Flashes = std::vector<Flash>;
  // Bolts and bursts are paired by position in their lists, so within a tier both need the same
  // number of entries in the same order.
  const auto bolts =
      byTier<Flashes>(tier, {{{-3, 93}}, {{120, 161}}, {{-45, 168}}, {{-132, 140}}},
                      {{{-3, 110}}, {{143, 150}}, {{-52, 162}}, {{-150, 140}}, {{70, 162}}},
                      {{{-60, 107}}, {{134, 130}}, {{88, 199}}, {{-143, 139}}, {{-151, 190}}, {{-8, 292}, 0, 2}});
  const auto bursts =
      byTier<Flashes>(tier, {{{-14, -5}}, {{109, 28}, -1}, {{-27, 54}, -2}, {{-121, 20}}},
                      {{{-8, -10}}, {{134, 28}}, {{-55, 44}, -2}, {{-159, 20}}, {{66, 46}, -2}},
                      {{{-64, -13}}, {{128, 10}}, {{82, 79}, -2}, {{-149, 19}, -2}, {{-151, 70}}, {{3, 55}, 0, 1.5F}});
  Tracks tracks;
  // start is a copy, so advancing it in one call leaves the next call's times alone.
  const auto add = [&](const Flashes& flashes, float start, const Frames& frames) {
    for (const auto& [at, z, scale] : flashes) {
      // padTo is the end of the last burst. In tier 1 the fourth one starts at 0.3 + 3 × 0.2 = 0.9
      // and runs for 3 × 0.15 = 0.45, which gives 1.35; each further flash adds 0.2.
      tracks.push_back({.family = 4,
                        .at = at,
                        .scale = scale,
                        .z = z,
                        .body = after(start, clip(frames, 0.15F)),
                        .padTo = byTier(tier, 1.35F, 1.55F, 1.75F)});
      start += 0.2F;
    }
  };
  add(bolts, 0, {0, 1});
  // A bolt's two frames last 0.3 seconds, so this offset lets each burst begin just as its own
  // bolt ends: the third bolt runs from 0.4 to 0.7 and its burst from 0.7 to 1.15.
  add(bursts, 0.3F, {2, 3, 4});
  return tracks;
}

Tracks iceSpires(int tier) {
  struct Spire {
    engine::Point at;
    float scale;
    float rotation;
    int z;
    // Must not exceed 1, because the hold that follows the rise lasts 1 - start.
    float start;
  };
  const auto spires = byTier<std::vector<Spire>>(tier,
                                                 {{{31, 54}, 1.04F, 42.5F, -2, 0},
                                                  {{15, -11}, 1.05F, -4, 0, 0.4F},
                                                  {{-66, 73}, 0.85F, -4, -4, 0.2F},
                                                  {{-68, -49}, 0.95F, -26, 1, 0.4F},
                                                  {{81, -52}, 1.06F, 69, 0, 0.1F},
                                                  {{92, 73}, 0.77F, -31, -4, 0.3F}},
                                                 {{{36, 50}, 1.2F, 42.5F, -2, 0},
                                                  {{4, 76}, 1.1F, 5, -6, 0},
                                                  {{-70, 66}, 1, -14, -4, 0.2F},
                                                  {{-83, -49}, 1.15F, -44.5F, 1, 0.4F},
                                                  {{81, -54}, 1.2F, 69.5F, 0, 0.1F},
                                                  {{87, 70}, 0.84F, 20, -4, 0.3F},
                                                  {{0, -11}, 1.36F, -4, 0, 0.4F}},
                                                 {{{36, 54}, 1.4F, 30, -2, 0},
                                                  {{5, 5}, 1.769999F, -4, 0, 0.4F},
                                                  {{-66, 65}, 1.25F, -12, -4, 0.2F},
                                                  {{-84, -29}, 1.35F, -33, 0, 0.4F},
                                                  {{81, -33}, 1.45F, 72, 0, 0.1F},
                                                  {{87, 63}, 1.15F, 18, -4, 0.3F}});
  Tracks tracks;
  for (const auto& [at, scale, rotation, z, start] : spires) {
    // However late a spire rises, all shatter together.
    const Block body = sequence({delay(start), clip({0, 1}, 0.1F), hold(1, 1 - start), clip({2, 3, 4}, 0.2F)});
    // No padding is needed, since the start time cancels out. A spire that starts at 0.4 rises
    // until 0.6, holds for 0.6 and shatters at 1.2; one that starts at 0 holds for 1 and shatters
    // at 1.2 too. Both end at 1.8.
    tracks.push_back({.family = 17, .at = at, .scale = scale, .rotation = rotation, .z = z, .body = body});
  }
  return tracks;
}

Tracks flameWall(int tier) {
  const auto flames = byTier<std::vector<Shuffled>>(tier,
                                                    {{{-60, 25}, 0, kInOrder},
                                                     {{-23, 74}, -1, kMiddleSwapped},
                                                     {{-19, 129}, -2, kEndSwapped},
                                                     {{-35, -21}, 0, kInOrder}},
                                                    {{{-60, 25}, 0, kInOrder},
                                                     {{-23, 74}, -1, kMiddleSwapped},
                                                     {{-28, -60}, 1, kMiddleSwapped},
                                                     {{-19, 129}, -2, kEndSwapped},
                                                     {{-35, -21}, 0, kInOrder},
                                                     {{-42, 171}, -4, kInOrder}},
                                                    {{{-9, 199}, -9, kInOrder},
                                                     {{-72, 25}, 0, kInOrder},
                                                     {{-58, 74}, -1, kMiddleSwapped},
                                                     {{4, 140}, -8, kMiddleSwapped},
                                                     {{-61, -60}, 1, kMiddleSwapped},
                                                     {{-60, 129}, -2, kEndSwapped},
                                                     {{-5, -32}, -2, kEndSwapped},
                                                     {{18, 26}, -4, kInOrder},
                                                     {{0, 100}, -6, kInOrder},
                                                     {{-66, -21}, 0, kInOrder},
                                                     {{-64, 171}, -4, kInOrder}});
  Tracks tracks;
  // The flames burn until the node is stopped, and rest gives them a frame to show before their
  // first one plays.
  for (const auto& [at, z, order] : flames)
    tracks.push_back({.family = 18, .rest = 2, .at = at, .z = z, .body = endless(clip(order, 0.15F))});
  return tracks;
}

Tracks brambles(int tier) {
  struct Bush {
    engine::Point at;
    int z;
    float start;
    // How long the bush stays fully grown, in seconds; it grows with the start, so the bushes that
    // open later also close later.
    float open;
  };
  constexpr Bush kBushes[]{{{112, -49}, 18, 0.4F, 2}, {{-101, -26}, 3, 0, 1.2F},  {{-94, 40}, 0, 0, 1.2F},
                           {{-111, 99}, -3, 0, 1.2F}, {{3, 106}, -5, 0.2F, 1.6F}, {{11, 40}, 4, 0.2F, 1.6F},
                           {{6, -36}, 9, 0.2F, 1.6F}, {{115, 45}, 14, 0.4F, 2},   {{111, 127}, 9, 0.4F, 2},
                           {{111, 127}, 9, 0.4F, 2}};
  Tracks tracks;
  for (const auto& [at, z, start, open] : kBushes) {
    // Growth and retreat take 0.6 seconds each. A bush that starts at 0.4 and stays open for 2 is
    // done at 0.4 + 0.6 + 2 + 0.6 = 3.6, so the padding to 7.4 leaves a long pause.
    const Block body = sequence({delay(start), clip({0, 1, 2}, 0.2F), hold(2, open), clip({2, 1, 0}, 0.2F)});
    tracks.push_back(
        {.family = 19, .at = at, .scale = byTier(tier, 0.6F, 0.8F, 0.8F), .z = z, .body = body, .padTo = 7.4F});
  }
  return tracks;
}

Tracks starfall(int tier) {
  // The three tables describe the same falls in stages: a mark on the ground, the star above it
  // and the burst. Within a tier they have equally many entries, though tier 3 lists them in
  // different orders, so an index does not link them there.
  const auto marks =
      byTier<Spots>(tier, {{{-77, -47}, -2}, {{75, 8}, -2}, {{-28, 74}, -2}},
                    {{{-77, -47}, -2}, {{75, 8}, -2}, {{-28, 78}, -2}, {{-124, 30}, -2}, {{104, -56}, -2}},
                    {{{-102, -48}, 3},
                     {{-96, 82}, -7},
                     {{-49, -23}, -2},
                     {{114, -51}, 1},
                     {{-4, 99}, -9},
                     {{37, -30}, 0},
                     {{38, 37}, -2},
                     {{109, 93}, -5},
                     {{137, 13}, -1},
                     {{-132, 13}, -3},
                     {{-49, 52}, -5}});
  const auto stars = byTier<Spots>(tier, {{{-54, 14}}, {{97, 69}}, {{-5, 132}}},
                                   {{{-54, 14}}, {{97, 69}}, {{-5, 139}}, {{-101, 91}}, {{126, 5}}},
                                   {{{-109, 73}, 3},
                                    {{58, 28}, 1},
                                    {{129, 150}},
                                    {{197, -12}},
                                    {{59, 95}},
                                    {{137, 11}, 1},
                                    {{17, 155}},
                                    {{-81, 8}, 3},
                                    {{-31, 33}, 3},
                                    {{-30, 106}, 3},
                                    {{-76, 141}, 3}});
  const auto bursts = byTier<Spots>(tier, {{{-71, -58}}, {{82, -8}}, {{-27, 57}}},
                                    {{{-71, -58}}, {{82, -8}}, {{-27, 61}}, {{-120, 16}}, {{108, -67}}},
                                    {{{-105, -62}, 4},
                                     {{-40, -38}, 3},
                                     {{40, -46}},
                                     {{117, -68}, 3},
                                     {{-95, 81}, -3},
                                     {{133, 18}, 1},
                                     {{47, 29}, 1},
                                     {{-47, 33}, -1},
                                     {{-135, 9}, -1},
                                     {{6, 98}, -3},
                                     {{107, 93}, -3}});
  Tracks tracks;
  const auto add = [&](const Spots& spots, const Block& body, float pass) {
    for (const auto& [at, z] : spots) tracks.push_back({.family = 20, .at = at, .z = z, .body = body, .padTo = pass});
  };
  // The marks must be added first, because the turned one is found below by its index in the whole
  // list.
  add(marks, hold(0, 0.8F), 5.8F);
  // Three runs of four 0.05-second frames take 0.6 seconds, which is the delay of the bursts, so
  // these begin when the stars are gone. The marks last until 0.8 and lie under the first moments
  // of the bursts.
  add(stars, repeat(3, clip({1, 2, 3, 4}, 0.05F)), 6.2F);
  add(bursts, after(0.6F, clip({5, 7, 6, 8}, 0.15F)), 5.8F);
  constexpr std::size_t kTurnedMark = 8;
  // Index 8 is the ninth mark, at {137, 13}. Tier 3 alone is long enough in marks to have one
  // there; in the lower tiers the same index would hit a burst or a star.
  if (tier == 3) tracks[kTurnedMark].rotation = 91.5F;
  return tracks;
}

Tracks blasts() {
  struct Blast {
    engine::Point at;
    float scale;
    int z;
    float start;
    // Used by the blasts whose entry gives no order; the swapped one exchanges the frames within
    // each pair.
    Frames order{5, 6, 7, 8};
  };
  const Frames swapped{6, 5, 8, 7};
  const Blast all[]{{{-16, 65}, 0.49F, -4, 0.55F}, {{62, -20}, 0.52F, -4, 0.3F, swapped},
                    {{31, -45}, 0.72F, -1, 0.6F},  {{-70, -23}, 0.470001F, -1, 0.45F},
                    {{56, 48}, 0.56F, -1, 0.45F},  {{-58, 29}, 0.62F, -1, 0.3F, swapped},
                    {{0, 0}, 0.61F, 0, 0.5F},      {{-41, -46}, 0.49F, 0, 0.55F}};
  Tracks tracks;
  for (const auto& [at, scale, z, start, order] : all) {
    // The latest blast starts at 0.6 and plays four frames of 0.15, so it ends at 1.2, the common
    // length.
    tracks.push_back(
        {.family = 20, .at = at, .scale = scale, .z = z, .body = after(start, clip(order, 0.15F)), .padTo = 1.2F});
  }
  return tracks;
}

}  // namespace tolvar::effects
