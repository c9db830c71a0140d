#include "engine/graphics/picture_loader.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/files.h"

namespace engine::pictures {
namespace {

// A backdrop takes several megabytes, and a screen leads to few others.
constexpr std::size_t kMostWaiting = 4;

struct Job {
  std::string fileName;
  std::optional<Image> image;
  bool needed = false;
  TouchedBlock landing;
  bool landingWanted = false;  ///< by a frame that may not wait
  bool landingMade = false;    ///< also when the allocator had no room for it
};

/// One worker, started on first use and never stopped: the process may end while it decodes.
class Loader {
 public:
  static Loader& shared() {
    static auto* const instance = new Loader;
    return *instance;
  }

  void ask(const std::string& fileName, bool needed) {
    const std::lock_guard lock(mutex_);
    if (const auto known = find(fileName); known != jobs_.end()) {
      known->needed = known->needed || needed;
      return;
    }
    jobs_.push_back({fileName, std::nullopt, needed});
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    wake_.notify_all();
  }

  Taken take(const std::string& fileName, bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) done_.wait(lock, [&] { return find(fileName) == jobs_.end() || isDecoded(*find(fileName)); });
    const auto job = find(fileName);
    if (job == jobs_.end()) return {};
    if (!job->image) {
      // A frame is drawing without it, so it goes next, and then its memory.
      job->landingWanted = job->landingWanted || !wait;
      if (fileName != working_) std::rotate(jobs_.begin(), job, std::next(job));
      return {.asked = true};
    }
    // A frame that may not wait draws without a large picture until memory is touched for its texture, where the
    // driver makes textures in the heap. The blocks come one at a time and are held only until the upload, so the
    // game's peak memory stays where it was.
    if (!wait && !job->landingMade && texturesInHeap() &&
        TouchedBlock::suits({job->image->width, job->image->height})) {
      job->landingWanted = true;
      wake_.notify_all();
      return {.asked = true};
    }
    Taken taken{.asked = true, .image = std::move(job->image), .landing = std::move(job->landing)};
    jobs_.erase(job);
    return taken;
  }

  void forget(const std::string& fileName) {
    const std::lock_guard lock(mutex_);
    const auto job = find(fileName);
    if (job == jobs_.end()) return;
    // The one being decoded stays until the worker is done with it, and then makes room for others.
    if (fileName == working_) {
      job->needed = false;
    } else {
      jobs_.erase(job);
    }
  }

  void memoryFreed() {
    // With a graphics card neither a block nor the heap's freed pages would serve a texture.
    if (!texturesInHeap()) return;
    const std::lock_guard lock(mutex_);
    freed_ = true;
    wake_.notify_all();
  }

  bool isBusy() {
    const std::lock_guard lock(mutex_);
    return nextJob() != jobs_.end() || nextToLand() != jobs_.end() || !landing_.empty();
  }

  bool isDecoding(const std::string& fileName) {
    const std::lock_guard lock(mutex_);
    const auto job = find(fileName);
    return job != jobs_.end() && !isDecoded(*job);
  }

 private:
  std::deque<Job>::iterator find(const std::string& fileName) {
    return std::ranges::find(jobs_, fileName, &Job::fileName);
  }

  void work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return nextJob() != jobs_.end() || nextToLand() != jobs_.end() || mayGiveBack(); });
      // What uploads and dropped textures freed stays in the heap until it is given back, and a block or a picture
      // that does not fit in its place would add to it.
      if (mayGiveBack()) {
        freed_ = false;
        lock.unlock();
        giveBackFreedPages();
        lock.lock();
        continue;
      }
      // A frame waits to draw the picture, so its memory comes before the next decoding.
      if (const auto job = nextToLand(); job != jobs_.end()) {
        const std::string fileName = landing_ = job->fileName;
        const PixelSize size{job->image->width, job->image->height};
        lock.unlock();
        TouchedBlock landing = TouchedBlock::forTexture(size);
        lock.lock();
        landing_.clear();
        if (const auto landed = find(fileName); landed != jobs_.end() && isDecoded(*landed)) {
          landed->landing = std::move(landing);
          landed->landingMade = true;
        }
        continue;
      }
      if (const auto job = nextJob(); job != jobs_.end()) decode(lock, job->fileName);
    }
  }

  // The name is a copy: the job may move or go while the lock is open.
  void decode(std::unique_lock<std::mutex>& lock, std::string fileName) {
    working_ = fileName;
    lock.unlock();
    const auto bytes = files::read(fileName);
    std::optional<Image> image = bytes ? Image::decode(*bytes) : std::nullopt;
    lock.lock();
    working_.clear();
    if (const auto job = find(fileName); job != jobs_.end()) job->image = image ? std::move(*image) : Image{};
    dropOldest();
    done_.notify_all();
  }

  /// Not while a block is held: giving back would take the freed pages of a block that the drawing thread has just
  /// released for its texture, which then lands on fresh pages, or make the upload wait for the heap. The upload tells
  /// the worker once it is done.
  bool mayGiveBack() const { return freed_ && TouchedBlock::held() == 0; }

  /// The first decoded picture that a frame wants memory for, while no other holds or is given any: each block is as
  /// large as its texture.
  std::deque<Job>::iterator nextToLand() {
    if (!texturesInHeap() || !landing_.empty() || TouchedBlock::held() > 0) return jobs_.end();
    return std::ranges::find_if(jobs_,
                                [](const Job& job) { return job.landingWanted && !job.landingMade && isDecoded(job); });
  }

  std::deque<Job>::iterator nextJob() {
    return std::ranges::find_if(jobs_, [](const Job& job) { return !isDecoded(job); });
  }

  static bool isDecoded(const Job& job) { return job.image.has_value(); }
  static bool isDroppable(const Job& job) { return isDecoded(job) && !job.needed; }

  void dropOldest() {
    while (std::ranges::count_if(jobs_, isDroppable) > static_cast<std::ptrdiff_t>(kMostWaiting)) {
      const auto dropped = std::ranges::find_if(jobs_, isDroppable);
      reusePixels(std::move(*dropped->image));
      jobs_.erase(dropped);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job> jobs_;
  /// The file that the worker decodes, if any.
  std::string working_;
  /// The file whose memory the worker touches, if any.
  std::string landing_;
  /// Whether memory was freed since the worker last gave it back.
  bool freed_ = false;
  std::thread worker_;
};

}  // namespace

void decodeAhead(const std::string& fileName) { Loader::shared().ask(fileName, false); }

void decodeFor(const std::string& fileName) { Loader::shared().ask(fileName, true); }

void forget(const std::string& fileName) { Loader::shared().forget(fileName); }

Taken take(const std::string& fileName, bool wait) { return Loader::shared().take(fileName, wait); }

void memoryFreed() { Loader::shared().memoryFreed(); }

bool isBusy() { return Loader::shared().isBusy(); }

bool isDecoding(const std::string& fileName) { return Loader::shared().isDecoding(fileName); }

}  // namespace engine::pictures
