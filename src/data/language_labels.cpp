// Apart from the rest of LanguageMgr, so that a program that only reads texts links no widgets.
#include "data/language_mgr.h"
#include "engine/widgets/font_label.h"

namespace tolvar {

engine::FontLabel* LanguageMgr::labelTTFWithSectionAndKey(const std::string& section, const std::string& key,
                                                          float fontSize, engine::Color3 color) const {
  return labelTTFWithSectionAndKey(section, key, {}, engine::HAlign::Left, fontSize, color);
}

engine::FontLabel* LanguageMgr::labelTTFWithSectionAndKey(const std::string& section, const std::string& key,
                                                          engine::Size box, engine::HAlign alignment, float fontSize,
                                                          engine::Color3 color) const {
  auto* label = engine::FontLabel::create(textWithSectionAndKey(section, key), getFontName(), fontSize, box, alignment);
  label->setColor(color);
  return label;
}

}  // namespace tolvar
