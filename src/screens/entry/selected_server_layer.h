#pragma once

#include <vector>

#include "engine/base/dictionary.h"
#include "screens/common/kit/slide_list.h"
#include "screens/entry/entry_screen.h"

namespace tolvar {

/// The choice of a game server among the zones of the pre-game model, and the login there.
class SelectedServerLayer : public EntryScreen, public SlideArrows {
 public:
  SelectedServerLayer();
  static SelectedServerLayer* create() { return engine::make<SelectedServerLayer>(); }

  /// Stores the choice and logs in at the game server.
  void CallServers();
  /// Null selects none.
  void setSelected(engine::Dictionary* server);
  void CreateSlideList();
  void SetAllZoneMenuItemWhite();
  void Login_T_Callback(int result, int newLogin, int dailyReward, int loginDays, int salary, int tutorialStep,
                        const std::string& functionSwitch);

  void selected2(engine::Object* cell) override;
  void unselected2(engine::Object* cell) override;

 private:
  enum Update { kEntered = 1, kServerMessage = 3 };

  void handleUpdate(int code) override;
  void handleFailure(int result) override;

  void addZoneLabels(engine::Menu* menu);
  void showZone(int index);
  engine::Node* makeCell(engine::Dictionary* server) const;
  void enterGame();

  const Layout layout_;
  const Layout gridLayout_;
  engine::Retained<engine::Array> zones_;
  engine::Retained<engine::Dictionary> server_;
  std::vector<engine::MenuItem*> zoneItems_;
  engine::Node* downArrow_;
  engine::Node* okItem_;
  engine::Label* nameLabel_;
  engine::Label* stateLabel_;
  int zoneIndex_ = 0;
  int tutorialStep_ = 0;
  bool reloginTried_ = false;
};

}  // namespace tolvar
