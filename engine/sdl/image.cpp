#include "engine/graphics/image.h"

#include <SDL_image.h>

#include "engine/sdl/context.h"

namespace engine {
namespace {

constexpr int kPixelBytes = 4;

Image blank(PixelSize size) {
  if (size.width <= 0 || size.height <= 0) return {};
  return {size.width, size.height, std::vector<std::uint8_t>(std::size_t{kPixelBytes} * size.width * size.height)};
}

}  // namespace

sdl::Surface sdl::surfaceOver(const Image& image) {
  return own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                image.height, 8 * kPixelBytes, image.width * kPixelBytes,
                                                SDL_PIXELFORMAT_RGBA32));
}

Image Image::filled(PixelSize size, Color4 color) {
  Image image = blank(size);
  if (const auto surface = sdl::surfaceOver(image); surface && !image.empty()) {
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
  }
  return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
  const auto stated = statedPictureSize(bytes);
  if (!stated || stated->width > kLargestPictureSide || stated->height > kLargestPictureSide) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  // Pictures can be downloads, so the library's other decoders are kept out of reach.
  sdl::Surface surface = sdl::own(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                                  : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                                      : nullptr);
  SDL_RWclose(stream);
  if (!surface) return std::nullopt;

  Image image = blank({surface->w, surface->h});
  const auto target = sdl::surfaceOver(image);
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  if (!target || SDL_BlitSurface(surface.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;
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
