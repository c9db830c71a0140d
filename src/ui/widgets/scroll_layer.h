#pragma once

#include "engine/widgets/font_label.h"
#include "engine/widgets/menu.h"

namespace tolvar {

/// A horizontal scroll bar at a fixed place, with a value from 0 to 10 and step buttons that act while held.
class ScrollLayer : public engine::Layer {
 public:
  ScrollLayer();
  static ScrollLayer* create() { return engine::make<ScrollLayer>(); }

  float getValue() const { return value_; }

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void update(float dt) override;

 private:
  float thumbLimit() const;
  void moveThumb(float x);

  engine::FontLabel* label_;
  engine::MenuItem* leftButton_;
  engine::MenuItem* rightButton_;
  Node* thumb_;
  float thumbStartX_ = 0;
  float value_ = 0;
  bool dragging_ = false;
};

}  // namespace tolvar
