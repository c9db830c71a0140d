#pragma once

#include <string>

#include "engine/actions/timed_actions.h"

namespace engine {
class SpriteFrame;
}

namespace tolvar {

/// Shows a frame on a sprite; with no frame, the sprite draws nothing.
class ChangeSprite : public engine::InstantAction {
 public:
  explicit ChangeSprite(engine::SpriteFrame* spriteFrame);
  static ChangeSprite* create(engine::SpriteFrame* spriteFrame);
  /// The name is looked up now, not when the action runs.
  static ChangeSprite* create(const std::string& spriteFrameName);
  engine::Action* copy() const override { return create(frame_.get()); }

 private:
  void apply(engine::Node& target) override;

  engine::Retained<engine::SpriteFrame> frame_;
};

class ChangeAnchorPoint : public engine::InstantAction {
 public:
  explicit ChangeAnchorPoint(engine::Point anchor) : anchor_(anchor) {}
  static ChangeAnchorPoint* create(engine::Point anchor) { return engine::make<ChangeAnchorPoint>(anchor); }
  engine::Action* copy() const override { return create(anchor_); }

 private:
  void apply(engine::Node& target) override;

  engine::Point anchor_;
};

/// Re-orders a node within its parent, if it has one.
class ChangeZOrder : public engine::InstantAction {
 public:
  explicit ChangeZOrder(int z) : z_(z) {}
  static ChangeZOrder* create(int z) { return engine::make<ChangeZOrder>(z); }
  engine::Action* copy() const override { return create(z_); }

 private:
  void apply(engine::Node& target) override;

  int z_;
};

/// A move whose end, when flipped, is mirrored within the parent's picture as that is when the move starts.
class ChangePosition : public engine::MoveTo {
 public:
  ChangePosition(float duration, engine::Point position, bool flipped)
      : MoveTo(duration, position), position_(position), flipped_(flipped) {}
  static ChangePosition* create(float duration, engine::Point position, bool flipped) {
    return engine::make<ChangePosition>(duration, position, flipped);
  }
  engine::Action* copy() const override { return create(duration_, position_, flipped_); }

 private:
  void onStart(engine::Node& target) override;

  engine::Point position_;
  bool flipped_;
};

}  // namespace tolvar
