#pragma once

#include "data/player_state.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"
#include "screens/common/kit/selection_border.h"
#include "screens/common/mailboxes/view_states.h"
#include "screens/common/players/city_visit.h"

namespace tolvar {

class ScrollMenu;

/// The player's friends, the chosen one's details, and the ways to write to, drop, visit or look at them.
class FriendLayer : public Screen {
 public:
  explicit FriendLayer(engine::Dictionary* friends);
  ~FriendLayer() override;
  /// `friends` is the gateway's dictionary, from which a deletion removes the friend.
  static FriendLayer* create(engine::Dictionary* friends) {
    return friends ? engine::make<FriendLayer>(friends) : nullptr;
  }

  void update(float dt) override;

 private:
  enum Update { kSearched = 1, kDeleteConfirmed = 2, kCityArrived = 3, kHeroesArrived = 4 };

  void addButtons();
  void addDetails();
  void refreshFriendMenu();
  void refreshFriendInfo();
  engine::Node* createSprite(const FriendState& player) const;
  void friendCallback(engine::Object* cell);
  void menuCallback(engine::Object* sender);
  /// The player has confirmed: the friendship ends.
  void delFriendComfirmCallback();
  // Request callbacks, on the worker.
  void searchByNameCallback(int result, engine::Array* players);
  void deleteFriendCallback(int result) { postReply(result, FriendLayerViewState::kFriendDeleted); }
  void getFriendHeroListCallback(int result, engine::Dictionary* heroes);
  void handleUpdate(int code) override;
  /// Whether the list still shows what the dictionary holds; a card over the list can end a friendship.
  bool showsFriends() const;

  Layout layout_{"FriendLayerUIConfig.xml", "friendLayer"};
  SelectionBorder selection_;
  engine::Retained<engine::Dictionary> friends_;
  engine::Retained<FriendState> selectedFriend_;
  engine::Retained<engine::Array> searchResults_;
  engine::Retained<engine::Dictionary> friendHeroes_;
  CityVisit visit_{*this, kCityArrived};
  int shownCount_ = 0;

  engine::Menu* menu_ = nullptr;
  ScrollMenu* list_ = nullptr;
  engine::Node* portraitFrame_ = nullptr;
  engine::Label* level_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::Label* rank_ = nullptr;
  engine::Label* palace_ = nullptr;
  engine::Label* heroCount_ = nullptr;
};

}  // namespace tolvar
