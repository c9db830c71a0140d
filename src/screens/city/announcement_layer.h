#pragma once

#include "engine/scene/layer.h"
#include "ui/layout/ui_config.h"

namespace tolvar {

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

  UIConfig layout_;
};

}  // namespace tolvar
