#pragma once

#include "screens/common/kit/layout.h"

namespace tolvar {

/// The one animated border of a list, and the cell that it marks.
class SelectionBorder {
 public:
  explicit SelectionBorder(const Layout& layout, std::string entry = "pBorder", Place place = {})
      : layout_(layout), entry_(std::move(entry)), place_(place) {}

  /// Moves the border to the middle of the cell; null only takes it away.
  void moveTo(engine::Node* cell);
  void clear() { moveTo(nullptr); }
  engine::Node* cell() const { return cell_; }

 private:
  const Layout& layout_;
  std::string entry_;
  Place place_;
  engine::Retained<engine::Node> cell_;
  engine::Retained<engine::Node> border_;
};

}  // namespace tolvar
