#pragma once

#include <string>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture, anchored at its centre. The factories never answer null: an empty name gives a sprite
/// that draws nothing, and so does an unknown one, with a content warning.
class Sprite : public Node {
 public:
  Sprite();
  static Sprite* create() { return make<Sprite>(); }
  static Sprite* create(const std::string& fileName);
  static Sprite* createWithFrameName(const std::string& frameName);
  static Sprite* createWithFrame(SpriteFrame* frame);
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);

  /// These set the content size and keep flip, anchor, tint and opacity. Null draws nothing.
  void setFrame(SpriteFrame* frame);
  void setFrameName(const std::string& frameName);
  void setFile(const std::string& fileName);
  void setTexture(Texture* texture);
  /// In design points from the texture's top-left.
  void setTextureRect(const Rect& rect, bool rotated = false);

  /// The frame last set, or a new one for what is shown; null when nothing is.
  SpriteFrame* getFrame() const;
  Texture* getTexture() const { return texture_.get(); }
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rotated_; }

  /// Flips mirror this picture only, not the children.
  void setFlipX(bool flip);
  void setFlipY(bool flip);
  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }
  void setBlend(Blend blend) { blend_ = blend; }

  /// Where the picture lies in the sprite's space, and its texture coordinates.
  const Rect& getQuad() const { return quad_; }
  const QuadCoords& getQuadCoords() const { return coords_; }

  void draw(Renderer& renderer) override;

 private:
  void show(const Rect& rect, bool rotated, Point offset, Size size);
  void updateQuad();

  Retained<Texture> texture_;
  Retained<SpriteFrame> frame_;
  Rect quad_;
  QuadCoords coords_;
  Rect rect_;
  Point offset_;
  Size untrimmedSize_;
  Blend blend_ = Blend::Alpha;
  bool rotated_ = false;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
