/*
 * Builds one node out of font labels: `layOutRichText` splits the text into coloured, placed runs,
 * and each becomes a child label in the given font.
 */
#include "ui/custom_label.h"

#include "engine/widgets/font_label.h"

namespace tolvar {

CustomLabel* CustomLabel::create(const std::string& text, const std::string& fontName, float fontSize, engine::Size box,
                                 engine::HAlign alignment) {
  return create({}, text, fontName, fontSize, box, alignment);
}

CustomLabel* CustomLabel::create(const std::vector<std::string>& inserts, const std::string& text,
                                 const std::string& fontName, float fontSize, engine::Size box,
                                 engine::HAlign alignment) {
  auto* node = engine::make<CustomLabel>();
  for (const TextRun& run : layOutRichText(text, inserts, fontSize, box)) {
    auto* label = engine::FontLabel::create(run.text, fontName, fontSize, run.box, alignment);
    label->setColor(run.color);
    // Anchor (0, 1) is the label's top-left corner, the one that `run.topLeft` gives; another
    // anchor would shift each run by part of its size.
    label->setAnchorPoint({0, 1});
    label->setPosition(run.topLeft);
    node->addChild(label);
  }
  return node;
}

}  // namespace tolvar
