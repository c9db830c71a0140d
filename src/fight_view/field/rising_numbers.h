#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace tolvar {

/// The damage and healing numbers that rise from a fighter. They start at this node's origin.
class RisingNumbers : public engine::Node {
 public:
  /// `amount` is the signed change of hit points.
  void show(int amount, bool bySkill);

 private:
  /// Pushes older numbers up, so that none overlap.
  void updateLabelHp();
  /// Up by that many rows, then gone. The armies' plates are drawn over whatever rises that high.
  void rise(Node* label, int rows);
  void removeSelfCallback(Node* label);

  std::vector<Node*> labels_;  // newest first
};

}  // namespace tolvar
