#pragma once

#include <vector>

#include "data/hero_state.h"
#include "screens/common/kit/screen.h"
#include "screens/common/kit/slide_list.h"

namespace tolvar {

/// A row of cards of the heroes that may fight, with the figures of the highlighted one.
class FreeHeroPicker : public Screen, public SlideArrows {
 public:
  void selected2(engine::Object* card) override { SetSelectedSpriteMsg(static_cast<Node*>(card), true); }
  void unselected2(engine::Object* card) override { SetSelectedSpriteMsg(static_cast<Node*>(card), false); }

 protected:
  /// `name` is that of the layout and of the language section.
  FreeHeroPicker(const std::string& name, engine::Dictionary* heroes);

  /// OK was pressed; the picker then removes itself.
  virtual void choose(int heroId) = 0;

 private:
  void addFigures(const Layout& layout);
  void CreateSlideList(const Layout& cardLayout, SelectedSoldierSlideLayer* list);
  void SetSelectedSpriteMsg(Node* card, bool on);

  engine::Retained<engine::Dictionary> heroes_;
  int highlightedId_ = 0;
  engine::Label* name_ = nullptr;
  std::vector<engine::Label*> figures_;
  Node* ok_;
};

}  // namespace tolvar
