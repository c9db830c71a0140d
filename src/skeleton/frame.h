/*
 * Carries the values of one key frame from the XML reader, which fills it through `create`, to
 * `BoneTrack`, which copies them into its keys. Nothing here checks or converts a value.
 */
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/object.h"

namespace tolvar {

/// One bone's pose at one moment of an animation.
class Frame : public engine::Object {
 public:
  static Frame* create(int no, engine::Point position, engine::Point anchor, float scaleX, float scaleY, float rotation,
                       int zOrder, std::string imageId) {
    Frame* frame = engine::make<Frame>();
    frame->setNo(no);
    frame->setPosition(position);
    frame->setAnchorPoint(anchor);
    frame->setScaleX(scaleX);
    frame->setScaleY(scaleY);
    frame->setRotation(rotation);
    frame->setZOrder(zOrder);
    frame->setImageId(std::move(imageId));
    return frame;
  }

  // Only the distance to the frame before counts: `BoneTrack` divides it by the frequency to get
  // seconds.
  int getNo() const { return no_; }
  void setNo(int no) { no_ = no; }
  engine::Point getPosition() const { return position_; }
  void setPosition(engine::Point position) { position_ = position; }
  engine::Point getAnchorPoint() const { return anchor_; }
  void setAnchorPoint(engine::Point anchor) { anchor_ = anchor; }
  float getScaleX() const { return scaleX_; }
  void setScaleX(float scale) { scaleX_ = scale; }
  float getScaleY() const { return scaleY_; }
  void setScaleY(float scale) { scaleY_ = scale; }
  float getRotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  int getZOrder() const { return zOrder_; }
  void setZOrder(int z) { zOrder_ = z; }
  const std::string& getImageId() const { return imageId_; }
  void setImageId(std::string id) { imageId_ = std::move(id); }

 private:
  // These defaults are also the file format's: `readFrame` takes them from a fresh frame for each
  // element that is absent, so a frame without `scale_x` has scale 1. Changing one changes how
  // such files play.
  int no_ = -1;
  engine::Point position_;
  engine::Point anchor_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  int zOrder_ = 0;
  std::string imageId_;
};

}  // namespace tolvar
