/*
 * Cuts textures into named frames as property list sheets describe them, and caches the frames by
 * name. `addSheet` reads the list, gets its picture from the texture cache, and stores the entries
 * that fit the picture. A sheet counts as complete once all its entries passed. Taking one of its
 * frames out through `remove` or `removeUnused` ends that, so that the next `addSheet` reads the
 * file again and fills the gaps.
 */
#include "engine/graphics/sprite_frame.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/graphics/property_list.h"
#include "engine/graphics/texture_cache.h"

namespace engine {
namespace {

/// Null when the entry does not describe a part of the texture.
Retained<SpriteFrame> frameOf(const PropertyList& entry, Texture* texture) {
  if (!frameFits(entry, texture->getPixelSize())) return nullptr;
  const Rect pixels = rectFromString(entry["frame"].text);
  const bool rotated = entry["rotated"].text == "true";
  // Sheets give pixels and frames hold points: at a density of 2, 64 pixels become 32 points.
  const float toPoints = 1 / texture->getRecord().density.x;
  // Without a source size, the frame counts as untrimmed and its own size serves.
  const Size original = entry.has("sourceSize") ? sizeFromString(entry["sourceSize"].text) : pixels.size;
  return makeRetained<SpriteFrame>(texture, Rect{pixels.origin * toPoints, pixels.size * toPoints}, rotated,
                                   pointFromString(entry["offset"].text) * toPoints, original * toPoints);
}

}  // namespace

bool frameFits(const PropertyList& entry, PixelSize picture) {
  const Rect pixels = rectFromString(entry["frame"].text);
  // The size is given upright, so a rotated frame of 30 by 50 takes up 50 by 30 in the picture.
  const Size stored = entry["rotated"].text == "true" ? Size{pixels.size.height, pixels.size.width} : pixels.size;
  const Rect whole{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
  return stored.width > 0 && stored.height > 0 && whole.contains(pixels.origin) &&
         whole.contains(pixels.origin + Point{stored.width, stored.height});
}

std::string sheetPicture(const std::string& plistFile, const PropertyList& sheet) {
  const std::string& picture = sheet["metadata"]["textureFileName"].text;
  // A sheet that names no picture uses its own path: "ui/menu.plist" leads to "ui/menu.png".
  return picture.empty() ? std::filesystem::path(plistFile).replace_extension(".png").string()
                         : besideFile(plistFile, picture);
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, bool rotated, Point offset, Size originalSize)
    : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
  return make<SpriteFrame>(texture, rect, false, Point{}, rect.size);
}

SpriteFrame* SpriteFrame::createWithFile(const std::string& fileName) {
  Texture* texture = TextureCache::shared().addImage(fileName);
  return texture ? create(texture, {{}, texture->getContentSize()}) : nullptr;
}

SpriteFrameCache& SpriteFrameCache::shared() {
  static auto* const instance = new SpriteFrameCache;
  return *instance;
}

bool SpriteFrameCache::addSheet(const std::string& plistFile, Decoding decoding) {
  if (completeSheets_.contains(plistFile)) return true;
  const auto sheet = PropertyList::read(plistFile);
  if (!sheet) return false;
  Texture* texture =
      sheet->has("frames") ? TextureCache::shared().addImage(sheetPicture(plistFile, *sheet), decoding) : nullptr;
  if (!texture) {
    contentWarning("the sheet \"" + plistFile + "\" lacks its frames or its picture");
    return false;
  }

  bool sound = true;
  for (const auto& [name, entry] : (*sheet)["frames"].entries) {
    if (auto frame = frameOf(entry, texture)) {
      // A name already in the cache keeps its frame and its sheet, even when another sheet brings
      // the same name.
      frames_.try_emplace(name, Entry{std::move(frame), plistFile});
    } else {
      contentWarning("the frame \"" + name + "\" of \"" + plistFile + "\" is malformed");
      sound = false;
    }
  }
  // After a malformed entry the good frames stay, but the sheet is read again when next asked for.
  if (sound) completeSheets_.insert(plistFile);
  return sound;
}

void SpriteFrameCache::removeSheet(const std::string& plistFile) {
  std::erase_if(frames_, [&](const auto& entry) { return entry.second.sheet == plistFile; });
  completeSheets_.erase(plistFile);
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
  // Replaces a frame of the same name, unlike `addSheet`, and ties the new one to no sheet file.
  if (frame) frames_[name] = {frame, {}};
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : found->second.frame.get();
}

SpriteFrame* SpriteFrameCache::require(const std::string& name) const {
  SpriteFrame* frame = find(name);
  if (!frame && !name.empty()) contentWarning("no loaded sheet has the frame \"" + name + "\"");
  return frame;
}

void SpriteFrameCache::remove(const std::string& name) {
  // Extracting keeps the entry alive long enough to read which sheet it came from.
  if (const auto entry = frames_.extract(name)) completeSheets_.erase(entry.mapped().sheet);
}

void SpriteFrameCache::removeUnused() {
  std::erase_if(frames_, [this](const auto& entry) {
    // A count of 1 is the cache's own hold, so nobody else retains the frame.
    const bool unused = entry.second.frame->retainCount() == 1;
    if (unused) completeSheets_.erase(entry.second.sheet);
    return unused;
  });
}

void SpriteFrameCache::purge() {
  frames_.clear();
  completeSheets_.clear();
}

}  // namespace engine
