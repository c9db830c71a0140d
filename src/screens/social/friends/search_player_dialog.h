#pragma once

#include "engine/base/array.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

class FriendState;
class ScrollMenu;
class TextFieldTTFWithCursor;

/// Players found by name; a tap opens one's card, from which friendship is offered.
class SearchPlayerDialog : public Screen {
 public:
  explicit SearchPlayerDialog(engine::Array* results);
  /// `results` are those of a search that the opener made.
  static SearchPlayerDialog* create(engine::Array* results) {
    return engine::make<SearchPlayerDialog>(results ? results : engine::Array::create());
  }

  void onTouchEnded(const engine::Touch& touch) override;

  /// Touches that end here open the keyboard of the name.
  static constexpr engine::Rect kInputRect{{215, 331}, {291, 37}};

 private:
  enum Update { kFound = 1 };

  void refreshPlayerInfoMenu();
  engine::Node* createSprite(const FriendState& player) const;
  void playerInfoCallback(engine::Object* row);
  void search();
  void handleUpdate(int code) override;

  Layout layout_{"SearchPlayerDialogUIConfig.xml", "searchPlayerDialog"};
  /// What the list shows; the gateway refills its own array with every search.
  std::vector<engine::Retained<FriendState>> results_;
  std::vector<engine::Retained<FriendState>> arrived_;
  ScrollMenu* list_ = nullptr;
  TextFieldTTFWithCursor* name_ = nullptr;
};

}  // namespace tolvar
