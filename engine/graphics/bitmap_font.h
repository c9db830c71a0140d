#pragma once

#include <string>
#include <unordered_map>

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

namespace engine {

/// A ".fnt" font of one page, in design points.
class BitmapFont : public Object {
 public:
  struct Glyph {
    Rect quad;  ///< from the pen at the line's top, y up
    QuadCoords coords;
    float advance = 0;
  };

  /// Cached. Null, with a content warning, for a missing or malformed file.
  static BitmapFont* load(const std::string& fileName);
  static void purgeCache();

  const Glyph* find(char32_t character) const;
  float getLineHeight() const { return lineHeight_; }
  Texture* getTexture() const { return texture_.get(); }

 private:
  bool parse(const std::string& fileName, const std::string& text);

  std::unordered_map<char32_t, Glyph> glyphs_;
  Retained<Texture> texture_;
  float lineHeight_ = 0;
};

}  // namespace engine
