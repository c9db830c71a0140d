#pragma once

#include <array>
#include <utility>
#include <vector>

#include "data/hero_state.h"
#include "screens/common/kit/screen.h"
#include "screens/common/kit/slide_list.h"

namespace tolvar {

/// The entry names of one picker's layout; its captions come from the section "PreFightingSelectedHeroLayer".
struct PickerEntries {
  std::array<const char*, 3> backgrounds;
  const char* namePlate;
  const char* name;
  /// Caption and value of life, soldiers, strength, intelligence, vitality, leadership and skills.
  std::array<std::pair<const char*, const char*>, 7> figures;
  const char* ok;
  const char* close;
  const char* leftArrow;
  const char* rightArrow;
  // On a card.
  const char* portrait;
  const char* shade;
  const char* frame;
  const char* border;
  const char* cardNamePlate;
  const char* cardName;
  const char* level;
  /// The portrait's scale; 0 reads the card set's number "scale".
  float portraitScale;
  int arrowZ = 1;
  /// OK shows only while a card is highlighted; else it opens as the layout has it, and with no card hands on none.
  bool okOnlyWhileHighlighted = true;
};

/// A row of cards of heroes, with the figures of the highlighted one.
class FreeHeroPicker : public Screen, public SlideArrows {
 public:
  void selected2(engine::Object* card) override { SetSelectedSpriteMsg(static_cast<Node*>(card), true); }
  void unselected2(engine::Object* card) override { SetSelectedSpriteMsg(static_cast<Node*>(card), false); }

 protected:
  /// `name` is that of the layout. The cards show `shown`, in order; `heroes` holds them.
  FreeHeroPicker(const std::string& name, engine::Dictionary* heroes, const std::vector<HeroState*>& shown,
                 const PickerEntries& entries);

  /// OK was pressed; true has the picker remove itself.
  virtual bool choose(int heroId) = 0;
  /// Writes the highlighted hero's name and figures, or empties them for none.
  virtual void showFigures(const HeroState* hero);
  /// The hero whose card is highlighted, or null.
  const HeroState* highlightedHero() const;
  engine::MenuItem* closeButton() const { return close_; }

  // The tags of the name and of each figure's value, in the order of the entries' figures.
  static constexpr int kNameTag = 4;
  static constexpr int figureTag(std::size_t index) { return kNameTag + 2 + 2 * static_cast<int>(index); }

 private:
  void addFigures(const Layout& layout);
  void OkMenuItemCallback();
  void CloseMenuItemCallback();
  void CreateSlideList(const Layout& cardLayout, SelectedSoldierSlideLayer* list, const std::vector<HeroState*>& shown);
  void SetSelectedSpriteMsg(Node* card, bool on);
  /// Marks the card and the OK button; returns the card's hero when it is highlighted.
  const HeroState* highlight(Node* card, bool on);
  Node* createCard(const Layout& layout, const HeroState& hero) const;

  const PickerEntries& entries_;
  engine::Retained<engine::Dictionary> heroes_;
  int highlightedId_ = 0;
  engine::Label* name_ = nullptr;
  std::vector<engine::Label*> figures_;
  Node* ok_;
  engine::MenuItem* close_;
};

}  // namespace tolvar
