#include "engine/graphics/texture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/graphics/device.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/picture_loader.h"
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

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t place, std::size_t length) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes.substr(place, length)) value = value << 8 | byte;
  return value;
}

// The first bytes of a picture file and its last few, which say its size and whether it is whole: reading a sheet of
// several megabytes whole for them cost the frame that readies a screen's pictures several milliseconds.
struct FileEnds {
  std::string head;
  std::string tail;
  std::size_t size = 0;
};

constexpr std::size_t kTailBytes = 8;

// Fills `bytes` from the place on; false when the file ends before.
bool readWholeAt(int file, std::string& bytes, std::size_t place) {
  for (std::size_t filled = 0; filled < bytes.size();) {
    const ssize_t got = pread(file, bytes.data() + filled, bytes.size() - filled, static_cast<off_t>(place + filled));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    filled += static_cast<std::size_t>(got);
  }
  return true;
}

// Read only as the game reads any of its files: a plain file, never through a link out of the player's folder.
std::optional<FileEnds> endsOfFile(const std::string& path, std::size_t headBytes) {
  FileEnds ends;
  const int file = files::openPlainFile(path, O_RDONLY, &ends.size);
  if (file < 0) return {};
  ends.head.resize(std::min(ends.size, headBytes));
  ends.tail.resize(std::min(ends.size, kTailBytes));
  const bool read = readWholeAt(file, ends.head, 0) && readWholeAt(file, ends.tail, ends.size - ends.tail.size());
  close(file);
  if (!read) return {};
  return ends;
}

std::optional<PixelSize> sizeOfWholePng(const FileEnds& file) {
  constexpr std::size_t kHeaderAt = 12, kWidthAt = 16, kHeightAt = 20, kSmallestFile = 45;
  const std::string_view head = file.head;
  if (file.size < kSmallestFile || head.size() < kHeightAt + 4 || head.substr(kHeaderAt, 4) != "IHDR" ||
      file.tail != std::string_view("IEND\xAE\x42\x60\x82"))
    return {};
  return PixelSize{static_cast<int>(bigEndianAt(head, kWidthAt, 4)), static_cast<int>(bigEndianAt(head, kHeightAt, 4))};
}

// The size is in the first start-of-frame segment; the markers before it say how long they are. Nothing when the
// segment lies beyond the bytes read.
std::optional<PixelSize> sizeOfWholeJpeg(const FileEnds& file) {
  constexpr unsigned char kMarker = 0xFF, kFirstFrame = 0xC0, kLastFrame = 0xCF, kHuffman = 0xC4, kArithmetic = 0xCC,
                          kExtension = 0xC8;
  const std::string_view bytes = file.head;
  if (!bytes.starts_with("\xFF\xD8") || !std::string_view(file.tail).ends_with("\xFF\xD9")) return {};
  for (std::size_t at = 2; at + 9 <= bytes.size();) {
    if (static_cast<unsigned char>(bytes[at]) != kMarker) return {};
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffman && marker != kExtension &&
        marker != kArithmetic) {
      return PixelSize{static_cast<int>(bigEndianAt(bytes, at + 7, 2)),
                       static_cast<int>(bigEndianAt(bytes, at + 5, 2))};
    }
    at += 2 + bigEndianAt(bytes, at + 2, 2);
  }
  return {};
}

// Nothing for any other file, also for a picture that is cut off. A JPEG's size may follow long segments of other data,
// so one whose size lies beyond the head is read whole.
std::optional<PixelSize> sizeOfWholePicture(const std::string& fileName) {
  constexpr std::size_t kHeadBytes = std::size_t{64} << 10;
  const std::string path = files::find(fileName).value_or("");
  auto file = endsOfFile(path, kHeadBytes);
  if (!file) return {};
  auto size = sizeOfWholePng(*file);
  if (!size) size = sizeOfWholeJpeg(*file);
  if (!size && file->head.size() < file->size && file->head.starts_with("\xFF\xD8")) {
    file = endsOfFile(path, file->size);
    if (file) size = sizeOfWholeJpeg(*file);
  }
  return size && size->width > 0 && size->height > 0 ? size : std::nullopt;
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
Texture::~Texture() {
  if (decodeLater_ && record_.kind == TextureRecord::Kind::File) pictures::forget(record_.fileName);
  releaseLanding();
}

void Texture::releaseLanding() {
  if (landing_.empty()) return;
  landing_.release();
  pictures::memoryFreed();
}

Texture* Texture::create(Image image, float pixelsPerPoint) {
  auto* texture = make<Texture>();
  texture->initWithImage(std::move(image), pixelsPerPoint);
  return texture;
}

bool Texture::initWithFile(const std::string& fileName, Decoding decoding) {
  record_.kind = TextureRecord::Kind::File;
  record_.fileName = fileName;
  const float density = files::pixelsPerPoint(fileName);
  record_.density = {density, density};
  // Decoding is most of what loading costs. It is done by the frame that draws the picture, or ahead of it on the
  // worker; without a window the picture may never be drawn at all.
  if (const auto size = sizeOfWholePicture(fileName)) {
    setPixelSize(*size);
    decodeLater_ = true;
    if (window::isOpen() && decoding == Decoding::Ahead) pictures::decodeFor(fileName);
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
  Image image = Image::unset(size);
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
    record->texture->releaseLanding();
    record->texture->decodeLater_ = false;
  }
}

bool Texture::releaseFromDevice() {
  if (record_.kind != TextureRecord::Kind::File || decodeLater_ || pixelSize_.width <= 0) return false;
  device_.reset();
  pending_ = {};
  decodeLater_ = true;
  return true;
}

DeviceTexture* Texture::deviceTexture(bool mayWait) {
  lastUsedFrame_ = frameNumber_;
  if (decodeLater_) {
    pictures::Taken taken = pictures::take(record_.fileName, mayWait);
    if (taken.asked && !taken.image) return nullptr;
    // The frame draws without it rather than decode it here.
    if (!taken.asked && !mayWait) {
      pictures::decodeFor(record_.fileName);
      return nullptr;
    }
    if (!taken.image) {
      record_.recreate();
    } else if (!adopt(std::move(*taken.image))) {
      contentWarning("\"" + record_.fileName + "\" is not a picture");
    } else {
      landing_ = std::move(taken.landing);
    }
  }
  if (!pending_.empty()) {
    // Making a texture of a backdrop or a large sheet and handing it its pixels takes the frame's whole time on a
    // software driver.
    const bool large = isLargePicture({pending_.width, pending_.height});
    if (large && !mayWait && std::exchange(largeUploadDone_, true)) {
      // The block goes to the next picture rather than wait here for a frame that may never draw this one.
      releaseLanding();
      return device_.get();
    }
    Image uploaded = std::exchange(pending_, {});
    // Freed just before the device makes the texture, which then lands on it; the worker hears of it only after, so
    // that its next block does not take the place first.
    const bool landed = !landing_.empty();
    landing_.release();
    device_ = device::upload(uploaded, record_.parameters);
    // The next block may then take the pixels' own touched pages; pixels of a few megabytes stay in the heap too.
    constexpr std::size_t kHeldWhenFreed = std::size_t{2} << 20;
    const bool freesMuch = landed || uploaded.pixels.size() >= kHeldWhenFreed;
    reusePixels(std::move(uploaded));
    if (freesMuch) pictures::memoryFreed();
  }
  return device_.get();
}

}  // namespace engine
