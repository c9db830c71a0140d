#pragma once

#include "data/player_state.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"
#include "screens/common/kit/selection_border.h"

namespace tolvar {

/// The list of the lasting bonuses and VIP standings, with those that the player holds in full colour.
class GlobalStateLayer : public Screen {
 public:
  GlobalStateLayer();
  static GlobalStateLayer* create(engine::Dictionary* states, PlayerState* player) {
    return engine::makeWithInit<GlobalStateLayer>(states, player);
  }
  bool init(engine::Dictionary* states, PlayerState* player);

 private:
  void addCard(ScrollMenu* list, const PlayerGlobalInfo& info);
  bool isOwnVipState(int id) const;
  /// A card was tapped: it becomes the selected one.
  void stateCallback(engine::Object* card);
  /// The close button.
  void menuCallback(engine::Object* item);
  /// Shows the selected state's icon, name and description.
  void refreshSelectStateInfo();

  Layout layout_;
  SelectionBorder border_;
  engine::Node* selected_ = nullptr;
  engine::Retained<engine::Dictionary> states_;
  int vipLevel_ = 0;
  engine::Sprite* icon_ = nullptr;
  engine::Label* name_ = nullptr;
};

}  // namespace tolvar
