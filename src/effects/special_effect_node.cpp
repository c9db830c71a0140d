/*
 * Holds sprites and their actions in two parallel arrays, where equal indexes belong together, and
 * starts or stops them as one. A node must be initialised before play() or stop(), as both walk
 * those arrays.
 */
#include "effects/special_effect_node.h"

#include "effects/track.h"
#include "engine/actions/composite_actions.h"

namespace tolvar {

SpecialEffectNode* SpecialEffectNode::create(engine::Array* sprites, engine::Array* actions,
                                             const std::vector<int>& zOrders) {
  auto* node = engine::make<SpecialEffectNode>();
  return node->initWithParams(sprites, actions, zOrders) ? node : nullptr;
}

bool SpecialEffectNode::initWithParams(engine::Array* sprites, engine::Array* actions,
                                       const std::vector<int>& zOrders) {
  // Checked before anything is stored, so a refused node has no children.
  if (!sprites || !actions || sprites->count() != actions->count()) return false;
  sprites_ = sprites;
  actions_ = actions;
  for (int i = 0; i < sprites->count(); ++i) addChild(sprites->at<Node>(i), i < std::ssize(zOrders) ? zOrders[i] : 0);
  return true;
}

void SpecialEffectNode::play(bool flip, bool loop) {
  setScaleX(flip ? -1 : 1);
  for (int i = 0; i < sprites_->count(); ++i) {
    auto* action = actions_->at<engine::Action>(i);
    // Each track repeats by itself, so tracks of unequal length drift apart when looped; padding
    // them to one length prevents that.
    sprites_->at<Node>(i)->runAction(loop ? engine::Repeat::create(action, effects::kEndless) : action);
  }
}

void SpecialEffectNode::stop() {
  for (Node* sprite : sprites_->all<Node>()) sprite->stopAllActions();
}

}  // namespace tolvar
