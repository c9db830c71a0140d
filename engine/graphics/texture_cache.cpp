#include "engine/graphics/texture_cache.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/base/files.h"
#include "engine/graphics/picture_loader.h"
#include "engine/graphics/touched_block.h"
#include "engine/system/window.h"

namespace engine {
namespace {

bool isHuge(const Texture& texture) {
  constexpr long kHugePixels = 4'000'000;
  return static_cast<long>(texture.getPixelSize().width) * texture.getPixelSize().height >= kHugePixels;
}

// Freed pictures leave whole pages free inside the allocator's heap, which it keeps until told when the driver makes
// textures there. Handing them back takes a few milliseconds, on a thread of its own so that no frame waits for it, and
// at once: waiting, as the picture worker does, until no touched block is held raised a fight's peak by 20 MB, for the
// fight's loading keeps blocks coming.
void returnFreedPages() {
  if (texturesInHeap()) std::thread(giveBackFreedPages).detach();
}

}  // namespace

TextureCache& TextureCache::shared() {
  static auto* const instance = new TextureCache;
  return *instance;
}

Texture* TextureCache::addImage(const std::string& fileName, Decoding decoding) {
  if (fileName.empty()) return nullptr;
  if (Texture* known = find(fileName)) return known;
  // Backdrops take tens of megabytes each and are shown one at a time, so those not in use make room first.
  std::erase_if(textures_, [](const auto& entry) { return entry.second->retainCount() == 1 && isHuge(*entry.second); });
  const auto texture = makeRetained<Texture>();
  if (!texture->initWithFile(fileName, decoding)) return nullptr;
  return textures_[fileName] = texture;
}

void TextureCache::decodeAhead(const std::string& fileName) {
  if (!window::isOpen()) return;
  Texture* texture = find(fileName);
  if (!texture && files::exists(fileName)) texture = addImage(fileName);
  if (texture) texture->markUsed();
  if (texture && texture->isDecodedLater() && std::ranges::find(ahead_, fileName) == ahead_.end()) {
    // A texture made to be decoded when drawn has not been asked for yet.
    pictures::decodeFor(fileName);
    ahead_.push_back(fileName);
  }
}

void TextureCache::uploadAhead() {
  ++uploadRounds_;
  if (trimFrames_ > 0 && --trimFrames_ == 0) returnFreedPages();
  while (!ahead_.empty()) {
    Texture* texture = find(ahead_.front());
    if (texture && texture->isDecodedLater()) {
      // Null while the worker is at it.
      if (texture->deviceTexture(false)) ahead_.pop_front();
      return;
    }
    // Dropped, or drawn already.
    ahead_.pop_front();
  }
}

bool TextureCache::isUploadingAhead() const {
  // Without a window nothing reaches the device, and a list left from the last window would wait for ever.
  return window::isOpen() && !ahead_.empty();
}

Texture* TextureCache::find(const std::string& fileName) const {
  const auto found = textures_.find(fileName);
  return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::remove(const std::string& fileName) { textures_.erase(fileName); }

void TextureCache::removeUnused() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second->retainCount() == 1; });
}

void TextureCache::releaseUndrawn(std::uint64_t frames, Afterwards afterwards) {
  release([&](const Texture& texture) { return texture.framesUnused() >= frames; }, afterwards);
}

void TextureCache::releaseAllBut(std::span<const Texture* const> kept, Afterwards afterwards) {
  release([&](const Texture& texture) { return std::ranges::find(kept, &texture) == kept.end(); }, afterwards);
}

void TextureCache::release(const std::function<bool(const Texture&)>& unused, Afterwards afterwards) {
  std::erase_if(textures_, [&](const auto& entry) {
    Texture& texture = *entry.second;
    if (!unused(texture)) return false;
    // Pixels decoded ahead for a sheet that the screen does not draw would wait for it in memory for good; the frame
    // that first draws it has it decoded again.
    if (texture.isDecodedLater() && std::ranges::find(ahead_, entry.first) == ahead_.end())
      pictures::forget(entry.first);
    // Smaller pictures take little memory, and letting them go would only make them late when drawn again.
    if (!texture.isOnDevice() || !isLargePicture(texture.getPixelSize())) return false;
    // The device frees its copies with the next frame. Pages freed by pictures that a screen beneath gets back are
    // handed back to the system, for the screen on top has pictures of its own; others are left for the next
    // pictures, which are made much faster on pages that are touched already.
    constexpr int kFramesUntilFreed = 2;
    if (afterwards == Afterwards::ReadiedAgain) trimFrames_ = kFramesUntilFreed;
    if (texture.retainCount() == 1) return true;
    if (texture.releaseFromDevice() && afterwards == Afterwards::ReadiedAgain &&
        std::ranges::find(released_, entry.first) == released_.end())
      released_.push_back(entry.first);
    return false;
  });
}

void TextureCache::readyReleased() {
  for (const std::string& fileName : std::exchange(released_, {})) {
    // A picture of a screen that has gone since, which only this cache still holds, is not readied but dropped.
    if (const Texture* texture = find(fileName); texture && texture->retainCount() == 1) {
      remove(fileName);
    } else if (texture) {
      decodeAhead(fileName);
    }
  }
}

void TextureCache::purge() {
  textures_.clear();
  ahead_.clear();
  released_.clear();
}

}  // namespace engine
