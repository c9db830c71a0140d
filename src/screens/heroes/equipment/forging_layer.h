#pragma once

#include <vector>

#include "data/item_state.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

class ScrollMenu;

/// A cell of the refinement's list: a piece and what it becomes.
class ForgingEquipItem : public engine::SpriteItem {
 public:
  static ForgingEquipItem* create(EquipmentState* piece, EquipmentState* result, engine::MenuCallback callback);
  bool initWithEquipmentState(EquipmentState* piece, EquipmentState* result, engine::MenuCallback callback);

  EquipmentState* getEquipState() const { return piece_; }
  void setEquipState(EquipmentState* piece);
  EquipmentState* getTargetEquipState() const { return result_; }
  void setTargetEquipState(EquipmentState* result) { result_ = result; }

 private:
  engine::Retained<EquipmentState> piece_;
  engine::Retained<EquipmentState> result_;
  engine::Node* face_ = nullptr;
};

/// The timed refinement at a state of the conquest: one piece in the furnace at a time, which becomes the next piece of
/// its line. The owner of the state is served sooner and cheaper.
class ForgingLayer : public Screen {
 public:
  enum State : int { kIdle = 1, kRefining = 2, kDone = 3 };
  enum ReplyKind : int { kRefine = 1, kAccelerate = 2, kInformation = 3, kCancel = 4, kCollect = 5 };

  /// The durations and prices of refining one piece.
  struct Terms {
    int normalTime = 0, specialTime = 0;
    int normalSteel = 0, specialSteel = 0;
    int normalMoney = 0, specialMoney = 0;  // the special money is never charged
  };

  ForgingLayer() : layout_("ForgingLayer.xml", "ForgingLayer") {}
  static ForgingLayer* create(int stateId, bool isOwner);
  bool init(int stateId, bool isOwner);

  // On the worker.
  void refineEquipmentCallback(int code) { keep(code, kRefine, nullptr); }
  void cancelRefinementCallback(int code) { keep(code, kCancel, nullptr); }
  void refinementAccelerateCallback(int code, engine::Dictionary* reply) { keep(code, kAccelerate, reply); }
  void getRefinementInfoCallback(int code, engine::Dictionary* reply) { keep(code, kInformation, reply); }
  void completeRefinementCallback(int code, engine::Dictionary* reply) { keep(code, kCollect, reply); }

  void menuForgingCallback();
  void menuAccelerationCallback();
  void listItemCallback(engine::Object* cell);

  void update(float dt) override;

  int state() const { return state_; }
  int secondsLeft() const { return secondsLeft_; }
  int listSize() const { return static_cast<int>(pieces_.size()); }

 protected:
  void handleUpdate(int code) override;

 private:
  void keep(int code, int kind, engine::Dictionary* reply);
  void send(int kind);
  void countDown();
  void takeInformation();
  void rebuildList(int position);
  void redrawPieces();
  void redrawValues();
  Terms chosenTerms() const { return chosen_ ? chosenTerms_ : Terms{}; }

  Layout layout_;
  int stateId_ = 0;
  bool isOwner_ = false;
  int state_ = kIdle;
  engine::Retained<EquipmentState> chosen_;
  engine::Retained<EquipmentState> result_;
  Terms chosenTerms_;
  std::vector<engine::Retained<EquipmentState>> pieces_;
  std::vector<engine::Retained<EquipmentState>> results_;
  std::vector<Terms> terms_;
  int steel_ = 0;
  int money_ = 0;
  int secondsLeft_ = 0;
  int progress_ = 0;
  bool listChanged_ = false;
  int listPosition_ = 0;
  engine::Retained<engine::Dictionary> reply_;
  int resultCode_ = 0;
  int replyKind_ = 0;
  int retriesLeft_ = 3;
  float sinceTick_ = 0;
  ScrollMenu* list_ = nullptr;
};

}  // namespace tolvar
