#pragma once

#include "engine/graphics/text_layout.h"
#include "engine/widgets/label.h"

namespace engine {

class BitmapFont;

/// Text in a ".fnt" font; as wide as its widest line. Characters that the font lacks are left out.
class BitmapLabel : public Label {
 public:
  /// The size at which the fonts are drawn unscaled.
  static constexpr float kNominalSize = 28;

  BitmapLabel(const std::string& text, const std::string& fontFile);
  ~BitmapLabel() override;
  /// Never null: with a bad font it draws nothing.
  static BitmapLabel* create(const std::string& text, const std::string& fontFile, float lineWidth = 0,
                             HAlign align = HAlign::Left);

  void setString(const std::string& text) override;
  const std::string& getString() const override { return text_; }
  void setFontFile(const std::string& fontFile);
  /// Scales the label by `size` over the nominal size.
  void setFontSize(float size) { setScale(size / kNominalSize); }
  /// Where lines wrap, before scaling; 0 never wraps.
  void setLineWidth(float width);
  float getLineWidth() const { return lineWidth_; }
  void setHorizontalAlignment(HAlign align) override { align_ = align; }

  Rect getTextRect() const override;
  bool overflowsBox() const override { return lines_.splitsWord; }
  /// Whether the font has every character of the text.
  bool hasAllGlyphs() const;
  void draw(Renderer& renderer) override;

 private:
  void layOut();

  std::string text_;
  Retained<BitmapFont> font_;
  TextLines lines_;
  float lineWidth_ = 0;
  HAlign align_ = HAlign::Left;
};

}  // namespace engine
