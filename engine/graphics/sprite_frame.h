#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/graphics/texture.h"

namespace engine {

/// A rectangle of a texture. All measures are design points, from the texture's top-left.
class SpriteFrame : public Object {
 public:
  /// `rect` has the picture's upright size even when it lies `rotated` a quarter turn clockwise.
  /// A trimmed picture's centre is `offset` (y up) from the centre of `originalSize`.
  SpriteFrame(Texture* texture, const Rect& rect, bool rotated, Point offset, Size originalSize);

  static SpriteFrame* create(Texture* texture, const Rect& rect);
  /// A whole picture file; null when it cannot be loaded.
  static SpriteFrame* createWithFile(const std::string& fileName);

  Texture* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  Point getOffset() const { return offset_; }
  Size getOriginalSize() const { return originalSize_; }

 private:
  Retained<Texture> texture_;
  Rect rect_;
  bool rotated_;
  Point offset_;
  Size originalSize_;
};

struct PropertyList;

/// Whether an entry of a sheet's "frames" lies whole within a picture of this many pixels.
bool frameFits(const PropertyList& entry, PixelSize picture);
/// The picture that a sheet's frames lie in: its "metadata"'s "textureFileName" beside it, or its own name as a PNG.
std::string sheetPicture(const std::string& plistFile, const PropertyList& sheet);

/// The frames of all loaded sheets, by name.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& shared();

  /// Cheap when the sheet is already in. False, with a content warning, for a bad one.
  bool addSheet(const std::string& plistFile, Decoding decoding = Decoding::Ahead);
  void removeSheet(const std::string& plistFile);

  void add(const std::string& name, SpriteFrame* frame);
  /// Null for an unknown name.
  SpriteFrame* find(const std::string& name) const;
  /// Like `find`, but an unknown name other than the empty one is a content warning.
  SpriteFrame* require(const std::string& name) const;
  void remove(const std::string& name);
  void removeUnused();
  /// Live sprites keep their frames.
  void purge();

 private:
  struct Entry {
    Retained<SpriteFrame> frame;
    std::string sheet;
  };
  std::unordered_map<std::string, Entry> frames_;
  std::unordered_set<std::string> completeSheets_;
};

}  // namespace engine
