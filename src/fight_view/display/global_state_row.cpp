/*
 * Shows the offence's global states as a row of menu items, each carrying its state as the user
 * object. Adding or removing one lays the whole row out again, with the newest at place 0 and only
 * five visible. Tapping an icon selects it by id and shows its name, description and border for
 * three seconds. The selection outlasts those seconds, so that the border still follows its icon
 * and removal can clear it.
 */
#include "fight_view/display/global_state_row.h"

#include "data/game_info.h"
#include "fight/fight_state.h"
#include "fight_view/display/display_parts.h"
#include "fight_view/view_helpers.h"

namespace tolvar {
namespace {

using engine::Node;

enum Tag { kTagMenu = 26, kTagName, kTagDescription, kTagBackground, kTagBorder };

constexpr int kShownIcons = 5;
constexpr float kDetailSeconds = 3;

const FightGlobalStateViewState& stateOf(const Node* icon) {
  // Valid only for icons made by add, which attaches the state.
  return *static_cast<FightGlobalStateViewState*>(icon->getUserObject());
}

}  // namespace

const FightGlobalStateInfo* FightGlobalStateViewState::info() const {
  return GameInfo::sharedInfo()->getFightGlobalStateInfo(id_);
}

GlobalStateRow::GlobalStateRow(const Layout& layout, Node* display, const FightState& fight)
    : layout_(layout),
      menu_(layout.menu(display, "mnuFightGlobalState", {.tag = kTagMenu})),
      border_(layout.add(display, "drbFightGlobalStateSelection", {.tag = kTagBorder})),
      background_(layout.sprite(display, "sprFightGlobalStateBg", {.tag = kTagBackground})),
      name_(layout.label(display, "lbFightGlobalStateName", "", {.tag = kTagName})),
      description_(layout.label(display, "lbFightGlobalStateDescribe", "", {.tag = kTagDescription})) {
  if (const engine::Dictionary* brought = fight.fightParams()->getPlayerGlobalState()) {
    // States the player brought go in first, so those of the fight count as newer and push them
    // out of the row first.
    for (const auto* state : brought->all<PlayerGlobalState>()) {
      add(FightGlobalStateViewState::create(state->getId(), true, state->getUseCount()));
    }
  }
  for (const int id : fight.keysOfFightGlobalState(FightUnitSideType::Offence)) {
    add(FightGlobalStateViewState::create(id, false, 0));
  }
}

void GlobalStateRow::add(FightGlobalStateViewState* state) {
  engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().find(state->getIcon());
  // A state whose icon has no frame is left out of both menu and list, and removing it later finds
  // nothing.
  if (!frame) return;
  engine::MenuItem* icon = layout_.cell(
      menu_, "itmFightGlobalState", engine::Sprite::createWithFrame(frame), engine::Sprite::createWithFrame(frame),
      [this](engine::Object* sender) { fightGlobalStateMenuCallback(static_cast<Node*>(sender)); },
      {.tag = state->getId()});
  icon->setUserObject(state);
  globalStateItems_.push_back(icon);
  updateFightGlobalStateMenu();
}

void GlobalStateRow::remove(int id) {
  if (id == selectedGlobalStateId_) {
    for (Node* part : std::initializer_list<Node*>{background_, name_, description_, border_}) setShown(part, false);
    selectedGlobalStateId_ = 0;
  }
  // The list is cleared first, while the icons still exist: stateOf reads each one, and leaving
  // the menu may destroy it.
  std::erase_if(globalStateItems_, [id](Node* icon) { return stateOf(icon).getId() == id; });
  while (Node* icon = menu_->getChildByTag(id)) menu_->removeChild(icon);
  updateFightGlobalStateMenu();
}

void GlobalStateRow::updateFightGlobalStateMenu() {
  // Counts down to each icon's place. With 7 icons the oldest gets 6 and the newest 0, so places 0
  // to 4 are shown and the two oldest are hidden and disabled.
  auto newer = static_cast<int>(globalStateItems_.size());
  for (engine::MenuItem* icon : globalStateItems_) {
    const bool shown = --newer < kShownIcons;
    icon->setVisible(shown);
    icon->setEnabled(shown);
    icon->setPosition(display_parts::placeInRow(layout_, "fgs", newer));
    if (stateOf(icon).getId() != selectedGlobalStateId_) continue;
    border_->setPosition(icon->getPosition());
    // A selected icon pushed out of the row must not leave its border behind at an unused place.
    if (!shown) setShown(border_, false);
  }
}

void GlobalStateRow::fightGlobalStateMenuCallback(Node* icon) {
  const FightGlobalStateViewState& state = stateOf(icon);
  selectedGlobalStateId_ = state.getId();
  std::string name = state.getName();
  // Only states the player brought have a use count worth showing.
  if (state.isPlayerState())
    name += " " + std::to_string(state.getUseCount()) + layout_.text("PlayerGlobalStateUseCount");
  name_->setString(name);
  description_->setString(state.getDescribe());
  border_->setPosition(icon->getPosition());
  for (Node* part : std::initializer_list<Node*>{background_, name_, description_, border_})
    showFor(part, kDetailSeconds);
}

}  // namespace tolvar
