/*
 * Builds a row of sprites inside a content node and works out the ratios of frame to design size,
 * from which the header's viewport setters derive their scales. Nothing is scaled here, so a
 * caller picks a fit after creation.
 */
#include "platform/background_node.h"

#include "engine/scene/director.h"
#include "engine/widgets/sprite.h"

namespace kvo {

BackgroundNode* BackgroundNode::create(engine::Size designSize, const std::vector<std::string>& fileNames) {
  return engine::makeWithInit<BackgroundNode>(designSize, fileNames);
}

bool BackgroundNode::init(engine::Size designSize, const std::vector<std::string>& fileNames) {
  const engine::PixelSize pixels = engine::Director::shared().getFrameSize();
  const engine::Size frame(pixels.width, pixels.height);
  exactFitX_ = frame.width / designSize.width;
  exactFitY_ = frame.height / designSize.height;

  content_ = engine::Node::create();
  engine::Size row;
  for (const std::string& fileName : fileNames) {
    engine::Sprite* sprite = engine::Sprite::create(fileName);
    // A picture without a texture is skipped and takes up no width in the row.
    if (!sprite->getTexture()) continue;
    const engine::Size size = sprite->getContentSize();
    // The picture's own centre is shifted by the width so far: after one 100 wide, a picture of 40
    // by 20 goes to (120, 10).
    sprite->setPosition(size.center() + engine::Point(row.width, 0));
    content_->addChild(sprite);
    row = {row.width + size.width, size.height};
  }
  content_->setContentSize(row);
  setContentSize(frame);
  return true;
}

void BackgroundNode::getViewportScales(float& x, float& y) const {
  x = getViewportScaleX();
  y = getViewportScaleY();
}

void BackgroundNode::getViewportScaleOfExactFit(float& x, float& y) const {
  x = exactFitX_;
  y = exactFitY_;
}

}  // namespace kvo
