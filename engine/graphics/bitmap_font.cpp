/*
 * Reads a text font description line by line into glyphs measured in points, and keeps each parsed
 * font in a cache by file name. `load` answers from the cache or has `parse` fill a new font,
 * which is cached only on success, so a failed file is read again on the next call.
 */
#include "engine/graphics/bitmap_font.h"

#include <sstream>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/graphics/property_list.h"
#include "engine/graphics/texture_cache.h"

namespace engine {
namespace {

std::unordered_map<std::string, Retained<BitmapFont>>& cache() {
  static auto* const instance = new std::unordered_map<std::string, Retained<BitmapFont>>;
  return *instance;
}

/// What follows ` key=` in a line, without its quotes.
std::string_view field(std::string_view line, const std::string& key) {
  // The leading space and the '=' keep `x` from matching inside `xoffset=`.
  const std::size_t at = line.find(" " + key + "=");
  if (at == std::string_view::npos) return {};
  line.remove_prefix(at + key.size() + 2);
  return line.starts_with('"') ? line.substr(1, line.find('"', 1) - 1) : line.substr(0, line.find(' '));
}

}  // namespace

BitmapFont* BitmapFont::load(const std::string& fileName) {
  // The cache holds the reference: a caller that keeps the font past `purgeCache` must retain it.
  if (const auto known = cache().find(fileName); known != cache().end()) return known->second;
  const auto text = files::read(fileName);
  if (!text) return nullptr;
  const auto font = makeRetained<BitmapFont>();
  if (!font->parse(fileName, *text)) {
    contentWarning("\"" + fileName + "\" is not a bitmap font");
    return nullptr;
  }
  return cache()[fileName] = font;
}

void BitmapFont::purgeCache() { cache().clear(); }

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const {
  const auto found = glyphs_.find(character);
  return found == glyphs_.end() ? nullptr : &found->second;
}

bool BitmapFont::parse(const std::string& fileName, const std::string& text) {
  const float density = files::pixelsPerPoint();
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // File values are pixels: 48 at a density of 2 gives 24 points.
    const auto points = [&](const char* key) { return static_cast<float>(parseInt(field(line, key))) / density; };
    if (line.starts_with("common ")) {
      lineHeight_ = points("lineHeight");
    } else if (line.starts_with("page ") && !texture_) {
      texture_ = TextureCache::shared().addImage(besideFile(fileName, std::string(field(line, "file"))));
    } else if (line.starts_with("char ")) {
      // Texture coordinates need the page's texture, so its line must come before the first glyph.
      if (!texture_) return false;
      const Rect source{points("x"), points("y"), points("width"), points("height")};
      // The file measures `yoffset` down from the line's top, while the quad's origin is its
      // bottom edge with y up: offset 4 and height 20 give -24. A repeated id replaces the earlier
      // glyph.
      glyphs_[parseInt(field(line, "id"))] = {
          {{points("xoffset"), -points("yoffset") - source.size.height}, source.size},
          QuadCoords::of(*texture_, source),
          points("xadvance")};
    }
  }
  // Having a glyph implies a texture, so the next line can use it unchecked.
  if (glyphs_.empty() || lineHeight_ <= 0) return false;
  texture_->setParameters({.mipmaps = true});
  return true;
}

}  // namespace engine
