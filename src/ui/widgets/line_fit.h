#pragma once

#include <string>

#include "engine/graphics/text_style.h"

namespace tolvar {

/// What an input box shows of a typed line that is wider than `room` points: its end, behind a cut mark. The room of
/// the cursor is always kept free, so that the text stands still while the cursor blinks; `cursor` is drawn after it.
std::string endThatFits(const std::string& text, const std::string& cursor, engine::TextStyle style, float room);

}  // namespace tolvar
