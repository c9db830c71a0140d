#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace tolvar {

/// A full-screen hub of three tabs, letters, battle history and friends, each a list of placeholder rows. Nothing
/// opens it yet: the city's information entry opens the mailbox.
class InformationScene : public engine::Scene {
 public:
  static engine::Scene* scene();
};

/// A layer that swallows what reaches it, at its own priority.
class SwallowingLayer : public engine::Layer {
 public:
  explicit SwallowingLayer(int priority) { enableTargetedTouches(priority); }
  bool onTouchBegan(const engine::Touch&) override { return true; }
};

class InformationLayer : public SwallowingLayer {
 public:
  InformationLayer();
  static InformationLayer* create() { return engine::make<InformationLayer>(); }

  /// The tags of the three tabs.
  enum TabTag { kLettersTab = 4, kBattleHistoryTab, kFriendsTab };

 private:
  void showPane(int tab);
  void menuMessageCallback() { showPane(kLettersTab); }
  void menuBattleHistoryCallback() { showPane(kBattleHistoryTab); }
  void menuFriendListCallback() { showPane(kFriendsTab); }
  void menuBackCallback();
};

/// One of the hub's panes; its rows open an empty information dialog.
class InformationPane : public SwallowingLayer {
 public:
  enum Kind { kLetters = 1, kBattleHistory = 2, kFriends = 3 };
  explicit InformationPane(Kind kind);
  void visit(engine::Renderer& renderer) override;

 private:
  void dialogCallback();
  Kind kind_;
};

class MessageLayer : public InformationPane {
 public:
  MessageLayer() : InformationPane(kLetters) {}
  static MessageLayer* create() { return engine::make<MessageLayer>(); }
};

class BattleHistoryLayer : public InformationPane {
 public:
  BattleHistoryLayer() : InformationPane(kBattleHistory) {}
  static BattleHistoryLayer* create() { return engine::make<BattleHistoryLayer>(); }
};

class FriendListLayer : public InformationPane {
 public:
  FriendListLayer() : InformationPane(kFriends) {}
  static FriendListLayer* create() { return engine::make<FriendListLayer>(); }
};

/// The dialog of a row, which has no content yet; it closes on a tap.
class InformationDialogLayer : public SwallowingLayer {
 public:
  explicit InformationDialogLayer(int kind);
  static InformationDialogLayer* create(int kind) { return engine::make<InformationDialogLayer>(kind); }
  void onTouchEnded(const engine::Touch&) override { menuCloseCallback(); }
  void menuCloseCallback() { removeFromParent(); }

 private:
  // What each kind would show; nothing yet.
  bool createMessageDialog() { return true; }
  bool createBattleHistoryDialog() { return true; }
  bool createFriendListDialog() { return true; }
};

}  // namespace tolvar
