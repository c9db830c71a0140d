#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {
class Action;
}

namespace tolvar {
class SpecialEffectNode;
}

/// The words in which effects are written. A frame is a number within its track's family: 3 of 20 is "e_20_03.png".
namespace tolvar::effects {

inline constexpr std::uint32_t kEndless = UINT32_MAX;
inline constexpr int kBlank = -1;

struct Track;
using Frames = std::vector<int>;
/// A piece of a track's timeline. It becomes an action once the track and the effect's opacity are known.
using Block = std::function<engine::Action*(const Track& track, std::uint8_t opacity)>;

/// One sprite of an effect. Each pass restores these values, runs the body and waits for the closing delay.
struct Track {
  int family = 0;
  /// Shown at the start and after every clip.
  int rest = kBlank;
  engine::Point at{};
  engine::Point anchor{0.5F, 0.5F};
  float scale = 1;
  float rotation = 0;
  int z = 0;
  bool startsClear = false;
  Block body{};
  /// The closing delay fills the pass up to this many seconds.
  float padTo = 0;
};
using Tracks = std::vector<Track>;

Block delay(float seconds);
Block moveTo(float seconds, engine::Point point);
Block scaleTo(float seconds, float scale);
Block rotateTo(float seconds, float degrees);
/// To the effect's opacity.
Block fadeIn(float seconds);
Block fadeOut(float seconds);
Block clip(Frames frames, float secondsEach);
Block hold(int frame, float seconds);
Block sequence(std::vector<Block> blocks);
Block spawn(std::vector<Block> blocks);
Block repeat(std::uint32_t times, Block block);
Block endless(Block block);
Block after(float seconds, Block block);

/// The name of a frame of a family; empty for `kBlank`.
std::string frameName(int family, int frame);

/// A new autoreleased node whose sprites have the low 8 bits of `alpha` as their opacity.
SpecialEffectNode* buildEffect(const Tracks& tracks, int alpha);

}  // namespace tolvar::effects
