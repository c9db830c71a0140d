/*
 * Cuts marked-up text into coloured runs with positions. Plain bytes gather in `run` until a line
 * break, a colour mark or an '@' closes it through `endRun`, which also advances the pen. A colour
 * mark therefore colours the text before it.
 */
#include "ui/rich_text.h"

#include <algorithm>
#include <array>

#include "platform/utf8.h"

namespace tolvar {
namespace {

constexpr float kNarrowCharactersPerEm = 1.8f;
constexpr float kLineGap = 2;
constexpr std::string_view kColorMark = "&RGB{";
constexpr std::string_view kEscapedLineBreak = "\\n";

// Wide characters count one em each, narrow ones a fraction, backslashes nothing. Nine narrow
// characters at size 20 give 20 * 9 / 1.8 = 100.
float estimatedWidth(std::string_view text, float fontSize) {
  const int characters = kvo::utf8_character_count(text);
  const int wide = kvo::utf8_display_width(text) - characters;
  const auto backslashes = std::ranges::count(text, '\\');
  return fontSize * (wide + (characters - wide - backslashes) / kNarrowCharactersPerEm);
}

/// From "r,g,b"; each part keeps its low eight bits.
engine::Color3 readColor(std::string_view parts) {
  std::array<std::uint8_t, 3> values{};
  std::size_t index = 0;
  for (const char byte : parts) {
    if (byte == ',' && index + 1 < values.size()) ++index;
    // The cast wraps at every digit: "300" goes 3, 30, 44. Other characters are skipped.
    if (byte >= '0' && byte <= '9') values[index] = static_cast<std::uint8_t>(values[index] * 10 + (byte - '0'));
  }
  return {values[0], values[1], values[2]};
}

}  // namespace

std::vector<TextRun> layOutRichText(std::string_view text, std::span<const std::string> inserts, float fontSize,
                                    engine::Size box) {
  const float lineHeight = fontSize + kLineGap;
  std::vector<TextRun> runs;
  std::string run;
  engine::Point pen;
  const auto endRun = [&](engine::Color3 color) {
    // Measured before `std::exchange` empties the run. A given box is used whole for each run,
    // whatever its text.
    const engine::Size runBox = box == kNoTextBox ? engine::Size(estimatedWidth(run, fontSize), lineHeight) : box;
    runs.push_back({std::exchange(run, {}), color, pen, runBox});
    pen.x += runBox.width;
  };

  while (!text.empty()) {
    std::size_t length = 1;
    if (text.front() == '\n' || text.starts_with(kEscapedLineBreak)) {
      if (text.front() != '\n') length = kEscapedLineBreak.size();
      endRun(engine::kWhite);
      pen = {0, pen.y - lineHeight};
    } else if (text.starts_with(kColorMark)) {
      // For "&RGB{255,0,0}" the length is 13. Without a closing brace the mark reaches to the end
      // of the text.
      length = std::min(text.find('}'), text.size() - 1) + 1;
      endRun(readColor(text.substr(kColorMark.size(), length - kColorMark.size())));
    } else if (text.front() == '@') {
      // Once the inserts run out, an '@' adds nothing but still ends the run.
      if (!inserts.empty()) {
        run += inserts.front();
        inserts = inserts.subspan(1);
      }
      endRun(engine::kWhite);
    } else {
      run += text.front();
    }
    text.remove_prefix(length);
  }
  return runs;
}

}  // namespace tolvar
