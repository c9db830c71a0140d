#pragma once

namespace engine {
class Object;
}

namespace tolvar {

/// What a slide list tells its owner. The cell is never null.
class SelectedDelegate {
 public:
  virtual ~SelectedDelegate() = default;

  // A touch began on the cell; the cell pressed before lost that state; the pressed cell is the active one.
  virtual void selected(engine::Object* item) {}
  virtual void unselected(engine::Object* item) {}
  virtual void active(engine::Object* item) {}

  // The same three for a completed tap.
  virtual void selected2(engine::Object* item) {}
  virtual void unselected2(engine::Object* item) {}
  virtual void active2(engine::Object* item) {}

  // The list reached one of its ends, or snapped to a place between them.
  virtual void hasMoveLeft() {}
  virtual void hasMoveRight() {}
  virtual void hasMoveTop() {}
  virtual void hasMoveBottom() {}
  virtual void inMiddles() {}
};

}  // namespace tolvar
