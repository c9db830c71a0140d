// A valid Ogg Vorbis sound that costs its decoder far more than its size: its one audio packet repeats.
#pragma once

#include <string>

namespace tolvar::test {

struct RepeatedSound {
  static constexpr long kFramesPerPacket = 1'024;

  int channels = 2;
  /// The rate that the sound's header states; it is encoded at 44.1 kHz.
  long statedRate = 44'100;
  /// How many times its one packet of silence comes; each gives kFramesPerPacket samples of each channel.
  int packets = 1'000;
};

/// The sound's bytes.
std::string repeatedSound(const RepeatedSound& sound);

}  // namespace tolvar::test
