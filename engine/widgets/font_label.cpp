/*
 * Lays text out at once but rasterises it only when drawn, at the density the current transform
 * calls for. Each change of text or style goes through layOut(), which drops the texture;
 * drawText() makes it again when needsRaster() says so, then draws it as a single quad.
 */
#include "engine/widgets/font_label.h"

#include <algorithm>

#include "engine/graphics/fonts.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

// Limits on the raster, in pixels, for the sides of the text and for its em. Past them the picture
// is stretched instead.
constexpr float kLargestSide = 8000;
constexpr float kLargestEm = 512;
constexpr float kSameDensity = 1.002F;

/// How many times the one density is the other, on the axis where they differ more.
float mismatch(Point a, Point b) { return std::max({a.x / b.x, b.x / a.x, a.y / b.y, b.y / a.y}); }

}  // namespace

FontLabel::FontLabel(const std::string& text, TextStyle style) : text_(text), style_(std::move(style)) { layOut(); }
FontLabel::~FontLabel() = default;

FontLabel* FontLabel::create(const std::string& text, const std::string& fontName, float fontSize, Size box,
                             HAlign hAlign, VAlign vAlign) {
  return make<FontLabel>(text, TextStyle{fontName, fontSize, box, hAlign, vAlign});
}

void FontLabel::showText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void FontLabel::setStyle(TextStyle style) {
  style_ = std::move(style);
  layOut();
}

void FontLabel::setFontName(const std::string& name) {
  style_.fontName = name;
  layOut();
}

void FontLabel::setFontSize(float size) {
  style_.fontSize = size;
  layOut();
}

void FontLabel::setDimensions(Size box) {
  style_.box = box;
  layOut();
}

void FontLabel::setHorizontalAlignment(HAlign align) {
  style_.hAlign = align;
  layOut();
}

void FontLabel::setVerticalAlignment(VAlign align) {
  style_.vAlign = align;
  layOut();
}

void FontLabel::layOut() {
  layout_ = TextLayout(text_, style_);
  // With no texture, the next draw must rasterise the new text.
  texture_.reset();
  setContentSize(layout_.size);
}

// While a label is being scaled its picture is stretched, within reason; it is made sharp again once it rests.
bool FontLabel::needsRaster(Point density, const Renderer& renderer) const {
  constexpr float kMostStretch = 1.3F;
  if (!texture_ || texture_->isLost()) return true;
  const float stretch = mismatch(density, texture_->getRecord().density);
  const bool frameResized = lastFrameSize_ != renderer.frameSize();
  // A picture made at density 1 and drawn at 1.2 is stretched while the density still changes, and
  // made anew once two draws in a row ask for 1.2. At 1.4 it is made anew at once.
  return stretch > kSameDensity && (stretch > kMostStretch || frameResized || density == lastDensity_);
}

void FontLabel::draw(Renderer& renderer) { drawText(renderer, drawColor()); }

void FontLabel::drawText(Renderer& renderer, Color4 color) {
  const Rect extent = layout_.extent;
  if (extent.size.width <= 0 || color.a == 0 || !extent.intersects(renderer.visibleRect())) return;
  const Transform toFrame = renderer.transform();
  // The lengths of the transformed axes, so rotation does not change the density.
  const Point wanted{std::hypot(toFrame.a, toFrame.b), std::hypot(toFrame.c, toFrame.d)};
  // Text under one pixel high is skipped; written as a negation, the test also turns away NaN.
  if (!(std::min(wanted.x, wanted.y) * style_.fontSize >= 1)) return;
  // For example, an extent 10000 wide is held to a density of 0.8, and a font size of 40 to 12.8.
  const Point density{std::min({wanted.x, kLargestSide / extent.size.width, kLargestEm / style_.fontSize}),
                      std::min({wanted.y, kLargestSide / extent.size.height, kLargestEm / style_.fontSize})};
  if (needsRaster(density, renderer)) {
    if (!texture_) texture_ = makeRetained<Texture>();
    texture_->initWithText(text_, style_, density);
  }
  lastDensity_ = density;
  lastFrameSize_ = renderer.frameSize();

  const Point made = texture_->getRecord().density;
  const Size size = texture_->getContentSize();
  // The picture has a margin around the text, counted in pixels; dividing by the density brings it
  // back to label units.
  Point topLeft{extent.minX() - static_cast<float>(fonts::margin(style_, made.x)) / made.x,
                extent.maxY() + static_cast<float>(fonts::margin(style_, made.y)) / made.y};
  // Snaps to whole pixels only if the text is upright and drawn at its own density: at a scale of
  // 2, a corner at pixel 10.3 moves by -0.15 units.
  if (toFrame.b == 0 && toFrame.c == 0 && mismatch(wanted, made) <= kSameDensity) {
    const Point pixel = toFrame.apply(topLeft);
    topLeft += Point{(std::round(pixel.x) - pixel.x) / toFrame.a, (std::round(pixel.y) - pixel.y) / toFrame.d};
  }
  renderer.drawQuad(texture_, Rect{{topLeft.x, topLeft.y - size.height}, size}, QuadCoords::of(*texture_, {{}, size}),
                    color);
}

}  // namespace engine
