/*
 * Actions that set a node's sprite frame, anchor point, z order or position, each acting on the
 * target it is given.
 */
#include "skeleton/bone_actions.h"

#include "engine/widgets/sprite.h"

namespace tolvar {

ChangeSprite::ChangeSprite(engine::SpriteFrame* spriteFrame) : frame_(spriteFrame) {}

ChangeSprite* ChangeSprite::create(engine::SpriteFrame* spriteFrame) { return engine::make<ChangeSprite>(spriteFrame); }

ChangeSprite* ChangeSprite::create(const std::string& spriteFrameName) {
  return create(engine::SpriteFrameCache::shared().find(spriteFrameName));
}

void ChangeSprite::apply(engine::Node& target) {
  // A target that is not a sprite is left as it is.
  if (auto* sprite = dynamic_cast<engine::Sprite*>(&target)) sprite->setFrame(frame_);
}

void ChangeAnchorPoint::apply(engine::Node& target) { target.setAnchorPoint(anchor_); }

void ChangeZOrder::apply(engine::Node& target) {
  if (engine::Node* parent = target.getParent()) parent->reorderChild(&target, z_);
}

void ChangePosition::onStart(engine::Node& target) {
  MoveTo::onStart(target);
  end_ = position_;
  // Mirrors x within the parent: at a width of 200, x = 30 becomes 170. Without a parent the
  // position stays unmirrored.
  if (flipped_ && target.getParent()) end_.x = target.getParent()->getContentSize().width - position_.x;
}

}  // namespace tolvar
