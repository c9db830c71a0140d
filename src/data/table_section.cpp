#include "data/table_section.h"

#include "platform/number_text.h"
#include "platform/ui_utilities.h"

namespace tolvar {

int TableSection::id() const { return kvo::from_string<int>(name_); }

std::vector<std::string> TableSection::numberedTexts() const {
  std::vector<std::string> texts;
  for (int i = 0, count = number("Size"); i < count; ++i) texts.push_back(text(std::to_string(i)));
  return texts;
}

void keepFirstVariant(std::initializer_list<std::string*> texts) {
  for (std::string* text : texts) *text = kvo::UIUtilities::getSplitLanguage(*text);
}

}  // namespace tolvar
