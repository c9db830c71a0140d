#pragma once

#include "screens/campaign/face_off/free_hero_picker.h"

namespace tolvar {

/// Chooses the hero who fights and defends in the arena, and tells the server.
class ReSelectedMyHeroLayer final : public FreeHeroPicker {
 public:
  ReSelectedMyHeroLayer();
  /// The heroes are those that the arena model holds.
  static ReSelectedMyHeroLayer* create() { return engine::make<ReSelectedMyHeroLayer>(); }

  void menuOKMenuItemCallback();
  void menubackMenuItemCallback();
  void RankBattleChangeGeneralCallback(int result);

  // The label setters, by tag.
  void EditLabel(const std::string& text, int tag, engine::Color3 colour = engine::kWhite);
  /// "first/second".
  void EditLabel(const std::string& first, const std::string& second, int tag);
  void EditLabel(int number, int tag) { EditLabel(std::to_string(number), tag); }
  void EditLabel(int first, int second, int tag) { EditLabel(std::to_string(first), std::to_string(second), tag); }
  /// Every show and hide of the busy indicator passes here.
  void setLiteLoadingBarVisible(bool visible) { FreeHeroPicker::setBusy(visible); }
  /// The text, or the error tip of the last result when it is empty.
  void showSimpleTipDialog(const std::string& text, int) { text.empty() ? showErrorTip(lastResult()) : showTip(text); }

  void setBusy(bool busy) override { setLiteLoadingBarVisible(busy); }

 private:
  bool choose(int heroId) override;
  void showFigures(const HeroState* hero) override;
  void handleUpdate(int code) override;
  void handleFailure(int result) override;

  int chosenId_ = 0;
};

}  // namespace tolvar
