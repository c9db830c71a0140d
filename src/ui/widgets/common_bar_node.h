#pragma once

#include "engine/widgets/sprite.h"

namespace tolvar {

/// A horizontal bar cut from one picture into two caps and a stretched middle; as high as that picture, anchored at its
/// centre. It shows a new percentage on the next frame.
class CommonBarNode : public engine::Node {
 public:
  /// Null without a bar frame, or when the width is less than two sides and one point.
  static CommonBarNode* create(engine::Size size, engine::SpriteFrame* bar, int sideLength,
                               engine::SpriteFrame* background = nullptr, engine::SpriteFrame* marker = nullptr);
  bool initWithParams(engine::Size size, engine::SpriteFrame* bar, int sideLength, engine::SpriteFrame* background,
                      engine::SpriteFrame* marker);

  /// Capped at 100, which is also where it starts.
  void setPercentage(unsigned percentage);
  unsigned getPercentage() const { return percentage_; }

  void update(float dt) override;

 private:
  engine::Sprite* addPiece(engine::SpriteFrame* frame, int z, int tag);
  void showPieces(float capWidth, float middleWidth, float rightCapX);

  engine::Sprite* leftCap_ = nullptr;
  engine::Sprite* rightCap_ = nullptr;
  engine::Sprite* middle_ = nullptr;
  engine::Sprite* marker_ = nullptr;
  engine::Rect capRect_;
  unsigned percentage_ = 100;
  bool rotated_ = false;
  bool dirty_ = true;
};

}  // namespace tolvar
