#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

/// The textures of picture files, by file name.
class TextureCache {
 public:
  /// What becomes of pictures let go from the device.
  enum class Afterwards { Forgotten, ReadiedAgain };

  static TextureCache& shared();

  /// Loads on first use. Null, with a content warning, for a missing or malformed file.
  Texture* addImage(const std::string& fileName, Decoding decoding = Decoding::Ahead);
  /// Makes the texture of a picture that the screen which opens next will likely show, unless it is there: a worker
  /// decodes it, and a later frame uploads it. With no window to draw it, nothing.
  void decodeAhead(const std::string& fileName);
  /// Uploads the first texture made ahead whose pixels are ready, so that the frame which shows it has nothing left to
  /// do. One a frame, for the thread that draws.
  void uploadAhead();
  /// Whether pictures asked for ahead are still on their way to the device.
  bool isUploadingAhead() const;
  /// How many drawn frames have taken their turn at `uploadAhead`: one that waits for pictures to arrive can tell
  /// by it whether frames are drawn at all, as they are not when a program runs the game without showing it.
  std::uint64_t getUploadRounds() const { return uploadRounds_; }
  Texture* find(const std::string& fileName) const;
  void remove(const std::string& fileName);
  /// Drops what no sprite and no cached frame holds.
  void removeUnused();
  /// Frees the device's copies of the large pictures that no frame has drawn nor any screen asked for ahead for
  /// `frames` frames, for screens that stay alive beneath another which draws none of them, and for the sheets of a
  /// screen that is gone. Those that nothing but this cache holds go altogether.
  void releaseUndrawn(std::uint64_t frames, Afterwards afterwards = Afterwards::Forgotten);
  /// The same for every picture but these, whenever drawn: for a screen that knows before its first frame what it
  /// draws, so that what it brings in finds the room of what the screens beneath it showed.
  void releaseAllBut(std::span<const Texture* const> kept, Afterwards afterwards);
  /// Has the pictures let go by `releaseUndrawn` for `Afterwards::ReadiedAgain` decoded and uploaded ahead again, for
  /// the screens beneath.
  void readyReleased();
  /// Live sprites keep their textures.
  void purge();

 private:
  void release(const std::function<bool(const Texture&)>& unused, Afterwards afterwards);

  std::unordered_map<std::string, Retained<Texture>> textures_;
  std::deque<std::string> ahead_;
  std::uint64_t uploadRounds_ = 0;
  std::vector<std::string> released_;
  int trimFrames_ = 0;  ///< until the pages of the pictures let go are handed back
};

}  // namespace engine
