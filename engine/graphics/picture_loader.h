#pragma once

#include <optional>
#include <string>

#include "engine/graphics/image.h"
#include "engine/graphics/touched_block.h"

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
  /// For a large picture, memory that the worker touched for its texture, once the worker has had the time: to be
  /// released right before the texture is made.
  TouchedBlock landing;
};
/// The pixels of a file asked for before. Waits for them when `wait` is set.
Taken take(const std::string& fileName, bool wait);

/// Tells the worker that a large block was freed, a touched one or a texture's: it touches memory for the next large
/// picture, and once it has nothing else to do it gives the heap's freed pages back to the system, for the large
/// blocks of pictures and textures stay in the heap when freed.
void memoryFreed();

/// Whether the worker has pictures left to decode, or memory to touch for one.
bool isBusy();
/// Whether the worker has yet to decode this file.
bool isDecoding(const std::string& fileName);

}  // namespace engine::pictures
