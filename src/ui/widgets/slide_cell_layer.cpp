/*
 * Stacks a background and a marker sprite and flips the marker's visibility on each touch it acts
 * on; that visibility is the whole selected state.
 */
#include "ui/widgets/slide_cell_layer.h"

namespace tolvar {

SlideCellLayer* SlideCellLayer::node(const std::string& background, const std::string& selectedMarker) {
  auto* cell = engine::make<SlideCellLayer>();
  return cell->initWithParameter(background, selectedMarker) ? cell : nullptr;
}

bool SlideCellLayer::init() {
  background_->setFile(backgroundName_);
  marker_->setFile(selectedName_);
  for (engine::Sprite* sprite : {background_.get(), marker_.get()}) {
    sprite->setAnchorPoint({0, 0});
    addChild(sprite);
  }
  unselected();
  enableTargetedTouches(0, false);
  return true;
}

bool SlideCellLayer::initWithParameter(const std::string& background, const std::string& selectedMarker) {
  setBackgroundName(background);
  setSelectedName(selectedMarker);
  return init();
}

bool SlideCellLayer::onTouchBegan(const engine::Touch& touch) {
  // The hook runs before the mark goes, so an override of `dealWithDoubleClick` still sees
  // `isSelected()` true.
  if (isSelected()) {
    dealWithDoubleClick();
    unselected();
  } else if (marker_->containsWorldPoint(touch.location)) {
    selected();
  }
  return true;
}

}  // namespace tolvar
