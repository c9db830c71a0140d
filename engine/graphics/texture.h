#pragma once

#include <list>
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text_style.h"
#include "engine/graphics/touched_block.h"

namespace engine {

class Texture;
struct DeviceTexture;

struct TextureParameters {
  bool smooth = true;
  bool mipmaps = false;  ///< for pictures that are drawn much smaller than they are

  bool operator==(const TextureParameters&) const = default;
};

/// What is needed to make one texture again after the drawing context was lost. Every record is in
/// `all()` for as long as it lives; one without a texture is legal.
class TextureRecord {
 public:
  enum class Kind { None, File, RawData, Text, KeptImage };

  TextureRecord();
  TextureRecord(const TextureRecord&) = delete;
  TextureRecord& operator=(const TextureRecord&) = delete;
  virtual ~TextureRecord();

  /// In order of creation. A record leaves when its texture dies, so a walk that spans frames must
  /// retain the texture it stands on.
  static const std::list<TextureRecord*>& all();

  /// Makes the texture again in place from its source and applies the parameters.
  bool recreate();

  Texture* texture = nullptr;
  Kind kind = Kind::None;
  std::string fileName;  ///< File
  Image image;           ///< RawData and KeptImage
  std::string text;      ///< Text
  TextStyle textStyle;   ///< Text
  Point density{1, 1};   ///< pixels per design point
  TextureParameters parameters;

 private:
  std::list<TextureRecord*>::iterator place_;
};

/// When the worker decodes a picture file: as soon as its texture is made, or once a frame first draws it or a screen
/// asks for it ahead. Pixels decoded long before they are drawn take memory all that time.
enum class Decoding { Ahead, WhenDrawn };

/// A picture that can be drawn. It reaches the device when first drawn, so it can be made and
/// dropped on any thread that has the scene to itself, and without a window.
class Texture : public Object {
 public:
  Texture();
  ~Texture() override;

  static Texture* create(Image image, float pixelsPerPoint = 1);

  /// False, with a content warning, for a missing or malformed file.
  bool initWithFile(const std::string& fileName, Decoding decoding = Decoding::Ahead);
  bool initWithImage(Image image, float pixelsPerPoint = 1);
  bool initWithData(const std::uint8_t* rgba, PixelSize size, float pixelsPerPoint = 1);
  /// White text, cropped to its lines.
  bool initWithText(const std::string& text, const TextStyle& style, Point density);
  void setParameters(TextureParameters parameters);

  /// In design points.
  Size getContentSize() const { return contentSize_; }
  PixelSize getPixelSize() const { return pixelSize_; }
  TextureRecord& getRecord() { return record_; }

  /// Forgets the pixels of every texture. Each draws nothing until its record re-creates it.
  static void loseAll();
  bool isLost() const { return !device_ && pending_.empty() && !decodeLater_; }
  /// Whether the pixels have been handed to the device.
  bool isOnDevice() const { return device_ != nullptr; }
  /// Whether the pixels come from the file when the texture is first drawn.
  bool isDecodedLater() const { return decodeLater_; }
  /// Uploads waiting pixels. Null while lost, and while the worker decodes the file unless it may wait for it: a file
  /// not asked for yet is then asked for. For the device only.
  DeviceTexture* deviceTexture(bool mayWait = true);
  /// A frame that may not wait uploads at most one large picture: the others are drawn by the frames after it.
  static void beginFrame() {
    largeUploadDone_ = false;
    ++frameNumber_;
  }
  /// How many frames have begun since the device last asked for this texture, since a screen last asked for it ahead
  /// (`markUsed`), or since it was made.
  std::uint64_t framesUnused() const { return frameNumber_ - lastUsedFrame_; }
  void markUsed() { lastUsedFrame_ = frameNumber_; }
  /// Frees the device's copy of a picture file's texture, which decodes the file again when next drawn or asked for
  /// ahead. False, with nothing changed, for any other texture.
  bool releaseFromDevice();

 private:
  friend class TextureRecord;
  bool adopt(Image image);
  void setPixelSize(PixelSize size);
  /// Frees the memory touched for the pending pixels, and lets the worker touch some for the next large picture.
  void releaseLanding();

  static inline bool largeUploadDone_ = false;
  static inline std::uint64_t frameNumber_ = 0;

  TextureRecord record_;
  Size contentSize_;
  PixelSize pixelSize_;
  Image pending_;
  /// Memory touched for the pending pixels' texture, if the worker had the time.
  TouchedBlock landing_;
  bool decodeLater_ = false;
  std::shared_ptr<DeviceTexture> device_;
  std::uint64_t lastUsedFrame_ = frameNumber_;
};

}  // namespace engine
