/*
 * Makes, reads and saves images of four bytes a pixel, in rows without padding. SDL works on them
 * through a surface laid over the same bytes.
 */
#include "engine/graphics/image.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/sdl/context.h"

namespace engine {
namespace {

constexpr int kPixelBytes = Image::kPixelBytes;

}  // namespace

// Copies no pixels: drawing on the surface changes the image, whose pixels must outlive it.
sdl::Surface sdl::surfaceOver(const Image& image) {
  return own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                image.height, 8 * kPixelBytes, image.width * kPixelBytes,
                                                SDL_PIXELFORMAT_RGBA32));
}

Image Image::filled(PixelSize size, Color4 color) {
  Image image = unset(size);
  // With four equal bytes, pixels need no boundaries and one fill does.
  if (color.r == color.g && color.g == color.b && color.b == color.a) {
    std::ranges::fill(image.pixels, color.r);
    return image;
  }
  for (std::size_t place = 0; place < image.pixels.size(); place += kPixelBytes) {
    // Reads all four channels from r onwards, so Color4 must keep them adjacent in this order.
    std::copy_n(&color.r, kPixelBytes, &image.pixels[place]);
  }
  return image;
}

Color4 Image::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * kPixelBytes];
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool Image::savePng(const std::string& path) const {
  const auto surface = sdl::surfaceOver(*this);
  return !empty() && surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
