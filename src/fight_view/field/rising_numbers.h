#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace tolvar {

/// The damage and healing numbers that rise from a fighter: labels of the fighter's view, which start at one point of
/// it. The view must outlive this.
class RisingNumbers {
 public:
  RisingNumbers(engine::Node& view, engine::Point start, int z) : view_(view), start_(start), z_(z) {}

  /// `amount` is the signed change of hit points.
  void show(int amount, bool bySkill);

 private:
  /// Pushes older numbers up, so that none overlap.
  void updateLabelHp();
  /// Up by that many rows, then gone. The armies' plates are drawn over whatever rises that high.
  void rise(engine::Node* label, int rows);
  void removeSelfCallback(engine::Node* label);

  engine::Node& view_;
  engine::Point start_;
  int z_;
  std::vector<engine::Node*> labels_;  // newest first
};

}  // namespace tolvar
