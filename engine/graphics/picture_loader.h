#pragma once

#include <optional>
#include <string>

#include "engine/graphics/image.h"

/// Decodes picture files on a worker thread ahead of need, so that the frame that first draws one only uploads it. Only
/// file names, bytes and pixels cross threads; textures stay on the thread that draws.
namespace engine::pictures {

/// Starts decoding the file unless it is on its way already. The pixels may be dropped to make room for others before
/// anybody takes them.
void decodeAhead(const std::string& fileName);
/// The same for a texture that waits for them: they are kept until taken or forgotten.
void decodeFor(const std::string& fileName);
void forget(const std::string& fileName);

struct Taken {
  /// False when nobody asked for the file, or when the pixels were taken already.
  bool asked = false;
  /// Nothing while the worker is still at it; empty pixels for a file that cannot be read or decoded.
  std::optional<Image> image;
};
/// The pixels of a file asked for before. Waits for them when `wait` is set.
Taken take(const std::string& fileName, bool wait);

/// Whether the worker has pictures left to decode.
bool isBusy();
/// Whether the worker has yet to decode this file.
bool isDecoding(const std::string& fileName);

}  // namespace engine::pictures
