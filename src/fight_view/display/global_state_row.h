#pragma once

#include <string>
#include <vector>

#include "data/or_empty.h"
#include "data/skill_info.h"
#include "screens/common/kit/layout.h"

namespace tolvar {

class FightState;

/// What an icon of the row stands for.
class FightGlobalStateViewState : public engine::Object {
 public:
  FightGlobalStateViewState(int id, bool isPlayerState, int useCount)
      : id_(id), isPlayerState_(isPlayerState), useCount_(useCount) {}
  static FightGlobalStateViewState* create(int id, bool isPlayerState, int useCount) {
    return engine::make<FightGlobalStateViewState>(id, isPlayerState, useCount);
  }

  int getId() const { return id_; }
  /// Whether the player brought it along, good for `getUseCount` fights.
  bool isPlayerState() const { return isPlayerState_; }
  int getUseCount() const { return useCount_; }
  const std::string& getName() const { return orEmpty(info(), &FightGlobalStateInfo::getName); }
  const std::string& getDescribe() const { return orEmpty(info(), &FightGlobalStateInfo::getDescribe); }
  const std::string& getIcon() const { return orEmpty(info(), &FightGlobalStateInfo::getIcon); }

 private:
  const FightGlobalStateInfo* info() const;

  int id_;
  bool isPlayerState_;
  int useCount_;
};

/// The icons of the five newest states of the player's side. Pressing one shows its details for a moment.
class GlobalStateRow {
 public:
  /// The layout must outlive the row.
  GlobalStateRow(const Layout& layout, engine::Node* display, const FightState& fight);

  /// A state without a table row or an icon frame gets no icon.
  void add(FightGlobalStateViewState* state);
  void remove(int id);
  void disable() { menu_->setEnabled(false); }
  /// The icons, oldest first, and the id of the state whose details are shown (0 for none).
  const std::vector<engine::MenuItem*>& getGlobalStateItems() const { return globalStateItems_; }
  int getSelectedGlobalStateId() const { return selectedGlobalStateId_; }

 private:
  void updateFightGlobalStateMenu();
  void fightGlobalStateMenuCallback(engine::Node* icon);

  const Layout& layout_;
  engine::Menu* menu_;
  engine::Node* border_;
  engine::Node* background_;
  engine::Label* name_;
  engine::Label* description_;
  std::vector<engine::MenuItem*> globalStateItems_;  // oldest first
  int selectedGlobalStateId_ = 0;
};

}  // namespace tolvar
