#pragma once

#include <string>

#include "engine/graphics/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture stretched to the content size with its corners kept; anchored at its centre.
class NineSlice : public Node {
 public:
  explicit NineSlice(SpriteFrame* frame = nullptr);
  /// Never null. A zero size means the picture's own.
  static NineSlice* create(const std::string& fileName, Size size = {});
  static NineSlice* createWithFrameName(const std::string& frameName, Size size = {});
  static NineSlice* createWithFrame(SpriteFrame* frame, Size size = {});

  /// Keeps the content size, unless that is zero.
  void setFrame(SpriteFrame* frame);
  SpriteFrame* getFrame() const { return frame_.get(); }
  /// The part that stretches, in points from the picture's top-left; by default the middle third.
  void setCenterRect(const Rect& center) { center_ = center; }
  /// A title ribbon drawn at its own size over the panel's top edge, its centre `drop` points below that edge; the
  /// panel then leaves the top `rise` points of the content size to the ribbon. A null ribbon draws none.
  void setRibbon(SpriteFrame* ribbon, float rise, float drop);
  SpriteFrame* getRibbon() const { return ribbon_.get(); }

  void draw(Renderer& renderer) override;

 private:
  void drawRibbon(Renderer& renderer) const;

  Retained<SpriteFrame> frame_;
  Rect center_;
  Retained<SpriteFrame> ribbon_;
  float rise_ = 0;
  float drop_ = 0;
};

}  // namespace engine
