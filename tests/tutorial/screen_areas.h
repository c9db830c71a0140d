#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

// Rectangles of the screen, with which the tutorial's tests find what its overlays hide, and the faults that they
// excuse by name.
namespace tolvar::test {

/// The smallest rectangle of the screen around a rectangle of a node's own space.
inline engine::Rect onScreen(const engine::Node& node, const engine::Rect& local) {
  float left = 1e9F, bottom = 1e9F, right = -1e9F, top = -1e9F;
  for (const engine::Point corner : {local.origin, local.origin + engine::Point{local.size.width, 0},
                                     local.origin + engine::Point{0, local.size.height},
                                     local.origin + engine::Point{local.size.width, local.size.height}}) {
    const engine::Point point = node.convertToWorldSpace(corner);
    left = std::min(left, point.x), right = std::max(right, point.x);
    bottom = std::min(bottom, point.y), top = std::max(top, point.y);
  }
  return {left, bottom, right - left, top - bottom};
}

/// The smallest rectangle of the screen around a node.
inline engine::Rect onScreen(const engine::Node& node) { return onScreen(node, {{}, node.getContentSize()}); }

inline engine::Rect grown(const engine::Rect& rect, float x, float y) {
  return {rect.minX() - x, rect.minY() - y, rect.size.width + 2 * x, rect.size.height + 2 * y};
}

/// The width and height of what two rectangles share; negative when they do not meet.
inline engine::Size common(const engine::Rect& a, const engine::Rect& b) {
  return {std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()),
          std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY())};
}

/// The ring's picture: a circle open at the bottom, around the focus square, in points of the picture at scale 1.
struct RingPicture {
  static constexpr float kWidth = 96;
  static constexpr engine::Point kMiddle{48, 50};  ///< from its lower-left corner
  static constexpr float kOuter = 46, kInner = 38;
  static constexpr float kGapHalfWidth = 29, kGapBelow = 28;  ///< the opening below the middle
};

/// The part of a rectangle that the ring's stroke crosses, sampled every two points; zero when it crosses none.
inline float ringCrossing(const engine::Rect& ring, const engine::Rect& box) {
  constexpr float kStep = 2;
  const float scale = ring.size.width / RingPicture::kWidth;
  const engine::Point middle = ring.origin + RingPicture::kMiddle * scale;
  int crossed = 0;
  const int across = static_cast<int>(box.size.width / kStep), up = static_cast<int>(box.size.height / kStep);
  for (int column = 0; column <= across; ++column) {
    for (int row = 0; row <= up; ++row) {
      const float x = box.minX() + static_cast<float>(column) * kStep, y = box.minY() + static_cast<float>(row) * kStep;
      const float dx = x - middle.x, dy = y - middle.y;
      const float reach = std::hypot(dx, dy) / scale;
      const bool inGap = dy < -RingPicture::kGapBelow * scale && std::abs(dx) < RingPicture::kGapHalfWidth * scale;
      if (reach > RingPicture::kInner && reach < RingPicture::kOuter && !inGap) ++crossed;
    }
  }
  return static_cast<float>(crossed) * kStep * kStep;
}

inline bool isInside(const engine::Node* node, const engine::Node* ancestor) {
  for (; node; node = node->getParent()) {
    if (node == ancestor) return true;
  }
  return false;
}

/// The faults that a test excuses, each at a step, and which of them came.
template <class Excuse>
class Excuses {
 public:
  /// Whether an excuse names this fault at this step.
  using Names = std::function<bool(const Excuse&, int step, const std::string& fault)>;

  Excuses(const std::vector<Excuse>& excuses, Names names) : excuses_(excuses), names_(std::move(names)) {}

  /// The faults of a step that no excuse names.
  std::vector<std::string> unexcused(int step, const std::vector<std::string>& faults) {
    std::vector<std::string> left;
    for (const std::string& fault : faults) {
      const auto named =
          std::ranges::find_if(excuses_, [&](const Excuse& excuse) { return names_(excuse, step, fault); });
      if (named == excuses_.end()) left.push_back(fault);
      if (named != excuses_.end()) came_.insert(&*named);
    }
    return left;
  }

  /// The excuses whose fault never came: each would hide its fault's coming back.
  std::vector<const Excuse*> unused() const {
    std::vector<const Excuse*> left;
    for (const Excuse& excuse : excuses_) {
      if (!came_.contains(&excuse)) left.push_back(&excuse);
    }
    return left;
  }

 private:
  const std::vector<Excuse>& excuses_;
  Names names_;
  std::set<const Excuse*> came_;
};

}  // namespace tolvar::test
