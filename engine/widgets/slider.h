#pragma once

#include "engine/base/callback.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/sprite.h"

namespace engine {

/// A thumb dragged along a track; anchored at its centre and as large as the track. By default it
/// gets its touches just ahead of menus, and so ahead of a modal dialog at their priority.
class Slider : public Layer {
 public:
  static constexpr int kDefaultTouchPriority = kMenuTouchPriority - 1;

  Slider(Sprite* track, Sprite* progress, Sprite* thumb);
  static Slider* create(Sprite* track, Sprite* progress, Sprite* thumb) { return make<Slider>(track, progress, thumb); }

  /// Gets the slider after every drag step and every call of the three setters below.
  void setValueChangedCallback(Callback<Object*> callback) { valueChanged_ = std::move(callback); }
  /// Clamped to the range, which is 0..1 at first.
  void setValue(float value);
  /// A bound that passes the other takes it along.
  void setMinimumValue(float minimum);
  void setMaximumValue(float maximum);
  float getValue() const { return value_; }
  float getMinimumValue() const { return minimum_; }
  float getMaximumValue() const { return maximum_; }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  Sprite* getThumb() const { return thumb_; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  bool onWheel(Point location, float notches) override;

 private:
  bool isUnder(Point location) const;
  void placeThumb();

  Sprite* progress_;
  Sprite* thumb_;
  Rect progressRect_;
  Callback<Object*> valueChanged_;
  float value_ = 0;
  float minimum_ = 0;
  float maximum_ = 1;
  bool enabled_ = true;
};

}  // namespace engine
