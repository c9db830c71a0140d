#pragma once

#include "engine/scene/layer.h"
#include "engine/widgets/sprite.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {

/// A running screen with a backdrop, to put widgets on.
class StageTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    stage = show(engine::Layer::create());
    add(engine::Sprite::createWithFrameName("backdrop.png"), engine::kDesignSize.center())->setScale(2);
  }

  template <class T>
  T* add(T* node, engine::Point position = {}) {
    node->setPosition(position);
    stage->addChild(node);
    return node;
  }

  engine::Layer* stage = nullptr;
};

}  // namespace tolvar::test
