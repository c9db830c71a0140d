#include "sandbox/rules/game_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include "platform/utf8.h"

namespace sandbox {
namespace {

// The game's regular and bold faces, and the one that it draws from whatever those two lack.
constexpr std::array kFontFiles{"/usr/share/fonts/truetype/crosextra/Caladea-Regular.ttf",
                                "/usr/share/fonts/truetype/crosextra/Caladea-Bold.ttf",
                                "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

constexpr bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
constexpr bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

std::u32string characters(std::string_view text) {
  const std::u16string units = kvo::utf8_to_utf16(text);
  std::u32string result;
  for (std::size_t at = 0; at < units.size(); ++at) {
    if (isHighSurrogate(units[at]) && at + 1 < units.size() && isLowSurrogate(units[at + 1])) {
      result += static_cast<char32_t>(0x10000 + ((units[at] - 0xD800) << 10) + (units[at + 1] - 0xDC00));
      ++at;
    } else {
      result += units[at];
    }
  }
  return result;
}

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
    return std::ranges::all_of(characters(text), [this](char32_t character) {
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
