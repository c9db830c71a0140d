#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace tolvar::test {

/// The screen's children that `added` names, in drawing order: a layout name, or "#" and the tag of a nameless child.
inline std::vector<std::string> drawingOrder(engine::Node* screen, const std::vector<std::string>& added) {
  screen->sortChildren();
  std::vector<std::string> drawn;
  for (const engine::Node* child : screen->getChildren()) {
    const std::string key = child->getName().empty() ? "#" + std::to_string(child->getTag()) : child->getName();
    if (std::ranges::find(added, key) != added.end()) drawn.push_back(key);
  }
  return drawn;
}

/// Where the children would draw had they been added in the order of `added`: by z, ties in that order.
inline std::vector<std::string> orderOfAdding(engine::Node* screen, std::vector<std::string> added) {
  const auto z = [screen](const std::string& key) {
    for (const engine::Node* child : screen->getChildren()) {
      if (child->getName() == key || (child->getName().empty() && "#" + std::to_string(child->getTag()) == key))
        return child->getZOrder();
    }
    return 0;
  };
  std::ranges::stable_sort(added, {}, z);
  return added;
}

}  // namespace tolvar::test
