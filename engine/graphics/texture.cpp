#include "engine/graphics/texture.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/sdl/device.h"
#include "engine/sdl/fonts.h"

namespace engine {
namespace {

std::list<TextureRecord*>& records() {
  static auto* const instance = new std::list<TextureRecord*>;
  return *instance;
}

Image loadPicture(const std::string& fileName) {
  const auto bytes = files::read(fileName);
  if (!bytes) return {};
  auto image = Image::decode(*bytes);
  if (!image) contentWarning("\"" + fileName + "\" is not a picture");
  return image ? std::move(*image) : Image{};
}

}  // namespace

TextureRecord::TextureRecord() : place_(records().insert(records().end(), this)) {}
TextureRecord::~TextureRecord() { records().erase(place_); }

const std::list<TextureRecord*>& TextureRecord::all() { return records(); }

bool TextureRecord::recreate() {
  if (!texture) return false;
  switch (kind) {
    case Kind::File:
      return texture->adopt(loadPicture(fileName));
    case Kind::RawData:
    case Kind::KeptImage:
      return texture->adopt(image);
    case Kind::Text:
      return texture->adopt(fonts::rasterize(TextLayout(text, textStyle), textStyle, density));
    case Kind::None:
      break;
  }
  return false;
}

Texture::Texture() { record_.texture = this; }
Texture::~Texture() = default;

Texture* Texture::create(Image image, float pixelsPerPoint) {
  auto* texture = make<Texture>();
  texture->initWithImage(std::move(image), pixelsPerPoint);
  return texture;
}

bool Texture::initWithFile(const std::string& fileName) {
  record_.kind = TextureRecord::Kind::File;
  record_.fileName = fileName;
  record_.density = {files::pixelsPerPoint(), files::pixelsPerPoint()};
  return record_.recreate();
}

bool Texture::initWithImage(Image image, float pixelsPerPoint) {
  record_.kind = TextureRecord::Kind::KeptImage;
  record_.image = std::move(image);
  record_.density = {pixelsPerPoint, pixelsPerPoint};
  return record_.recreate();
}

bool Texture::initWithData(const std::uint8_t* rgba, PixelSize size, float pixelsPerPoint) {
  Image image = Image::filled(size, {});
  std::copy_n(rgba, image.pixels.size(), image.pixels.begin());
  const bool made = initWithImage(std::move(image), pixelsPerPoint);
  record_.kind = TextureRecord::Kind::RawData;
  return made;
}

bool Texture::initWithText(const std::string& text, const TextStyle& style, Point density) {
  record_.kind = TextureRecord::Kind::Text;
  record_.text = text;
  record_.textStyle = style;
  record_.density = density;
  return record_.recreate();
}

void Texture::setParameters(TextureParameters parameters) {
  const bool changed = parameters != record_.parameters;
  record_.parameters = parameters;
  if (changed && device_) record_.recreate();
}

bool Texture::adopt(Image image) {
  if (image.empty()) return false;
  pixelSize_ = {image.width, image.height};
  contentSize_ = {static_cast<float>(image.width) / record_.density.x,
                  static_cast<float>(image.height) / record_.density.y};
  pending_ = std::move(image);
  device_.reset();
  return true;
}

void Texture::loseAll() {
  for (const TextureRecord* record : records()) {
    if (!record->texture) continue;
    record->texture->device_.reset();
    record->texture->pending_ = {};
  }
}

DeviceTexture* Texture::deviceTexture() {
  if (!pending_.empty()) device_ = device::upload(std::exchange(pending_, {}), record_.parameters);
  return device_.get();
}

}  // namespace engine
