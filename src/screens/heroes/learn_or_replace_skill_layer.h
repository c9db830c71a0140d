#pragma once

#include "engine/base/dictionary.h"
#include "screens/common/kit/slide_list.h"
#include "screens/heroes/hero_screen.h"
#include "screens/heroes/skill_slots.h"

namespace tolvar {

class TreasureState;

/// Teaches the current hero from skill books, which are dragged onto the slots. Study sends all the choices at once.
class LearnOrReplaceSkillLayer : public HeroScreen, public SlideArrows {
 public:
  /// The hero model must have been given the bag's treasures.
  static LearnOrReplaceSkillLayer* create() { return engine::makeWithInit<LearnOrReplaceSkillLayer>(); }
  bool init();

  /// A text cut to a display width of 2n, where a multi-byte character counts two, with ".." when cut.
  static std::string getProperString(const std::string& text, int n);

  void selected(engine::Object* book) override;
  void unselected(engine::Object* book) override;

 private:
  enum Update { kStudied = 1, kHeroesReloaded = 2, kReloadFailed = 4 };

  void addList();
  void addSlotsAndButtons();
  void _createSkillBookList();
  void _reCreateSkillBookList();
  void addBook(const TreasureState& book, engine::Point position);
  /// Draws the slots with the choices made so far.
  void _updateSkill();

  void SelectCustomfunctino2(engine::Object* book, engine::Point point);
  void SelectCustomfunctino3(engine::Object* book, int slot);

  void _setSkillIntroduce(int slot);
  void _setSkillBookIntroduce(const TreasureState& book);
  /// No icon empties the panel.
  void introduce(const std::string& icon, const std::string& name, engine::Color3 color, const std::string& text);

  void study();
  void replace();
  /// Keeps the code of a failed study, whose choices stay for another try, and shows its tip.
  void handleFailure(int result) override;
  int getErrorCode() const { return errorCode_; }
  void heroListCallback(int result, engine::Dictionary* heroes);
  void handleUpdate(int code) override;

  Layout layout_{"LearnOrReplaceSkillLayerUIConfig.xml", "LearnOrReplaceSkillLayer"};
  SelectedSoldierSlideLayer* list_ = nullptr;
  SkillSlots slots_;
  std::array<engine::Label*, rules::kSkillSlots> slotNames_{};
  engine::Sprite* draggedBook_ = nullptr;
  engine::Sprite* icon_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::Label* introduction_ = nullptr;
  engine::Retained<engine::Dictionary> reloadedHeroes_;
  /// The result of the last failed study.
  int errorCode_ = 0;
  /// Cleared when a drop rebuilds the book list: the list's next "unselected" is then passed over, and this set again.
  bool unselectArmed = true;
};

}  // namespace tolvar
