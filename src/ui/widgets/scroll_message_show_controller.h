#pragma once

#include <string>

#include "engine/widgets/menu.h"

namespace tolvar {

/// A vertical list of `MessageCell` rows, tagged from 0 at the top, that springs back into its bounds when released.
class ScrollMessageShowController : public engine::Layer {
 public:
  /// With fifteen placeholder rows. `contentHeight` is one row's, `distance` the gap, `beginY` the first row's top.
  static ScrollMessageShowController* create(const std::string& normalIcon, const std::string& selectedIcon,
                                             float contentHeight, float distance, float visitHeight, float beginY,
                                             const engine::MenuCallback& onTap);

  int getTotalCellNum() const { return totalCellNum_; }
  void setTotalCellNum(int count) { totalCellNum_ = count; }
  float getContentHeight() const { return contentHeight_; }
  void setContentHeight(float height) { contentHeight_ = height; }
  float getDistance() const { return distance_; }
  void setDistance(float distance) { distance_ = distance; }
  float getVisitHeight() const { return visitHeight_; }
  void setVisitHeight(float height) { visitHeight_ = height; }
  float getBeginY() const { return beginY_; }
  void setBeginY(float y) { beginY_ = y; }

  /// The rows below slide up and take over the tags.
  void removeRow(int index);

  bool onTouchBegan(const engine::Touch&) override { return true; }
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void visit(engine::Renderer& renderer) override;

 private:
  engine::Point rowPosition(int index) const;

  int totalCellNum_ = 0;
  float contentHeight_ = 54;
  float distance_ = 6;
  float visitHeight_ = 294;
  float beginY_ = 380;
};

}  // namespace tolvar
