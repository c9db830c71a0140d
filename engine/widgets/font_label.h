/*
 * Declares a label that keeps its text and style as the source, the layout derived from them, and
 * a texture made from both on drawing. Setters refresh the layout at once, so sizes can be read
 * before the first draw.
 */
#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/text_layout.h"
#include "engine/widgets/label.h"

namespace engine {

class Texture;

/// Text in an outline font, rasterised at the density at which it is drawn.
class FontLabel : public Label {
 public:
  explicit FontLabel(const std::string& text = {}, TextStyle style = {});
  ~FontLabel() override;
  static FontLabel* create(const std::string& text, float fontSize) { return create(text, {}, fontSize); }
  static FontLabel* create(const std::string& text, const std::string& fontName, float fontSize, Size box = {},
                           HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);

  // Setting the same text again costs nothing: showText() returns before any layout.
  void setString(const std::string& text) override { showText(text); }
  const std::string& getString() const override { return text_; }

  void setStyle(TextStyle style);
  const TextStyle& getStyle() const { return style_; }
  void setFontName(const std::string& name);
  const std::string& getFontName() const { return style_.fontName; }
  void setFontSize(float size);
  float getFontSize() const { return style_.fontSize; }
  /// The box: a width of 0 never wraps, a height of 0 fits the lines.
  void setDimensions(Size box);
  Size getDimensions() const { return style_.box; }
  void setHorizontalAlignment(HAlign align) override;
  void setVerticalAlignment(VAlign align);

  Rect getTextRect() const override { return layout_.extent; }
  // True when the layout had to cut the text or split a word.
  bool overflowsBox() const override { return layout_.cut || layout_.splitsWord; }
  void draw(Renderer& renderer) override;

 protected:
  void showText(const std::string& text);
  // Takes the colour as a parameter, so a subclass can draw the same text in another one.
  void drawText(Renderer& renderer, Color4 color);

 private:
  void layOut();
  bool needsRaster(Point density, const Renderer& renderer) const;

  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  // Null until the first visible draw and after each layout change.
  Retained<Texture> texture_;
  // Density and frame size of the last draw that got as far as the picture; needsRaster() compares
  // them to tell a resting label from one being scaled.
  Point lastDensity_;
  PixelSize lastFrameSize_;
};

}  // namespace engine
