#pragma once

#include <map>

#include "engine/scene/layer.h"

namespace tolvar {

class ScrollMenu;

/// Where friends from an outside platform would be ticked to invite them. Nothing fills it yet: its seven cells are
/// placeholders, and only the close button acts.
class AddFriendByPlatformsLayer : public engine::Layer {
 public:
  AddFriendByPlatformsLayer();
  static AddFriendByPlatformsLayer* create() { return engine::make<AddFriendByPlatformsLayer>(); }

  bool onTouchBegan(const engine::Touch&) override { return true; }

 private:
  void refreshFriendMenu();
  engine::Node* createSprite() const;
  void menuCallback(engine::Object* sender);
  void friendCallback(engine::Object* cell);

  ScrollMenu* list_ = nullptr;
  std::map<int, int> selection_;
};

}  // namespace tolvar
