#pragma once

#include "screens/common/kit/screen.h"

namespace tolvar {

class TextFieldTTFWithCursor;

/// Redeems the invitation code that another player handed out. Success is told by the city.
class InvitationLayer : public Screen {
 public:
  InvitationLayer();
  static InvitationLayer* create() { return engine::make<InvitationLayer>(); }

  void onTouchEnded(const engine::Touch& touch) override;

 private:
  enum Update { kRedeemed = 1 };

  void redeem();
  void inviteCodeConsumeCallback(int result) { postReply(result, kRedeemed); }
  void handleUpdate(int code) override;

  Layout layout_{"InvitationLayerUIConfig.xml", "InvitationLayer"};
  TextFieldTTFWithCursor* code_ = nullptr;
};

}  // namespace tolvar
