#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace engine {

/// Bytes in memory as the sound library's reader reads a file, straight through: its read callback is `read`, and
/// no seek is offered.
struct SoundBytes {
  std::string_view bytes;
  std::size_t place = 0;

  static std::size_t read(void* into, std::size_t size, std::size_t count, void* source) {
    auto& sound = *static_cast<SoundBytes*>(source);
    const std::size_t taken = size == 0 ? 0 : std::min(count, (sound.bytes.size() - sound.place) / size);
    std::memcpy(into, sound.bytes.data() + sound.place, taken * size);
    sound.place += taken * size;
    return taken;
  }
};

}  // namespace engine
