/*
 * Hands out shared parsed files, at once or through a background thread. The direct way is
 * findCached, then parsing without a lock, then keep. The other way queues a request for
 * runLoader, whose result addIniFileAsyncCallBack stores and delivers, one per call. filesMutex_
 * guards the files and loadsMutex_ the two queues.
 */
#include "platform/ini_file_cache.h"

#include "engine/base/files.h"
#include "engine/base/scheduler.h"

namespace kvo {
namespace {

std::string resolve(const std::string& path) { return engine::files::find(path).value_or(path); }

}  // namespace

KVOIniFileCache* KVOIniFileCache::sharedKVOIniFileCache() {
  // Never destroyed: other threads may still read texts while the process ends.
  static KVOIniFileCache* const cache = new KVOIniFileCache;
  return cache;
}

KVOIniFile* KVOIniFileCache::getIniFileByPath(Path path) {
  if (KVOIniFile* cached = findCached(path)) return cached;
  // Two threads may parse the same file at once; keep lets the first one win.
  const auto file = engine::makeRetained<KVOIniFile>();
  file->initWithFileName(path);
  return keep(path, file);
}

KVOIniFile* KVOIniFileCache::findCached(Path path) {
  const std::lock_guard lock(filesMutex_);
  if (const auto named = files_.find(path); named != files_.end()) return named->second;
  const auto resolved = files_.find(resolve(path));
  return resolved == files_.end() ? nullptr : (files_[path] = resolved->second).get();
}

KVOIniFile* KVOIniFileCache::keep(Path path, KVOIniFile* file) {
  const std::lock_guard lock(filesMutex_);
  // Stored by resolved path first, so that two names for one file share one object.
  KVOIniFile* kept = files_.try_emplace(resolve(path), file).first->second;
  return files_.try_emplace(path, kept).first->second;
}

void KVOIniFileCache::forgetFiles() {
  const std::lock_guard lock(filesMutex_);
  // Moved, not dropped, because callers hold plain pointers to these files.
  for (auto& [path, file] : files_) forgotten_.push_back(std::move(file));
  files_.clear();
}

void KVOIniFileCache::addFileAsync(const char* path, engine::Callback<KVOIniFile*> callback) {
  if (!path) return;
  if (KVOIniFile* cached = findCached(path)) return callback(cached);
  if (!loader_.joinable()) {
    loader_ = std::jthread([this](std::stop_token stop) { runLoader(stop); });
    engine::Scheduler::shared().schedule(this, &KVOIniFileCache::addIniFileAsyncCallBack);
  }
  const std::lock_guard lock(loadsMutex_);
  requests_.push_back({path, callback, callback.target()});
  requested_.notify_one();
}

void KVOIniFileCache::runLoader(std::stop_token stop) {
  std::unique_lock lock(loadsMutex_);
  // After a stop request the requests still queued are worked off before the loop ends.
  while (requested_.wait(lock, stop, [this] { return !requests_.empty(); })) {
    Load load = std::move(requests_.front());
    requests_.pop_front();
    // Parsing runs unlocked so that the main thread need not wait for it.
    lock.unlock();
    load.file = engine::makeRetained<KVOIniFile>();
    if (!load.file->initWithFileName(load.path)) load.file = nullptr;
    lock.lock();
    // A failed load goes back too, so that its target is released on the main thread.
    results_.push_back(std::move(load));
  }
}

void KVOIniFileCache::addIniFileAsyncCallBack(float /*elapsed*/) {
  std::unique_lock lock(loadsMutex_);
  if (results_.empty()) return;
  const Load load = std::move(results_.front());
  results_.pop_front();
  // Released before the callback, which may call addFileAsync and lock the same mutex.
  lock.unlock();
  if (load.file) load.callback(keep(load.path, load.file));
}

}  // namespace kvo
