#pragma once

#include <string>

#include "engine/scene/layer.h"
#include "engine/widgets/sprite.h"

namespace tolvar {

/// A picture that a touch marks as selected; the next touch, anywhere, takes the mark away.
class SlideCellLayer : public engine::Layer {
 public:
  static SlideCellLayer* node() { return engine::makeWithInit<SlideCellLayer>(); }
  static SlideCellLayer* node(const std::string& background, const std::string& selectedMarker);
  bool init();
  bool initWithParameter(const std::string& background, const std::string& selectedMarker);

  // For the next `init`.
  void setBackgroundName(const std::string& file) { backgroundName_ = file; }
  void setSelectedName(const std::string& file) { selectedName_ = file; }

  void selected() { marker_->setVisible(true); }
  void unselected() { marker_->setVisible(false); }
  bool isSelected() const { return marker_->isVisible(); }
  float getWidth() const { return marker_->getContentSize().width; }

  /// Called for a touch while the cell is selected.
  virtual void dealWithDoubleClick() {}
  bool onTouchBegan(const engine::Touch& touch) override;

 private:
  std::string backgroundName_ = "button/guanka.png";
  std::string selectedName_ = "button/selected3.png";
  engine::Retained<engine::Sprite> background_ = engine::Sprite::create();
  engine::Retained<engine::Sprite> marker_ = engine::Sprite::create();
};

}  // namespace tolvar
