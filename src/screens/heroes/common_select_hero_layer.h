#pragma once

#include "engine/base/dictionary.h"
#include "screens/common/heroes/select_hero_view_state.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

class HeroState;

class CommonSelectHeroLayerViewState : public ViewState<CommonSelectHeroLayerViewState> {
 public:
  static void deleteCommonSelectHeroLayerViewState() { deleteViewState(); }
};

/// A row of hero cards with the chosen hero's figures, and one button whose work depends on the `HeroPickerMode`.
class CommonSelectHeroLayer : public Screen {
 public:
  using JoinedCallback = engine::Callback<engine::Object*>;

  /// For an army flag, `extra` is the flag's client id and `joined` gets the picker once the hero has joined it.
  static CommonSelectHeroLayer* create(engine::Dictionary* heroes, int mode, JoinedCallback joined = {}, int extra = 0);
  bool init(engine::Dictionary* heroes, int mode, JoinedCallback joined, int extra);

 private:
  enum Update { kDismissalConfirmed = 1, kDismissed = 2, kJoined = 3 };

  void delHeroCallback(int result) { postReply(result, kDismissed); }
  void joinArmyFlagCallback(int result) { postReply(result, kJoined); }

  void addButtons();
  void addFigures();
  void refreshHeroMenu();
  void refreshHeroInfo();
  void selectHeroCallback(engine::Object* card);
  /// The chosen hero's card, whose tag is the hero's client id; null when there is none.
  engine::Node* getChosenItem() const { return chosenItem_; }
  /// Null when no hero is chosen.
  const HeroState* chosenHero() const;

  void menuCallback();
  void askToDismiss(const HeroState& hero);
  void handleUpdate(int code) override;
  /// Keeps the code of the failed request; the row and the choice stay as they were.
  void handleFailure(int result) override;
  int getErrorCode() const { return errorCode_; }

  Layout layout_{"CommonSelectHeroLayerUIConfig.xml", "commonSelectHeroLayer"};
  engine::Retained<engine::Dictionary> heroes_;
  int mode_ = kViewOnly;
  JoinedCallback joined_;
  int extra_ = 0;
  ScrollMenu* cards_ = nullptr;
  engine::Node* chosenItem_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::Label* hp_ = nullptr;
  engine::Label* soldiers_ = nullptr;
  engine::Label* strength_ = nullptr;
  engine::Label* intelligence_ = nullptr;
  engine::Label* vitality_ = nullptr;
  engine::Label* leadership_ = nullptr;
  engine::Label* skills_ = nullptr;
  int errorCode_ = result::kGameOk;
};

}  // namespace tolvar
