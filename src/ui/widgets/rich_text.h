#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace tolvar {

/// The box that lets each run be as wide as its characters are estimated to be.
inline constexpr engine::Size kNoTextBox{-1, -1};

/// A stretch of one colour on one line.
struct TextRun {
  std::string text;
  engine::Color3 color;
  engine::Point topLeft;
  engine::Size box;
};

/// Cuts a text into runs. A run is ended by a line break (a line feed, or a backslash and "n"), by "&RGB{r,g,b}", which
/// colours the run BEFORE it, or by "@", which appends the next insert. What follows the last sign is dropped.
/// With a box, each further run of a line starts a whole box width to the right.
std::vector<TextRun> layOutRichText(std::string_view text, std::span<const std::string> inserts, float fontSize,
                                    engine::Size box);

}  // namespace tolvar
