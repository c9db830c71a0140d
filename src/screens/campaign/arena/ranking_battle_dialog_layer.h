#pragma once

#include "engine/scene/scene.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

/// The arena's notice in three variants; no screen opens it. Any other variant is an empty layer that still blocks.
class RankingBattleDialogLayer : public Screen {
 public:
  static RankingBattleDialogLayer* create(int variant) {
    return engine::makeWithInit<RankingBattleDialogLayer>(variant);
  }
  bool init(int variant);

  void menuFightingOKCallback();
  void menuUpdateNowCallback() { menuCloseCallback(); }
  void menuIncreaseRemainderNumCallback() { menuCloseCallback(); }
  void menuCloseCallback() { close(); }

 private:
  void createDialog(int variant, const std::string& text, const char* firstItem, engine::MenuCallback first);
  void createDialog1();
  void createDialog2();
  void createDialog3();
};

/// A scene of the arena tab alone; players reach the arena through its window instead.
class RankingBattleScene {
 public:
  static engine::Scene* scene();
};

}  // namespace tolvar
