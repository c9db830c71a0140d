#include "engine/graphics/texture.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/sdl/device.h"
#include "engine/sdl/fonts.h"
#include "engine/system/window.h"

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

// Nothing for any other file, also for a PNG that is cut off.
std::optional<PixelSize> sizeOfWholePng(const std::string& fileName) {
  constexpr std::size_t kHeaderAt = 12, kWidthAt = 16, kHeightAt = 20, kSmallestFile = 45;
  const std::string bytes = files::readPath(files::find(fileName).value_or("")).value_or("");
  if (bytes.size() < kSmallestFile || bytes.compare(kHeaderAt, 4, "IHDR") != 0 ||
      !bytes.ends_with("IEND\xAE\x42\x60\x82"))
    return {};
  const auto bigEndianAt = [&](std::size_t place) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(place, 4)) value = value << 8 | byte;
    return static_cast<int>(value);
  };
  const PixelSize size{bigEndianAt(kWidthAt), bigEndianAt(kHeightAt)};
  return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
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
  // Without a window the picture may never be drawn, and decoding is most of what loading costs.
  if (const auto size = window::isOpen() ? std::nullopt : sizeOfWholePng(fileName)) {
    setPixelSize(*size);
    decodeLater_ = true;
    return true;
  }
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

void Texture::setPixelSize(PixelSize size) {
  pixelSize_ = size;
  contentSize_ = {static_cast<float>(size.width) / record_.density.x,
                  static_cast<float>(size.height) / record_.density.y};
}

bool Texture::adopt(Image image) {
  decodeLater_ = false;
  if (image.empty()) return false;
  setPixelSize({image.width, image.height});
  pending_ = std::move(image);
  device_.reset();
  return true;
}

void Texture::loseAll() {
  for (const TextureRecord* record : records()) {
    if (!record->texture) continue;
    record->texture->device_.reset();
    record->texture->pending_ = {};
    record->texture->decodeLater_ = false;
  }
}

DeviceTexture* Texture::deviceTexture() {
  if (decodeLater_) record_.recreate();
  if (!pending_.empty()) device_ = device::upload(std::exchange(pending_, {}), record_.parameters);
  return device_.get();
}

}  // namespace engine
