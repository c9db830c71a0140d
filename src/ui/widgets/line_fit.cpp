/*
 * Drops characters from the front of a line until the tail, the cut mark and the cursor's room
 * fit.
 */
#include "ui/widgets/line_fit.h"

#include "engine/graphics/text_layout.h"
#include "platform/utf8.h"

namespace tolvar {
namespace {

constexpr char kCursor[] = "|";
constexpr char kCutMark[] = "…";

}  // namespace

std::string endThatFits(const std::string& text, const std::string& cursor, engine::TextStyle style, float room) {
  style.box = {};  // measured on one unbounded line
  const auto fits = [&](const std::string& part) {
    return engine::TextLayout(part + kCursor, style).size.width <= room;
  };
  if (fits(text)) return text + cursor;
  std::size_t start = text.size();
  // Grows the tail backwards and measures it only at the first byte of a character, so no
  // multi-byte character is split.
  for (std::size_t byte = start; byte-- > 0;) {
    if (kvo::is_utf8_continuation(text[byte])) continue;
    if (!fits(kCutMark + text.substr(byte))) break;
    start = byte;
  }
  return kCutMark + text.substr(start) + cursor;
}

}  // namespace tolvar
