/*
 * Draws text as one quad per glyph of a bitmap font. Changes of text, font or line width run
 * layOut(), which stores the broken lines and the content size; draw() only walks those lines.
 * Alignment moves lines inside the widest one, so it needs no new layout.
 */
#include "engine/widgets/bitmap_label.h"

#include <algorithm>

#include "engine/graphics/bitmap_font.h"

namespace engine {

BitmapLabel::BitmapLabel(const std::string& text, const std::string& fontFile) : text_(text) { setFontFile(fontFile); }
BitmapLabel::~BitmapLabel() = default;

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile, float lineWidth, HAlign align) {
  auto* label = make<BitmapLabel>(text, fontFile);
  label->setLineWidth(lineWidth);
  label->setHorizontalAlignment(align);
  return label;
}

void BitmapLabel::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void BitmapLabel::setFontFile(const std::string& fontFile) {
  font_ = BitmapFont::load(fontFile);
  layOut();
}

void BitmapLabel::setLineWidth(float width) {
  if (std::exchange(lineWidth_, width) != width) layOut();
}

Rect BitmapLabel::getTextRect() const {
  return {0, 0, lines_.width, font_ ? font_->getLineHeight() * static_cast<float>(lines_.lines.size()) : 0};
}

bool BitmapLabel::hasAllGlyphs() const {
  // Control characters such as line breaks count as present, since they need no glyph.
  return std::ranges::all_of(
      decodeUtf8(text_), [this](char32_t character) { return character < ' ' || (font_ && font_->find(character)); });
}

void BitmapLabel::layOut() {
  lines_ = breakLines(text_, lineWidth_, [this](char32_t character) {
    const BitmapFont::Glyph* glyph = font_ ? font_->find(character) : nullptr;
    // A missing glyph has no width, matching draw(), which skips it.
    return glyph ? glyph->advance : 0;
  });
  setContentSize(BitmapLabel::getTextRect().size);
}

void BitmapLabel::draw(Renderer& renderer) {
  if (!font_) return;
  // Starts at the top and goes down a line height at a time: three lines of 30 start at 90, 60 and
  // 30.
  Point pen{0, getTextRect().maxY()};
  for (const TextLine& line : lines_.lines) {
    // Shares out the room left beside a shorter line: with 200 for the widest, 120 for this one
    // and a share of 0.5, it starts at 40.
    pen.x = (lines_.width - line.width) * leftShare(align_);
    for (const char32_t character : line.text) {
      const BitmapFont::Glyph* glyph = font_->find(character);
      if (!glyph) continue;
      renderer.drawQuad(font_->getTexture(), Rect{pen + glyph->quad.origin, glyph->quad.size}, glyph->coords,
                        drawColor());
      pen.x += glyph->advance;
    }
    pen.y -= font_->getLineHeight();
  }
}

}  // namespace engine
