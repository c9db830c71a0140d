#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/node.h"
#include "ui/widgets/shade_layer.h"

namespace tolvar::test {

/// Whether the window darkens what lies behind it with a shade among its own children.
inline bool hasShade(const engine::Node* window) {
  if (!window) {
    ADD_FAILURE() << "no window to look at";
    return false;
  }
  return std::ranges::any_of(window->getChildren(), [](const engine::Node* child) {
    return dynamic_cast<const ShadeLayer*>(child) != nullptr;
  });
}

}  // namespace tolvar::test
