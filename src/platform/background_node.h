#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace kvo {

/// Lays a row of pictures side by side in a content node and scales that to the frame. The content node is held but is
/// not a child.
class BackgroundNode : public engine::Node {
 public:
  static BackgroundNode* create(engine::Size designSize, const std::vector<std::string>& fileNames);
  virtual bool init(engine::Size designSize, const std::vector<std::string>& fileNames);

  engine::Node* getContentNode() const { return content_; }

  void setViewportScale(float scale) { content_->setScale(scale); }
  void setViewportScales(float x, float y) { content_->setScale(x, y); }
  void setViewportScaleX(float x) { content_->setScaleX(x); }
  void setViewportScaleY(float y) { content_->setScaleY(y); }
  void getViewportScales(float& x, float& y) const;
  float getViewportScaleX() const { return content_->getScaleX(); }
  float getViewportScaleY() const { return content_->getScaleY(); }

  void getViewportScaleOfExactFit(float& x, float& y) const;
  float getViewportScaleOfNoBorder() const { return std::max(exactFitX_, exactFitY_); }
  float getViewportScaleOfShowAll() const { return std::min(exactFitX_, exactFitY_); }
  void setViewportScaleToExactFit() { setViewportScales(exactFitX_, exactFitY_); }
  void setViewportScaleToNoBorder() { setViewportScale(getViewportScaleOfNoBorder()); }
  void setViewportScaleToShowAll() { setViewportScale(getViewportScaleOfShowAll()); }

  // The viewport does not move.
  engine::Point getViewportPosition() const { return content_->getAnchorPointInPoints(); }
  void setViewportPosition(engine::Point point) { moveTo(point.x, point.y); }
  void moveTo(float /*x*/, float /*y*/) {}
  void moveBy(float /*dx*/, float /*dy*/) {}

 private:
  float exactFitX_ = 0;
  float exactFitY_ = 0;
  engine::Retained<engine::Node> content_;
};

}  // namespace kvo
