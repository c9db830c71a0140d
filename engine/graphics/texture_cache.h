#pragma once

#include <string>
#include <unordered_map>

#include "engine/graphics/texture.h"

namespace engine {

/// The textures of picture files, by file name.
class TextureCache {
 public:
  static TextureCache& shared();

  /// Loads on first use. Null, with a content warning, for a missing or malformed file.
  Texture* addImage(const std::string& fileName);
  /// Starts decoding, on a worker, a picture that the screen which opens next will likely show; with no window to
  /// draw it, or when it is loaded already, nothing.
  void decodeAhead(const std::string& fileName);
  Texture* find(const std::string& fileName) const;
  void remove(const std::string& fileName);
  /// Drops what no sprite and no cached frame holds.
  void removeUnused();
  /// Live sprites keep their textures.
  void purge();

 private:
  std::unordered_map<std::string, Retained<Texture>> textures_;
};

}  // namespace engine
