#pragma once

#include "engine/base/dictionary.h"
#include "net/request_types.h"
#include "screens/heroes/formation_grid.h"
#include "screens/heroes/hero_screen.h"
#include "screens/heroes/skill_slots.h"

namespace tolvar {

class PlayerState;

/// One hero at a time: attributes, skills and formation. A changed formation is saved on leaving that hero.
class HeroLayer : public HeroScreen {
 public:
  using ExitCallback = engine::Callback<engine::Object*>;

  /// The containers are the request layer's, freshly loaded. `exit` gets the screen as it closes.
  static HeroLayer* create(engine::Dictionary* heroes, SoldierCounts* soldiers, PlayerState* player,
                           PhalanxMap* formations, ExitCallback exit = {});
  bool init(engine::Dictionary* heroes, SoldierCounts* soldiers, PlayerState* player, PhalanxMap* formations,
            ExitCallback exit);
  /// Keeps the callback's target alive.
  void setExitCallback(ExitCallback exit);

  void update(float dt) override;

 private:
  enum Update { kBooksLoaded = 1, kSaved = 2, kSavedAndClose = 3, kDismissed = 5 };

  void addLabels();
  void addButtons(engine::Menu* menu);
  void handleUpdate(int code) override;
  void redraw();

  void menuSoldierPhalanx11MenuItemCallback(engine::Object* sender);
  void menuStudyMenuItemCallback();
  void menuPreOneMenuItemCallback() { browse(false); }
  void menuNextOneMenuItemCallback() { browse(true); }
  void menuGetAwayMenuItemCallback();
  void menuSureToDeleteCallBack();
  void menuCancelToDeleteCallBack();
  void menuCloseMenuItemCallback();
  void LoadInfoPlayerItemListCallback(int result, engine::Dictionary* items, engine::Dictionary* equipment,
                                      engine::Dictionary* treasures);

  void browse(bool forwards);
  // Each sends the current hero's formation if it has changed, and answers whether it did.
  bool updateThePhalanx();
  bool updateThePhalanxAndThenClose();
  bool savePhalanx(void (HeroLayer::*saved)(int result));
  void AddPhalanxCallback(int result);
  void AddPhalanxCallbackAndThenClose(int result);
  void delHeroCallback(int result);
  void leave();
  void showMessage(const std::string& text);

  void _updateSkill();
  void menuSkill1MenuItemCallback();
  void menuSkill2MenuItemCallback();
  void menuSkill3MenuItemCallback();
  void menuPhalanxMenuItemCallback();
  void _checkAndUpdateSkillMenuItem();
  void _createSkillIntroduce(int slot);
  void _deleteSkillIntroduce();

  Layout layout_{"HeroLayerUIConfig.xml", "HeroLayer"};
  FormationGrid grid_;
  SkillSlots skills_;
  engine::Label* heroNumber_ = nullptr;
  engine::Label* occupiedCells_ = nullptr;
  engine::Label* phalanxLimit_ = nullptr;
  engine::Retained<engine::Node> introduction_;
  engine::Retained<engine::Dictionary> treasures_;
  /// Told as the screen closes; its target is kept alive until then.
  struct Exit {
    ExitCallback exitCallback;
    engine::Retained<engine::Object> exitTarget;
  } exit_;
  int dismissedUuid_ = 0;
};

/// The hero screen as a scene of its own.
class HeroScene : public engine::Scene {
 public:
  static engine::Scene* scene() { return nullptr; }
  static engine::Scene* scene(engine::Dictionary* heroes, SoldierCounts* soldiers, PlayerState* player,
                              PhalanxMap* formations, HeroLayer::ExitCallback exit) {
    return sceneWith(HeroLayer::create(heroes, soldiers, player, formations, std::move(exit)));
  }
};

}  // namespace tolvar
