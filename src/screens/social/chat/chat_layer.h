#pragma once

#include <map>
#include <string>

#include "engine/base/array.h"
#include "engine/widgets/scroll_view.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

class TextFieldTTFWithCursor;

/// The world chat beside the city: every message since login, newest at the bottom, a line to write one, and the horns
/// left. It never asks the server itself: the chat manager polls while the window is shown.
class ChatLayer : public Screen, public engine::ScrollViewDelegate {
 public:
  ChatLayer();
  static ChatLayer* create() { return engine::make<ChatLayer>(); }

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;
  void scrollViewDidZoom(engine::ScrollView*) {}

  /// Where the list lies on the screen.
  static constexpr engine::Rect kListRect{{195, 80}, {435, 260}};
  static constexpr engine::Rect kEntryRect{{160, 37}, {450, 30}};
  static constexpr engine::Point kScrollBarTop{618, 330};
  static constexpr engine::Point kScrollBarBottom{618, 100};

 private:
  struct Link {
    int playerId;
    std::string name;
  };

  void addHorns();
  void _requestUpdateMessage();
  void menuCallback(engine::Object* sender);
  void dialogCloseCallback();
  void confirmDialogCallback();
  void _updateByVecMessage(engine::Array* messages);

  void _onUpdateMessageSuccess(engine::Object* messages);
  void _onUpdateMessageError(engine::Object* code);
  void _onSendMessageSuccess(engine::Object* text);
  void _onSendMessageError(engine::Object* reason);
  void _onUpdateHornRemainSuccess(engine::Object* count);
  void _onUpdateHornRemainError(engine::Object* text);

  Layout layout_{"ChatLayer.xml", "chatLayer"};
  std::map<int, Link> links_;
  engine::ScrollView* list_ = nullptr;
  engine::Sprite* scrollBar_ = nullptr;
  engine::Sprite* horn_ = nullptr;
  engine::Label* hornCount_ = nullptr;
  TextFieldTTFWithCursor* entry_ = nullptr;
};

}  // namespace tolvar
