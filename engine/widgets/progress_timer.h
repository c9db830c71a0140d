#pragma once

#include "engine/widgets/sprite.h"

namespace engine {

/// Shows a percentage of a sprite, as a clockwise sweep from twelve o'clock or as a bar.
class ProgressTimer : public Node {
 public:
  enum class Type { Radial, Bar };

  explicit ProgressTimer(Sprite* sprite = nullptr);
  static ProgressTimer* create(Sprite* sprite) { return make<ProgressTimer>(sprite); }

  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }
  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  /// Clamped to 0..100.
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  /// The sweep's centre, or the point from which the bar grows, as fractions of the picture.
  void setMidpoint(Point midpoint);
  /// Per axis, how much of the bar's size follows the percentage: (1, 0) is a horizontal bar.
  void setBarChangeRate(Point rate) { changeRate_ = rate; }
  /// Sweeps anticlockwise.
  void setReverseDirection(bool reverse) { reverse_ = reverse; }

  /// These reach the sprite.
  void setColor(Color3 color) override;
  void setOpacity(std::uint8_t opacity) override;
  void draw(Renderer& renderer) override;

 private:
  void drawBar(Renderer& renderer) const;
  void drawSweep(Renderer& renderer) const;
  void drawPiece(Renderer& renderer, const std::array<Point, 4>& fractions) const;

  Retained<Sprite> sprite_;
  Type type_ = Type::Radial;
  float percentage_ = 0;
  Point midpoint_{0.5F, 0.5F};
  Point changeRate_{1, 1};
  bool reverse_ = false;
};

}  // namespace engine
