#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/callback.h"
#include "platform/ini_file.h"

namespace kvo {

/// Keeps every data file that was asked for, parsed once; a missing or refused one is kept as empty. The getters are
/// those of `KVOIniFile` with the file's path in front, and any thread may call them.
class KVOIniFileCache : public engine::Object {
 public:
  using Name = KVOIniFile::Name;
  using Path = const std::string&;

  static KVOIniFileCache* sharedKVOIniFileCache();

  /// Null for a null path.
  KVOIniFile* addFile(const char* path) { return path ? getIniFileByPath(path) : nullptr; }
  /// Never null; the file lives as long as the cache.
  KVOIniFile* getIniFileByPath(Path path);

  /// Reads every file again at its next use, from wherever the content folders point then. The files already handed
  /// out stay alive, unchanged, as long as the cache.
  void forgetFiles();

  /// For the main thread. A cached file is handed over at once; any other is loaded in the background and handed over
  /// in a later frame, or never when it cannot be read. The callback's target is retained meanwhile.
  void addFileAsync(const char* path, engine::Callback<KVOIniFile*> callback);
  /// Completes the oldest finished load; scheduled for every frame.
  void addIniFileAsyncCallBack(float elapsed);

  std::string getString(Path path, Name section, Name key) { return getIniFileByPath(path)->getString(section, key); }
  int getInt(Path path, Name section, Name key) { return getIniFileByPath(path)->getInt(section, key); }
  float getFloat(Path path, Name section, Name key) { return getIniFileByPath(path)->getFloat(section, key); }
  double getDouble(Path path, Name section, Name key) { return getIniFileByPath(path)->getDouble(section, key); }
  engine::Point getPoint(Path path, Name section, Name key) { return getIniFileByPath(path)->getPoint(section, key); }
  engine::Size getSize(Path path, Name section, Name key) { return getIniFileByPath(path)->getSize(section, key); }
  engine::Rect getRect(Path path, Name section, Name key) { return getIniFileByPath(path)->getRect(section, key); }
  std::vector<int> getIntList(Path path, Name section, Name key) {
    return getIniFileByPath(path)->getIntList(section, key);
  }
  std::vector<float> getFloatList(Path path, Name section, Name key) {
    return getIniFileByPath(path)->getFloatList(section, key);
  }
  std::vector<double> getDoubleList(Path path, Name section, Name key) {
    return getIniFileByPath(path)->getDoubleList(section, key);
  }
  std::vector<std::string> getStringList(Path path, Name section, Name key) {
    return getIniFileByPath(path)->getStringList(section, key);
  }
  std::vector<engine::Point> getPointList(Path path, Name section, Name key) {
    return getIniFileByPath(path)->getPointList(section, key);
  }
  std::vector<engine::Size> getSizeList(Path path, Name section, Name key) {
    return getIniFileByPath(path)->getSizeList(section, key);
  }
  std::vector<engine::Rect> getRectList(Path path, Name section, Name key) {
    return getIniFileByPath(path)->getRectList(section, key);
  }
  int getIntByIndex(Path path, Name section, Name key, std::size_t index) {
    return getIniFileByPath(path)->getIntByIndex(section, key, index);
  }
  bool getImageInfo(Path path, Name section, Name key, std::string& name, engine::Point& point) {
    return getIniFileByPath(path)->getImageInfo(section, key, name, point);
  }
  std::vector<std::string> getSectionList(Path path) { return getIniFileByPath(path)->getSectionList(); }
  std::vector<std::string> getKeyList(Path path, Name section) { return getIniFileByPath(path)->getKeyList(section); }
  std::vector<std::string> getValueList(Path path, Name section) {
    return getIniFileByPath(path)->getValueList(section);
  }

 private:
  struct Load {
    std::string path;
    engine::Callback<KVOIniFile*> callback;
    engine::Retained<engine::Object> target;
    /// Null when the load failed.
    engine::Retained<KVOIniFile> file;
  };

  KVOIniFile* findCached(Path path);
  /// Answers the file that is cached afterwards: one that got there first stays, since callers hold it.
  KVOIniFile* keep(Path path, KVOIniFile* file);
  void runLoader(std::stop_token stop);

  std::mutex filesMutex_;
  /// By resolved path, and by each name asked for so that a lookup does not search the folders again.
  std::map<std::string, engine::Retained<KVOIniFile>> files_;
  std::vector<engine::Retained<KVOIniFile>> forgotten_;

  std::mutex loadsMutex_;
  std::condition_variable_any requested_;
  std::deque<Load> requests_;
  std::deque<Load> results_;
  std::jthread loader_;
};

}  // namespace kvo
