#pragma once

#include "engine/widgets/font_label.h"
#include "engine/widgets/sprite.h"
#include "screens/common/kit/layout.h"

/// What the overlays of the first fight are made of.
namespace tolvar::tip_parts {

constexpr const char* kBubble = "u_01_265.png";
constexpr const char* kArrow = "u_01_267.png";
constexpr const char* kHand = "u_01_414.png";

inline engine::Sprite* addPicture(engine::Node* parent, const char* frame, Place place) {
  return addTo(parent, engine::Sprite::createWithFrameName(frame), place);
}

/// Black text that is placed by its top-left corner.
inline engine::Label* addWords(engine::Node* parent, float size, engine::Size box, Place place) {
  engine::Label* label = addTo(parent, engine::FontLabel::create("", "", size, box), place);
  label->setColor(engine::kBlack);
  label->setAnchorPoint({0, 1});
  return label;
}

}  // namespace tolvar::tip_parts
