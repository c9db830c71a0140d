#pragma once

#include <vector>

#include "engine/scene/layer.h"
#include "engine/widgets/menu_item.h"

namespace engine {

inline constexpr int kMenuTouchPriority = -128;

/// A layer whose `MenuItem` children can be tapped. A new menu sits at the window's centre, so
/// that its items are placed from there; `createAtOrigin` makes one at (0, 0).
class Menu : public Layer {
 public:
  Menu();
  static Menu* create(const std::vector<MenuItem*>& items = {});
  static Menu* createAtOrigin(const std::vector<MenuItem*>& items = {});

  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  /// Lines the items up about the menu's origin.
  void alignItemsHorizontally(float padding);
  void alignItemsVertically(float padding);

  /// These reach the items.
  void setColor(Color3 color) override;
  void setOpacity(std::uint8_t opacity) override;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  bool onWheel(Point location, float notches) override;
  void setTouchEnabled(bool enabled) override;
  void onExit() override;

 protected:
  /// The first visible, enabled item under the touch, or null.
  virtual MenuItem* itemForTouch(const Touch& touch);
  MenuItem* getHeldItem() const { return held_.get(); }
  /// Unselects the item held so far and selects this one, which may be null.
  void holdItem(MenuItem* item);

 private:
  void stopTracking();

  Retained<MenuItem> held_;
  int finger_ = 0;
  bool tracking_ = false;
  bool enabled_ = true;
};

}  // namespace engine
