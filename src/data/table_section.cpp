/*
 * Reads a section's numeric name and numbered keys, and reduces table cells that carry two
 * languages to one.
 */
#include "data/table_section.h"

#include <algorithm>

#include "platform/number_text.h"
#include "platform/ui_utilities.h"

namespace tolvar {

int TableSection::id() const { return kvo::from_string<int>(name_); }

std::vector<std::string> TableSection::numberedTexts() const {
  constexpr int kMostTexts = 10000;  // A mistyped size must not use up the memory.
  std::vector<std::string> texts;
  // A Size of zero or below gives an empty list; 3 reads "0", "1" and "2".
  for (int i = 0, count = std::min(number("Size"), kMostTexts); i < count; ++i)
    texts.push_back(text(std::to_string(i)));
  return texts;
}

void keepFirstVariant(std::initializer_list<std::string*> texts) {
  for (std::string* text : texts) *text = kvo::UIUtilities::getSplitLanguage(*text);
}

}  // namespace tolvar
