#include "engine/graphics/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/sdl/context.h"

namespace engine::fonts {
namespace {

/// One font file, open very large to measure, and once for each size that is drawn: a font keeps the glyphs that it
/// has drawn, until its size changes, and a screen mixes sizes label by label. The file is read once and every size is
/// opened over those bytes, so that neither opening a size nor loading a glyph waits on the file in a frame.
class Face {
 public:
  explicit Face(const char* file) : bytes_(files::readPath(file).value_or("")) {
    if (!TTF_WasInit()) TTF_Init();
    ruler_ = TTF_OpenFontRW(overBytes(), 1, kRulerSize);
    if (!ruler_) {
      contentWarning(std::string("cannot open the font \"") + file + "\"");
      return;
    }
    TTF_SetFontHinting(ruler_, TTF_HINTING_NONE);
  }

  bool has(char32_t character) const { return ruler_ && TTF_GlyphIsProvided32(ruler_, character); }
  float ascent() const { return ruler_ ? ems(TTF_FontAscent(ruler_)) : 1; }
  float height() const { return ruler_ ? ems(TTF_FontHeight(ruler_)) : 1; }

  float advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character, 0.0F);
    int advance = 0;
    if (isNew && ruler_ && TTF_GlyphMetrics32(ruler_, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
      entry->second = ems(advance);
    }
    return entry->second;
  }

  void draw(std::u32string_view run, Point em, SDL_Surface* target, int x, int baseline) {
    TTF_Font* pen = penFor(em);
    if (!pen) return;
    const auto surface = sdl::own(TTF_RenderUTF8_Blended(pen, encodeUtf8(run).c_str(), {255, 255, 255, 255}));
    SDL_Rect place{x, baseline - TTF_FontAscent(pen), 0, 0};
    if (surface) SDL_BlitSurface(surface.get(), nullptr, target, &place);
  }

 private:
  static constexpr int kRulerSize = 1000;
  static float ems(int pixels) { return static_cast<float>(pixels) / kRulerSize; }

  TTF_Font* penFor(Point em) {
    if (!ruler_) return nullptr;
    // Sizes are whole points, so the resolution carries the fraction: 1 point at 72 n dpi is n pixels.
    constexpr float kDotsPerPoint = 72;
    const std::pair resolution{std::lround(em.x * kDotsPerPoint), std::lround(em.y * kDotsPerPoint)};
    const auto [entry, isNew] = pens_.try_emplace(resolution, nullptr);
    if (isNew) {
      entry->second = TTF_OpenFontDPIRW(overBytes(), 1, 1, static_cast<unsigned>(resolution.first),
                                        static_cast<unsigned>(resolution.second));
      if (entry->second) {
        // Glyphs then sit at fractional positions, so only shaping makes a line a little narrower than it was
        // measured.
        TTF_SetFontHinting(entry->second, TTF_HINTING_LIGHT_SUBPIXEL);
        TTF_SetFontKerning(entry->second, 0);
      }
    }
    return entry->second;
  }

  // A stream over the file's bytes, which the font that is opened on it closes; null for an empty file, which no font
  // opens on.
  SDL_RWops* overBytes() const { return bytes_.empty() ? nullptr : SDL_RWFromConstMem(bytes_.data(), size()); }
  int size() const { return static_cast<int>(std::min<std::size_t>(bytes_.size(), std::numeric_limits<int>::max())); }

  // Kept for as long as the fonts that read from it: faces live as long as the process.
  const std::string bytes_;
  TTF_Font* ruler_ = nullptr;
  std::map<std::pair<long, long>, TTF_Font*> pens_;
  std::unordered_map<char32_t, float> advances_;
};

template <const char* const& File>
Face& face() {
  static auto* const instance = new Face(File);
  return *instance;
}

Face& faceNamed(const std::string& name) {
  return name == kBoldFont ? face<kBoldFontFile>() : face<kRegularFontFile>();
}

Face& faceFor(Face& preferred, char32_t character) {
  return preferred.has(character) || !face<kFallbackFontFile>().has(character) ? preferred : face<kFallbackFontFile>();
}

}  // namespace

float advance(const std::string& fontName, char32_t character) {
  return faceFor(faceNamed(fontName), character).advance(character);
}

float lineHeight(const std::string& fontName) { return faceNamed(fontName).height(); }

int margin(const TextStyle& style, float density) {
  constexpr float kOverhang = 0.15F;
  return static_cast<int>(style.fontSize * density * kOverhang) + 2;
}

Image rasterize(const TextLayout& layout, const TextStyle& style, Point density) {
  const int left = margin(style, density.x);
  const int top = margin(style, density.y);
  const Size extent = layout.extent.size;
  Image image = Image::filled(
      {static_cast<int>(extent.width * density.x) + 2 * left, static_cast<int>(extent.height * density.y) + 2 * top},
      {255, 255, 255, 0});
  const auto surface = sdl::surfaceOver(image);
  if (!surface) return image;

  Face& preferred = faceNamed(style.fontName);
  const Point em = density * style.fontSize;
  float baseline = preferred.ascent() * em.y;
  for (const TextLine& line : layout.lines) {
    float x = (extent.width - line.width) * leftShare(style.hAlign) * density.x;
    for (std::u32string_view rest = line.text; !rest.empty();) {
      Face& face = faceFor(preferred, rest.front());
      std::size_t length = 0;
      float width = 0;
      while (length < rest.size() && &faceFor(preferred, rest[length]) == &face) width += face.advance(rest[length++]);
      face.draw(rest.substr(0, length), em, surface.get(), left + static_cast<int>(std::lround(x)),
                top + static_cast<int>(std::lround(baseline)));
      x += width * em.x;
      rest.remove_prefix(length);
    }
    baseline += layout.lineHeight * density.y;
  }
  return image;
}

}  // namespace engine::fonts
