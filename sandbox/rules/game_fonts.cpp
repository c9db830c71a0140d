#include "sandbox/rules/game_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include "engine/graphics/text_layout.h"
#include "engine/graphics/text_style.h"

namespace sandbox {
namespace {

// The game's regular and bold faces, and the one that it draws from whatever those two lack.
constexpr std::array kFontFiles{engine::kRegularFontFile, engine::kBoldFontFile, engine::kFallbackFontFile};

// Opened once for the process and never closed; a face is not to be read by two threads at once.
class GameFonts {
 public:
  GameFonts() {
    if (FT_Init_FreeType(&library_) != 0) return;
    for (const char* file : kFontFiles) {
      // The first face of a collection is the one that the game draws with.
      if (FT_Face face = nullptr; FT_New_Face(library_, file, 0, &face) == 0) faces_.push_back(face);
    }
  }

  bool draw(std::string_view text) {
    if (faces_.empty()) return true;
    const std::lock_guard lock(mutex_);
    return std::ranges::all_of(engine::decodeUtf8(text), [this](char32_t character) {
      return std::ranges::any_of(faces_, [&](FT_Face face) { return FT_Get_Char_Index(face, character) != 0; });
    });
  }

 private:
  std::mutex mutex_;
  FT_Library library_ = nullptr;
  std::vector<FT_Face> faces_;
};

}  // namespace

bool gameFontsDraw(std::string_view text) {
  static GameFonts fonts;
  return fonts.draw(text);
}

}  // namespace sandbox
