#pragma once

#include <vector>

#include "screens/common/kit/slide_list.h"
#include "screens/entry/entry_screen.h"
#include "screens/entry/nickname_table.h"

namespace tolvar {

class CursorTextField;

/// A new player's choice of portrait and nickname.
class PlayerCreationLayer : public EntryScreen, public SlideArrows {
 public:
  PlayerCreationLayer();
  static PlayerCreationLayer* create() { return engine::make<PlayerCreationLayer>(); }
  static engine::Scene* scene() { return sceneWith(create()); }

  /// This screen lets touches through to its input, so the title's menu beneath has to be switched off.
  void EnableTitleLayerThreeButton(bool enabled);
  void SetNicknamePhotoCallback(int result) { postReply(result, kCreated); }

  /// The frame of the portrait in the cell with that tag, and the number by which the server knows it.
  static std::string getNickNameByTagAndGender(int tag, Gender gender);
  static std::string getNickNameIndexByTagAndGender(int tag, Gender gender);
  /// A nickname for the chosen gender, made up from the table; empty for a table without entries.
  std::string _radomNickName() const { return nicknames_._radomNickName(gender_); }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void selected2(engine::Object* cell) override;
  /// Picks one of the four role items of the gender menu and shows its picture. The layout has no role items at
  /// present, so nothing calls it.
  void selectedRole(engine::Object* item);

 private:
  enum Update { kCreated = 16 };

  void handleUpdate(int code) override;

  void addPortraitList(const Layout& layout);
  void addMenu(const Layout& layout);
  void addNicknameInput(const Layout& layout);
  void chooseGender(Gender gender);
  void choosePortrait(int tag);
  void drawNickname();
  void startGame();

  NicknameTable nicknames_;
  Gender gender_ = Gender::Male;
  int portraitTag_ = 0;
  int role_ = 0;
  SelectedSoldierSlideLayer* list_;
  std::vector<engine::Sprite*> cells_;
  engine::Node* leftArrow_;
  engine::MenuItem* maleItem_;
  engine::MenuItem* femaleItem_;
  engine::Sprite* preview_;
  CursorTextField* nickname_;
};

}  // namespace tolvar
