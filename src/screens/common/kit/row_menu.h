#pragma once

#include "screens/common/kit/layout.h"

namespace tolvar {

/// The buttons inside one row of a scroll menu. They answer only where the list shows them.
class RowMenu : public engine::Menu {
 public:
  explicit RowMenu(const ScrollMenu& list) : list_(list) {}

  /// Builds the layout's menu entry on a row that is already in `list`.
  static RowMenu* add(const Layout& layout, const std::string& name, engine::Node* row, const ScrollMenu& list);

  bool onWheel(engine::Point location, float notches) override { return false; }

 protected:
  engine::MenuItem* itemForTouch(const engine::Touch& touch) override;

 private:
  const ScrollMenu& list_;
};

}  // namespace tolvar
