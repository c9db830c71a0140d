#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/text_layout.h"

/// The outline fonts, as the backend rasterises them. Measures are unhinted and in ems, so that a layout is the same at
/// every density.
namespace engine::fonts {

float advance(const std::string& fontName, char32_t character);
float lineHeight(const std::string& fontName);

/// The clear pixels around a rasterised text, which leave room for overhanging strokes.
int margin(const TextStyle& style, float density);
/// The layout's extent and the margin, in white.
Image rasterize(const TextLayout& layout, const TextStyle& style, Point density);

}  // namespace engine::fonts
