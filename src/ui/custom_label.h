#pragma once

#include <string>
#include <vector>

#include "engine/graphics/text_style.h"
#include "engine/scene/node.h"
#include "ui/rich_text.h"

namespace tolvar {

/// A description with line breaks, colour marks and inserted values (see `layOutRichText`), one font label for each
/// run. Its position is the top-left corner of the first line, and it has no content size.
class CustomLabel : public engine::Node {
 public:
  static CustomLabel* create(const std::string& text, const std::string& fontName, float fontSize, engine::Size box,
                             engine::HAlign alignment = engine::HAlign::Left);
  static CustomLabel* create(const std::vector<std::string>& inserts, const std::string& text,
                             const std::string& fontName, float fontSize, engine::Size box,
                             engine::HAlign alignment = engine::HAlign::Left);
};

}  // namespace tolvar
