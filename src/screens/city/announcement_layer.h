#pragma once

#include "engine/scene/layer.h"
#include "ui/ui_config.h"

namespace tolvar {

class BaseMessageState;

/// The city's marquee: scrolls what the announcement manager posts, and asks for the next message when there is room.
class AnnouncementLayer : public engine::Layer {
 public:
  /// Null without its layout file.
  static AnnouncementLayer* create() { return engine::makeWithInit<AnnouncementLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;
  void visit(engine::Renderer& renderer) override;

 private:
  void _onShowOneMessage(engine::Object* payload);
  // The ends of a message's two stretches: past its own width, and out of the strip.
  void _messageActionPart1FinishCallback(BaseMessageState* message);
  void _messageActionPart2FinishCallback(engine::Node* label);

  UIConfig layout_;
};

}  // namespace tolvar
