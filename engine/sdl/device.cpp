#include "engine/graphics/device.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <mutex>

#include "engine/base/log.h"
#include "engine/graphics/picture_loader.h"
#include "engine/sdl/context.h"

namespace engine {
namespace {

/// Textures die on any thread, but only the drawing thread may destroy their device side.
struct Graveyard {
  std::mutex mutex;
  std::vector<SDL_Texture*> textures;
  int rendererNumber = 0;
};

Graveyard& graveyard() {
  static auto* const instance = new Graveyard;
  return *instance;
}

void destroyDroppedTextures() {
  // The driver's storage of a large texture stays in the heap once freed, where it takes memory until given back.
  bool largeFreed = false;
  {
    const std::lock_guard lock(graveyard().mutex);
    for (SDL_Texture* texture : std::exchange(graveyard().textures, {})) {
      int width = 0, height = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
      largeFreed = largeFreed || isLargePicture({width, height});
      SDL_DestroyTexture(texture);
    }
  }
  if (largeFreed) pictures::memoryFreed();
}

// Each pixel the mean of the two by two below it, straight alpha as the picture has it, as the driver's own
// generation would make it. Odd sides drop their last row or column, which the one beside it stands for.
Image halved(const Image& image) {
  const int width = std::max(1, image.width / 2);
  const int height = std::max(1, image.height / 2);
  Image half = Image::unset({width, height});
  constexpr int kBytes = Image::kPixelBytes;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* top = &image.pixels[std::size_t{kBytes} * image.width * std::min(2 * y, image.height - 1)];
    const std::uint8_t* bottom =
        &image.pixels[std::size_t{kBytes} * image.width * std::min(2 * y + 1, image.height - 1)];
    std::uint8_t* out = &half.pixels[std::size_t{kBytes} * width * y];
    for (int x = 0; x < width; ++x) {
      const int left = kBytes * std::min(2 * x, image.width - 1);
      const int right = kBytes * std::min(2 * x + 1, image.width - 1);
      for (int channel = 0; channel < kBytes; ++channel) {
        const int sum = top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
        out[kBytes * x + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

// SDL has no call for this, so the levels go to OpenGL when that is what draws. They are made here rather than by the
// driver: a software driver makes them by drawing, and its first such drawing compiles shaders for a third of a second.
void addMipmaps(SDL_Texture* texture, const Image& image) {
  constexpr float kSharpeningBias = -0.75F;
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  using Upload = void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
  const auto upload = reinterpret_cast<Upload>(SDL_GL_GetProcAddress("glTexImage2D"));
  const auto store = reinterpret_cast<void (*)(GLenum, GLint)>(SDL_GL_GetProcAddress("glPixelStorei"));
  const auto set = reinterpret_cast<void (*)(GLenum, GLenum, GLfloat)>(SDL_GL_GetProcAddress("glTexParameterf"));
  if (upload && store && set) {
    // SDL leaves its own row length behind after an update.
    store(GL_UNPACK_ROW_LENGTH, 0);
    store(GL_UNPACK_ALIGNMENT, Image::kPixelBytes);
    Image level = halved(image);
    for (int number = 1;; ++number) {
      upload(GL_TEXTURE_2D, number, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
             level.pixels.data());
      if (level.width == 1 && level.height == 1) break;
      level = halved(level);
    }
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpeningBias);
  }
  SDL_GL_UnbindTexture(texture);
}

const int* quadIndices(std::size_t quads) {
  static std::vector<int> indices;
  for (int first = static_cast<int>(indices.size() / 6 * 4); indices.size() < quads * 6; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return indices.data();
}

SDL_Rect wholePixels(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const int x = round(rect.minX());
  const int y = round(rect.minY());
  return {x, y, round(rect.maxX()) - x, round(rect.maxY()) - y};
}

}  // namespace

struct DeviceTexture {
  explicit DeviceTexture(SDL_Texture* handle) : texture(handle) {}
  DeviceTexture(const DeviceTexture&) = delete;
  DeviceTexture& operator=(const DeviceTexture&) = delete;
  ~DeviceTexture() {
    const std::lock_guard lock(graveyard().mutex);
    if (rendererNumber == graveyard().rendererNumber) graveyard().textures.push_back(texture);
  }

  SDL_Texture* texture;
  int rendererNumber = graveyard().rendererNumber;
};

// A driver that draws on the processor compiles its code for a drawing state the first time that it meets one, and
// keeps that code in a cache on disk for later starts. A picture one pixel high is such a state, which the screens
// meet only when the settings' window grows from a hundredth of its size: with an empty cache that window's first
// frame took some 40 ms more. Drawn once, unseen, as the first window opens, the compiling comes before any frame.
void sdl::warmUpDriver() {
  static bool warmed = false;
  if (warmed || !texturesInHeap()) return;
  warmed = true;
  const auto texture = device::upload(Image::filled({3, 1}, {}), {});
  if (!texture) return;
  SDL_Renderer* renderer = sdl::renderer();
  SDL_SetTextureBlendMode(texture->texture, SDL_BLENDMODE_BLEND);
  constexpr SDL_Color kUnseen{255, 255, 255, 0};
  const SDL_Vertex corners[] = {
      {{0, 0}, kUnseen, {0, 0}}, {{2, 0}, kUnseen, {1, 0}}, {{2, 2}, kUnseen, {1, 1}}, {{0, 2}, kUnseen, {0, 1}}};
  SDL_RenderGeometry(renderer, texture->texture, corners, 4, quadIndices(1), 6);
  SDL_RenderFlush(renderer);
  device::finish();
}

void sdl::abandonTextures() {
  Texture::loseAll();
  const std::lock_guard lock(graveyard().mutex);
  graveyard().textures.clear();
  ++graveyard().rendererNumber;
}

std::shared_ptr<DeviceTexture> device::upload(const Image& image, TextureParameters parameters) {
  SDL_Texture* texture =
      SDL_CreateTexture(sdl::renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) {
    logError("engine", std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureScaleMode(texture, parameters.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  if (parameters.mipmaps) addMipmaps(texture, image);
  return std::make_shared<DeviceTexture>(texture);
}

void device::submit(const Renderer& picture, bool waitForPictures) {
  SDL_Renderer* renderer = sdl::renderer();
  destroyDroppedTextures();
  Texture::beginFrame();
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);

  for (const Renderer::Batch& batch : picture.batches()) {
    const DeviceTexture* texture = batch.texture ? batch.texture->deviceTexture(waitForPictures) : nullptr;
    if (batch.texture && !texture) {
      sdl::noteMissingPicture();
      continue;
    }
    const SDL_Rect clip = batch.clip ? wholePixels(*batch.clip) : SDL_Rect{};
    if (batch.clip && SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer, batch.clip ? &clip : nullptr);

    const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture) {
      SDL_SetTextureBlendMode(texture->texture, blend);
    } else {
      SDL_SetRenderDrawBlendMode(renderer, blend);
    }
    static_assert(sizeof(Color4) == sizeof(SDL_Color));
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = picture.vertices()[batch.firstVertex];
    const std::size_t quads = batch.vertexCount / 4;
    SDL_RenderGeometryRaw(renderer, texture ? texture->texture : nullptr, &first.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u, kStride,
                          static_cast<int>(batch.vertexCount), quadIndices(quads), static_cast<int>(quads * 6),
                          sizeof(int));
  }
}

void device::present() {
  SDL_RenderPresent(sdl::renderer());
  sdl::logFrame();
}

void device::finish() {
  using Finish = void (*)();
  static const auto glFinish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
  if (glFinish && SDL_GL_GetCurrentContext()) glFinish();
}

Image device::capture(const Renderer& picture) {
  SDL_Renderer* renderer = sdl::renderer();
  const PixelSize size = picture.frameSize();
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
  if (!target) return {};
  Image image;
  if (SDL_SetRenderTarget(renderer, target) == 0) {
    submit(picture);
    // Reading back writes every pixel.
    image = Image::unset(size);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), size.width * 4) != 0)
      image = {};
    SDL_SetRenderTarget(renderer, nullptr);
  }
  SDL_DestroyTexture(target);
  return image;
}

}  // namespace engine
